/*
 * Converts stages between palette names and colour values, and between the stored JSON text and
 * the SortStage record. WriteStage lays the text out by hand to keep a fixed key order and one
 * container or pour a line. ReadStage parses it back, checking keys and types before it converts a
 * value. The two must change together, since a key written but not known to the reader makes the
 * file unreadable.
 */
#include "SortStage.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "ParseFile.h"

namespace jiffy::sortlevels {

using nlohmann::json;

bool ToColumns(const SortStage& stage, const Palette& palette, std::vector<std::vector<int>>& columns,
               std::string& error) {
    columns.clear();
    for (size_t i = 0; i < stage.containers.size(); ++i) {
        std::vector<int> column;
        for (const auto& name : stage.containers[i]) {
            int v = palette.ValueOf(name);
            // ValueOf counts from 1, so 0 can only mean that the name was not found. The
            // containers converted before the failure stay in columns.
            if (v == 0) {
                error = fmt::format("container {} names \"{}\", which the palette lacks", i, name);
                return false;
            }
            column.push_back(v);
        }
        columns.push_back(column);
    }
    return true;
}

std::vector<std::vector<std::string>> ToNames(const std::vector<std::vector<int>>& columns,
                                              const Palette& palette) {
    std::vector<std::vector<std::string>> out;
    out.reserve(columns.size());
    for (const auto& c : columns) {
        std::vector<std::string> names;
        names.reserve(c.size());
        // Values must lie within 1 to the palette's size, because NameOf looks them up with at(),
        // which throws outside that range.
        for (int v : c) names.push_back(palette.NameOf(v));
        out.push_back(std::move(names));
    }
    return out;
}

std::string StageFileName(int id) {
    // Three digits are a minimum, not a limit: 7 gives "007.json" and 1000 gives "1000.json".
    return fmt::format("{:03}.json", id);
}

std::string WriteStage(const SortStage& s) {
    std::string out = "{\n";
    auto field = [&](const char* key, const json& value) {
        // Going through dump() quotes and escapes strings, so a name containing a quotation mark
        // still yields valid JSON. The trailing comma is always right because the containers list
        // follows the last field.
        out += fmt::format("  \"{}\": {},\n", key, value.dump());
    };
    field("kind", std::string(KindName(s.kind)));
    field("id", s.id);
    field("name", s.name);
    field("nameKey", s.nameKey);
    field("icon", s.icon);
    // The one optional key: it is left out when empty, and the reader then keeps the empty
    // default.
    if (!s.lesson.empty()) field("lesson", s.lesson);
    field("pointsReward", s.pointsReward);
    field("bonusReward", s.bonusReward);
    field("requiredProgress", s.requiredProgress);
    field("threshold3", s.threshold3);
    field("threshold2", s.threshold2);
    field("threshold1", s.threshold1);
    out += "  \"containers\": [\n";
    // JSON allows no comma after the last element, so the separator depends on whether another
    // container follows. The pours below do the same.
    for (size_t i = 0; i < s.containers.size(); ++i)
        out +=
            fmt::format("    {}{}\n", json(s.containers[i]).dump(), i + 1 < s.containers.size() ? "," : "");
    out += "  ],\n  \"solution\": [\n";
    for (size_t i = 0; i < s.solution.size(); ++i)
        out += fmt::format("    [{}, {}]{}\n", s.solution[i].from, s.solution[i].to,
                           i + 1 < s.solution.size() ? "," : "");
    out += "  ],\n";
    const auto& m = s.measured;
    // Doubled braces print as single ones, and the last of them closes the whole object. Rounding
    // happens here: a losing share of 1/3 is stored as 0.3333, so a stage read back may differ
    // slightly from the one measured.
    out += fmt::format(
        "  \"measured\": {{\"shortest\": {}, \"states\": {}, \"deadEnds\": {}, \"losingShare\": {:.4f}, "
        "\"difficulty\": {:.2f}, \"paceSeconds\": {:.2f}}}\n}}\n",
        m.shortest, m.states, m.deadEnds, m.losingShare, m.difficulty, m.paceSeconds);
    return out;
}

namespace {
bool Expect(const json& j, const char* key, json::value_t type, std::string& error) {
    if (!j.contains(key)) {
        error = fmt::format("missing \"{}\"", key);
        return false;
    }
    const auto t = j[key].type();
    // The parser gives non-negative whole numbers the unsigned type and negative ones the signed
    // type, so both count as integers. A whole number also passes where a fraction is wanted, so
    // 12 is accepted for 12.00, but 12.5 is refused where an integer is wanted.
    bool ok = t == type || (type == json::value_t::number_integer && t == json::value_t::number_unsigned) ||
              (type == json::value_t::number_float &&
               (t == json::value_t::number_integer || t == json::value_t::number_unsigned));
    if (!ok) error = fmt::format("\"{}\" has the wrong type", key);
    return ok;
}
}  // namespace

bool ReadStage(const std::string& text, SortStage& s, std::string& error) {
    // Clears what the caller's stage held before, so no old container or pour survives. A later
    // failure leaves the stage partly filled.
    s = SortStage{};
    // The false turns parse exceptions off: malformed text comes back as a discarded value, which
    // the next check catches.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return false;
    }
    static const std::set<std::string> known = {
        "kind",       "id",           "name",        "nameKey",          "icon",
        "lesson",     "pointsReward", "bonusReward", "requiredProgress", "threshold3",
        "threshold2", "threshold1",   "containers",  "solution",         "measured"};
    // The library keeps object keys sorted, so of several unknown keys the alphabetically first is
    // the one reported.
    for (const auto& [key, value] : j.items())
        if (!known.count(key)) {
            error = fmt::format("unknown key \"{}\"", key);
            return false;
        }
    using T = json::value_t;
    // Required keys are all checked before the first value is read, because the plain assignments
    // further down would throw on a wrong type instead of giving a reason.
    for (const char* key : {"kind", "name", "nameKey", "icon"})
        if (!Expect(j, key, T::string, error)) return false;
    for (const char* key :
         {"id", "pointsReward", "bonusReward", "requiredProgress", "threshold3", "threshold2", "threshold1"})
        if (!Expect(j, key, T::number_integer, error)) return false;
    for (const char* key : {"containers", "solution"})
        if (!Expect(j, key, T::array, error)) return false;
    if (!Expect(j, "measured", T::object, error)) return false;
    if (!ParseKind(j["kind"].get<std::string>(), s.kind)) {
        error = "\"kind\" is neither amounts nor units";
        return false;
    }
    s.id = j["id"];
    s.name = j["name"];
    s.nameKey = j["nameKey"];
    s.icon = j["icon"];
    if (j.contains("lesson")) {
        // Its type is checked only when the key is present, since a missing lesson is valid.
        if (!Expect(j, "lesson", T::string, error)) return false;
        s.lesson = j["lesson"];
    }
    s.pointsReward = j["pointsReward"];
    s.bonusReward = j["bonusReward"];
    s.requiredProgress = j["requiredProgress"];
    s.threshold3 = j["threshold3"];
    s.threshold2 = j["threshold2"];
    s.threshold1 = j["threshold1"];
    for (const auto& c : j["containers"]) {
        if (!c.is_array()) {
            error = "a container is not a list of colours";
            return false;
        }
        std::vector<std::string> names;
        for (const auto& v : c) {
            if (!v.is_string()) {
                error = "a container colour is not a name";
                return false;
            }
            names.push_back(v);
        }
        s.containers.push_back(names);
    }
    for (const auto& p : j["solution"]) {
        // The size test comes before p[0] and p[1] are looked at, so a short list such as [3] is
        // refused without reading past its end.
        if (!p.is_array() || p.size() != 2 || !p[0].is_number_integer() || !p[1].is_number_integer()) {
            error = "a pour is not a pair of container numbers";
            return false;
        }
        s.solution.push_back({p[0].get<int>(), p[1].get<int>()});
    }
    const json& m = j["measured"];
    for (const char* key : {"shortest", "states", "deadEnds"})
        if (!Expect(m, key, T::number_integer, error)) return false;
    for (const char* key : {"losingShare", "difficulty", "paceSeconds"})
        if (!Expect(m, key, T::number_float, error)) return false;
    // Values are matched to the fields of SortMeasures by position, so this order must follow the
    // order of declaration in that struct.
    s.measured = {m["shortest"],    m["states"],     m["deadEnds"],
                  m["losingShare"], m["difficulty"], m["paceSeconds"]};
    return true;
}

bool LoadStage(const std::string& path, SortStage& stage, std::string& error) {
    // The text rules stay in ReadStage, which is handed over as a callback writing to the same
    // error string that ParseFile receives.
    return levels::ParseFile(path, error,
                             [&](const std::string& text) { return ReadStage(text, stage, error); });
}

}  // namespace jiffy::sortlevels
