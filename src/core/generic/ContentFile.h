#pragma once
// Reading content files through the asset store: a reader hands back the text of a content file by
// key, or nothing when there is no such file. Parsing reports one error naming the file and the
// place (line:column for malformed JSON, a JSON pointer for a value that does not fit).
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/generic/RecordFields.h"

namespace jiffy {

using ContentReader = std::function<std::optional<std::string>(const std::string& key)>;

// Collects what went wrong while loading; each failed file adds one line.
class ContentErrors {
public:
    void Add(std::string error) { errors_.push_back(std::move(error)); }
    bool Empty() const { return errors_.empty(); }
    const std::vector<std::string>& All() const { return errors_; }
    // Writes every collected error to the engine log.
    void LogAll() const;

private:
    std::vector<std::string> errors_;
};

// The parsed JSON of one content file, or nothing (with one error added).
std::optional<Json> ReadContentJson(const ContentReader& read, const std::string& key, ContentErrors& errors);

// Folds the errors a record reader collected into the one line that reports the file.
void ReportFieldErrors(const eng::FieldContext& context, ContentErrors& errors);

// Reads a whole file into a record; false (with one error added) when the file is missing, malformed
// or does not fit, and then `out` keeps its defaults.
template <ContentRecord T>
bool LoadContentRecord(const ContentReader& read, const std::string& key, T& out, ContentErrors& errors) {
    std::optional<Json> j = ReadContentJson(read, key, errors);
    if (!j) return false;
    eng::FieldContext context;
    context.file = key;
    context.pointer = "";
    T value{};
    bool ok = ReadRecord(*j, value, context) && context.errors.empty();
    ReportFieldErrors(context, errors);
    if (ok) out = std::move(value);
    return ok;
}

// Reads a keyed table file, {"entries": [ ... ]}, into the table's items (in file order). A file that
// does not fit leaves the table empty.
template <typename Table>
bool LoadContentTable(const ContentReader& read, const std::string& key, Table& table,
                      ContentErrors& errors) {
    std::optional<Json> j = ReadContentJson(read, key, errors);
    if (!j) return false;
    eng::FieldContext context;
    context.file = key;
    if (!j->is_object() || !j->contains("entries")) {
        context.Fail("expected an object with \"entries\"");
    } else {
        for (auto it = j->begin(); it != j->end(); ++it) {
            if (it.key() != "entries") {
                context.pointer = "/" + it.key();
                context.Fail("unknown field \"" + it.key() + "\"");
            }
        }
        context.pointer = "/entries";
        std::vector<typename Table::Entry> entries;
        DataCodec<std::vector<typename Table::Entry>>::Read((*j)["entries"], entries, context);
        if (context.errors.empty()) table.items = std::move(entries);
    }
    ReportFieldErrors(context, errors);
    return context.errors.empty();
}

}  // namespace jiffy
