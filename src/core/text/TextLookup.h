#pragma once
// Looks texts up in the language chosen at start-up and replaces the button tokens of a text by the
// glyph tags of the buttons, in a fixed order, so that a text can show the buttons of the device in use.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/text/Language.h"
#include "core/text/LocalizationTableAsset.h"

namespace jiffy {

struct TextToken {
    std::string token;        // as content writes it
    std::string replacement;  // the tag put in its place
};

// The ten tokens content may use, in the order they are replaced: a line break and a no-break space
// (the text layer's own tags), then eight buttons, each replaced by the input layer's glyph tag of
// that index (0 confirm, 1 cancel).
struct ButtonToken {
    std::string_view token;
    int glyphTag;  // -1 for the two own tags
    std::string_view ownTag;
};
inline constexpr ButtonToken kTextTokens[] = {
    {"{nl}", -1, "\n"},     {"{nbsp}", -1, "\xC2\xA0"}, {"{glyph:10}", 10, ""}, {"{glyph:11}", 11, ""},
    {"{glyph:14}", 14, ""}, {"{glyph:12}", 12, ""},     {"{glyph:13}", 13, ""}, {"{confirm}", 0, ""},
    {"{cancel}", 1, ""},    {"{glyph:18}", 18, ""},
};

// The ten replacement rules, with the glyph tags the input layer gives for each index.
std::vector<TextToken> MakeTextTokens(const std::function<std::string(int glyphTag)>& glyphTagOf);

class TextLookup {
public:
    TextLookup() = default;
    TextLookup(const LocalizationTableAsset* table, int languageIndex, std::vector<TextToken> tokens = {})
        : table_(table), language_(languageIndex), tokens_(std::move(tokens)) {}

    // The text of `key` with every token replaced, each rule over the result of the ones before it.
    // A missing key, a missing table or a language index outside 0 to 3 give the empty text.
    std::string Localize(const std::string& key) const;

    int LanguageIndex() const { return language_; }
    void SetLanguageIndex(int index) { language_ = index; }

    // Replaces every occurrence of each token in turn.
    static std::string ReplaceTokens(std::string text, const std::vector<TextToken>& tokens);

private:
    const LocalizationTableAsset* table_ = nullptr;
    int language_ = static_cast<int>(kFallbackLanguage);
    std::vector<TextToken> tokens_;
};

}  // namespace jiffy
