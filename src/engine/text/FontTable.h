#pragma once
// Which fonts draw which role of text in which language: per (role, language) a fallback chain of
// font sources, tried in order for every character. Resolving turns each source into a file through
// fontconfig once, at start-up, and refuses near matches, so the game never draws with whatever font
// the system happens to substitute.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/text/TextTypes.h"

namespace eng {

struct FontSource {
    std::string family;      // exact family name, checked against what fontconfig finds
    int weight = 700;        // OpenType weight: 400 regular, 700 bold, 800 extra bold, 900 black
    std::string file;        // when set, this file is used and family and weight are not looked up
    int faceIndex = 0;       // face within a collection file (with `file` only)
    bool latinOnly = false;  // draws only code points below U+2000 (Latin beside CJK faces)
    bool optional = false;   // a missing optional source is skipped with a note in the log
};

struct ResolvedFont {
    FontSource source;
    std::string file;
    int faceIndex = 0;
    std::string description;  // family and style, for the log
};

class FontTable {
public:
    using Chain = std::vector<FontSource>;

    void Set(const std::string& role, TextLanguage language, Chain chain);
    // Null when the table has no chain for that role and language.
    const Chain* Find(const std::string& role, TextLanguage language) const;
    std::vector<std::string> Roles() const;

    // The game's fonts: heavy M+ faces for Latin and kana, Noto Sans CJK for Han characters of the
    // right regional forms, DejaVu for symbols the others lack.
    static FontTable Standard();

    // Finds one source's file. False with the reason when nothing matches exactly.
    static bool Resolve(const FontSource& source, ResolvedFont& out, std::string& why);

private:
    std::map<std::pair<std::string, TextLanguage>, Chain> chains_;
};

const char* LanguageName(TextLanguage language);

}  // namespace eng
