/*
 * Maps store language names to language values, and those to the codes that name the text fields
 * in content files.
 */
#include "core/text/Language.h"

namespace jiffy {

Language LanguageFromStoreName(std::string_view name) {
    if (name == "japanese") return Language::Japanese;
    if (name == "schinese") return Language::SimplifiedChinese;
    if (name == "tchinese") return Language::TraditionalChinese;
    return kFallbackLanguage;
}

std::string_view LanguageCode(Language language) {
    switch (language) {
        case Language::Japanese:
            return "ja";
        case Language::English:
            return "en";
        case Language::SimplifiedChinese:
            return "zh-Hans";
        case Language::TraditionalChinese:
            return "zh-Hant";
    }
    // Reached only by a value cast from outside the enumerators.
    return "";
}

}  // namespace jiffy
