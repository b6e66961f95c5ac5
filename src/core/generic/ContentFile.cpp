/*
 * Turns a content key into parsed JSON or a single error line naming that key. Reading adds its
 * own line before returning nothing, while field errors gathered elsewhere are folded into one
 * line here.
 */
#include "core/generic/ContentFile.h"

#include "engine/scene/Log.h"

namespace jiffy {
namespace {

// Both numbers start at 1 and columns count bytes: with a brace, a newline and two spaces before
// it, byte 4 gives 2:3.
std::string LineColumn(const std::string& text, size_t byte) {
    int line = 1, column = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return std::to_string(line) + ":" + std::to_string(column);
}

}  // namespace

void ContentErrors::LogAll() const {
    for (const std::string& e : errors_) eng::Log::Error("{}", e);
}

std::optional<Json> ReadContentJson(const ContentReader& read, const std::string& key,
                                    ContentErrors& errors) {
    // An empty reader counts as a missing file, since calling it would throw.
    std::optional<std::string> text = read ? read(key) : std::nullopt;
    if (!text) {
        errors.Add(key + ": file not found");
        return std::nullopt;
    }
    try {
        return Json::parse(*text);
    } catch (const Json::parse_error& e) {
        // The library's byte is one past the offending character.
        size_t at = e.byte > 0 ? e.byte - 1 : 0;
        std::string what = e.what();
        // Only the text after the first "; " is kept.
        size_t cut = what.find("; ");
        errors.Add(key + ":" + LineColumn(*text, at) + ": malformed JSON" +
                   (cut == std::string::npos ? "" : ": " + what.substr(cut + 2)));
        return std::nullopt;
    }
}

void ReportFieldErrors(const eng::FieldContext& context, ContentErrors& errors) {
    if (context.errors.empty()) return;
    std::string line = context.errors.front();
    // Three errors give the first plus "(and 2 more)".
    if (context.errors.size() > 1) line += " (and " + std::to_string(context.errors.size() - 1) + " more)";
    errors.Add(line);
}

}  // namespace jiffy
