/*
 * Gives the content readers their first two checks: that the text is JSON, and that an object
 * holds no unexpected keys. Both report failure by returning false, ParseJson through a string and
 * CheckKeys through the FieldContext.
 */
#include "engine/animation/JsonChecks.h"

#include <algorithm>
#include <cstring>

namespace eng {

bool ParseJson(const std::string& text, const std::string& file, Json& out, std::string& error) {
    try {
        out = Json::parse(text);
        return true;
    } catch (const Json::parse_error& e) {
        size_t at = std::min<size_t>(e.byte > 0 ? e.byte - 1 : 0, text.size());
        int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
        size_t lineStart = text.rfind('\n', at == 0 ? 0 : at - 1);
        int col = static_cast<int>(at - (lineStart == std::string::npos ? 0 : lineStart + 1)) + 1;
        error = file + ":" + std::to_string(line) + ":" + std::to_string(col) + ": " + e.what();
        return false;
    }
}

// Missing keys pass; callers test for the ones they require.
bool CheckKeys(const Json& j, std::initializer_list<const char*> allowed, FieldContext& c) {
    if (!j.is_object()) return c.Fail("expected an object"), false;
    for (const auto& item : j.items()) {
        const std::string& key = item.key();
        bool known = std::any_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; });
        if (!known) {
            std::string list;
            for (const char* a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
            c.Fail("unknown key \"" + key + "\" (expected " + list + ")");
            return false;
        }
    }
    return true;
}

}  // namespace eng
