/*
 * Holds the font chains per role and language, fills in the game's standard set and turns a single
 * source into a concrete file. Set, Find and Roles work only on the map, while Resolve never reads
 * the table: a caller finds a chain and passes its sources in one by one. Resolve takes a source's
 * explicit file as given, and otherwise asks fontconfig and then checks the answer, because a
 * match from fontconfig is only its closest offer. The fontconfig configuration is shared by all
 * calls.
 */
#include "engine/text/FontTable.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>

namespace eng {

namespace {

// Ignores case for ASCII letters, byte by byte. The casts matter because tolower() is undefined
// for negative char values.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

struct ConfigDeleter {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};

// One fontconfig configuration for the process, loaded on first use; the host is single-threaded here.
FcConfig* Config() {
    // Runs once: if loading fails, null stays here for the rest of the process and Resolve reports
    // it on each lookup by family.
    static std::unique_ptr<FcConfig, ConfigDeleter> config(FcInitLoadConfigAndFonts());
    return config.get();
}

}  // namespace

const char* LanguageName(TextLanguage language) {
    switch (language) {
        case TextLanguage::Japanese:
            return "Japanese";
        case TextLanguage::English:
            return "English";
        case TextLanguage::SimplifiedChinese:
            return "Simplified Chinese";
        case TextLanguage::TraditionalChinese:
            return "Traditional Chinese";
    }
    return "?";
}

// Replaces the chain already stored for the same role and language.
void FontTable::Set(const std::string& role, TextLanguage language, Chain chain) {
    chains_[{role, language}] = std::move(chain);
}

// The pointer leads into the map. Adding other keys leaves it valid, but a Set for the same key
// changes the chain behind it.
const FontTable::Chain* FontTable::Find(const std::string& role, TextLanguage language) const {
    auto it = chains_.find({role, language});
    return it == chains_.end() ? nullptr : &it->second;
}

// Each role appears once however many languages it has, in the map's alphabetical order: body,
// heading, numbers for the standard table.
std::vector<std::string> FontTable::Roles() const {
    std::vector<std::string> roles;
    for (const auto& [key, chain] : chains_)
        if (std::find(roles.begin(), roles.end(), key.first) == roles.end()) roles.push_back(key.first);
    return roles;
}

FontTable FontTable::Standard() {
    const auto family = [](const char* name, int weight) {
        FontSource source;
        source.family = name;
        source.weight = weight;
        return source;
    };
    // Comes last in each chain, so it is asked only for characters the faces before it do not
    // cover.
    FontSource symbols = family("DejaVu Sans", 700);
    symbols.optional = true;
    FontTable table;
    // Weights per role: body text stays open at small sizes; headings and numbers are the heaviest.
    const std::pair<const char*, int> roles[] = {{"body", 700}, {"heading", 900}, {"numbers", 800}};
    for (const auto& [role, weight] : roles) {
        const FontSource latin = family("M PLUS 1", weight);
        FontSource latinBeside = latin;
        // In the Chinese chains the Latin face must not take characters from U+2000 up, even where
        // it has a glyph. "A" (U+0041) still comes from it, while the ideographic full stop
        // (U+3002) goes on to the regional CJK face.
        latinBeside.latinOnly = true;
        const FontSource japanese = family("Noto Sans CJK JP", 700);
        table.Set(role, TextLanguage::Japanese, {latin, japanese, symbols});
        table.Set(role, TextLanguage::English, {latin, japanese, symbols});
        table.Set(role, TextLanguage::SimplifiedChinese,
                  {latinBeside, family("Noto Sans CJK SC", 700), symbols});
        table.Set(role, TextLanguage::TraditionalChinese,
                  {latinBeside, family("Noto Sans CJK TC", 700), symbols});
    }
    return table;
}

// Writes out.source before anything is checked, so out is meaningful only when the result is true.
// The optional flag is not looked at here; skipping such a source is up to the caller.
bool FontTable::Resolve(const FontSource& source, ResolvedFont& out, std::string& why) {
    out.source = source;
    if (!source.file.empty()) {
        std::error_code ec;
        // The error_code overload reports a missing or unreachable path as false instead of
        // throwing. A folder is refused too.
        if (!std::filesystem::is_regular_file(source.file, ec)) {
            why = "no font file " + source.file;
            return false;
        }
        out.file = source.file;
        out.faceIndex = source.faceIndex;
        out.description = std::filesystem::path(source.file).filename().string();
        return true;
    }
    FcConfig* config = Config();
    if (!config) {
        why = "fontconfig could not load its configuration";
        return false;
    }
    std::unique_ptr<FcPattern, PatternDeleter> pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(source.family.c_str()));
    // fontconfig has its own weight scale, on which OpenType 700 is 200, so the weight is
    // converted here and back again before the comparison below.
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(source.weight));
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    // FcFontMatch expects both substitutions to have been applied to the pattern, the
    // configuration's rules first and the defaults after them.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcPattern, PatternDeleter> match(FcFontMatch(config, pattern.get(), &result));
    if (!match) {
        why = "fontconfig found no font at all for " + source.family;
        return false;
    }
    // fontconfig always offers something; only the family and weight we asked for will do.
    bool familyMatches = false;
    FcChar8* family = nullptr;
    // A font can list several family names, for example one per language; one equal name is
    // enough. The loop ends at the first index without a string.
    for (int i = 0; FcPatternGetString(match.get(), FC_FAMILY, i, &family) == FcResultMatch; ++i)
        familyMatches = familyMatches || SameName(reinterpret_cast<const char*>(family), source.family);
    int weight = 0;
    FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight);
    FcChar8* file = nullptr;
    int index = 0;
    FcChar8* style = nullptr;
    FcPatternGetString(match.get(), FC_FILE, 0, &file);
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    FcPatternGetString(match.get(), FC_STYLE, 0, &style);
    const int foundWeight = FcWeightToOpenType(weight);
    if (!familyMatches || !file) {
        why = "font family \"" + source.family + "\" is not installed";
        return false;
    }
    // The weight has to be exact: asking for 800 where the nearest face is 700 fails, and the
    // message names 700.
    if (foundWeight != source.weight) {
        why = "font family \"" + source.family + "\" has no weight " + std::to_string(source.weight) +
              " (nearest " + std::to_string(foundWeight) + ")";
        return false;
    }
    // The strings belong to the match pattern, so they are copied before it is destroyed on
    // return.
    out.file = reinterpret_cast<const char*>(file);
    out.faceIndex = index;
    out.description = source.family + " " + (style ? reinterpret_cast<const char*>(style) : "");
    return true;
}

}  // namespace eng
