/*
 * Splits text into code points and sprite references in one pass from left to right. Parse tries
 * ReadSpriteTag at each '<' and, when that refuses, decodes the '<' like any other character.
 */
#include "engine/text/TextMarkup.h"

#include "engine/text/Utf8.h"

namespace eng {

namespace {

// Counted from the '<' up to the '>', which is not included.
constexpr size_t kLongestTag = 128;

// Reads `<sprite name=NAME>` or `<sprite name="NAME">` at `pos` (which holds '<'). On success returns
// the name and moves `pos` past the '>'.
bool ReadSpriteTag(std::string_view text, size_t& pos, std::string& name) {
    constexpr std::string_view kOpen = "<sprite name=";
    if (text.compare(pos, kOpen.size(), kOpen) != 0) return false;
    const size_t close = text.find('>', pos + kOpen.size());
    if (close == std::string_view::npos || close - pos > kLongestTag) return false;
    std::string_view value = text.substr(pos + kOpen.size(), close - pos - kOpen.size());
    // Quotes are removed only as a matching pair; an unpaired one stays and is refused below, so
    // the tag shows as written.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (value.empty() || value.find_first_of("\"' <") != std::string_view::npos) return false;
    name.assign(value);
    pos = close + 1;
    return true;
}

}  // namespace

TextMarkup TextMarkup::Parse(std::string_view text, bool literal) {
    TextMarkup out;
    out.items.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        std::string name;
        if (!literal && text[pos] == '<' && ReadSpriteTag(text, pos, name)) {
            // The index is taken before the name is added, so it points at that name. A repeated
            // sprite gets a new entry each time.
            out.items.push_back({kObjectReplacementCharacter, static_cast<int>(out.spriteNames.size())});
            out.spriteNames.push_back(std::move(name));
            continue;
        }
        char32_t cp = DecodeUtf8(text, pos);
        if (cp == '\r') {
            if (pos < text.size() && text[pos] == '\n') ++pos;
            cp = '\n';
        } else if (cp == '\t') {
            cp = ' ';
        }
        out.items.push_back({cp, -1});
    }
    return out;
}

}  // namespace eng
