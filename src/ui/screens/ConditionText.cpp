/*
 * Fills the placeholders of a localized goal text one token after another, wherever they occur.
 */
#include "ui/screens/ConditionText.h"

#include <algorithm>
#include <string_view>

#include "ui/framework/MenuViewParts.h"

namespace jiffy {
namespace {

void ReplaceAll(std::string& text, std::string_view token, const std::string& with) {
    // The search resumes behind the inserted text, so a replacement containing its own token can't
    // loop forever.
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + with.size()))
        text.replace(at, token.size(), with);
}

}  // namespace

std::string ConditionText::Format(const Localizer& localize, const std::string& key, int32_t target,
                                  int32_t stage, int32_t threshold) {
    std::string text = localize(key);
    ReplaceAll(text, "{world}", localize(kWorldKey + std::to_string(target)));
    ReplaceAll(text, "{stage}", std::to_string(stage));
    // Clamping first keeps -1 from becoming 4294967295 in the unsigned cast.
    ReplaceAll(text, "{0}", MenuViewParts::FormatNumber(static_cast<uint32_t>(std::max(threshold, 0))));
    return text;
}

}  // namespace jiffy
