#pragma once
// Turns a text as written into what layout places: code points and inline sprites. Reads the one tag
// the game writes, <sprite name=...>; any other '<' is shown as written. In literal mode (player
// names) no tag is read at all.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

constexpr char32_t kObjectReplacementCharacter = 0xFFFC;  // stands for a sprite in line breaking

struct MarkupItem {
    char32_t cp = 0;  // kObjectReplacementCharacter for a sprite
    int sprite = -1;  // index into TextMarkup::spriteNames, or -1 for a character
};

struct TextMarkup {
    std::vector<MarkupItem> items;
    std::vector<std::string> spriteNames;

    // Bad UTF-8 becomes U+FFFD; CR LF and CR become LF; tabs become spaces.
    static TextMarkup Parse(std::string_view text, bool literal);
};

}  // namespace eng
