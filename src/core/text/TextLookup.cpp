/*
 * Fetches a text by key and language, then applies the replacement rules to it one after another.
 */
#include "core/text/TextLookup.h"

namespace jiffy {

std::vector<TextToken> MakeTextTokens(const std::function<std::string(int glyphTag)>& glyphTagOf) {
    std::vector<TextToken> tokens;
    for (const ButtonToken& t : kTextTokens) {
        // Without a callback a button token gets an empty replacement and so vanishes from the
        // text.
        tokens.push_back({std::string(t.token), t.glyphTag < 0 ? std::string(t.ownTag)
                                                : glyphTagOf   ? glyphTagOf(t.glyphTag)
                                                               : std::string()});
    }
    return tokens;
}

std::string TextLookup::Localize(const std::string& key) const {
    if (!table_) return {};
    return ReplaceTokens(table_->Text(key, language_), tokens_);
}

std::string TextLookup::ReplaceTokens(std::string text, const std::vector<TextToken>& tokens) {
    for (const TextToken& t : tokens) {
        // An empty token would match at each position and the loop below would never end.
        if (t.token.empty()) continue;
        size_t at = 0;
        while ((at = text.find(t.token, at)) != std::string::npos) {
            text.replace(at, t.token.size(), t.replacement);
            // Stepping past the replacement keeps a tag that contains its own token from being
            // replaced again.
            at += t.replacement.size();
        }
    }
    return text;
}

}  // namespace jiffy
