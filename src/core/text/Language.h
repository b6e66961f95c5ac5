#pragma once
// The four languages texts are shown in. English is the fallback: every store language other than
// the three named below shows English.
#include <cstdint>
#include <string_view>

namespace jiffy {

enum class Language : int32_t {
    Japanese = 0,
    English = 1,
    SimplifiedChinese = 2,
    TraditionalChinese = 3,
};

constexpr int kLanguageCount = 4;
constexpr Language kFallbackLanguage = Language::English;

// The language index of a store language name ("japanese", "schinese", "tchinese"); any other name,
// the empty one included, gives English.
Language LanguageFromStoreName(std::string_view name);
// The content field of a language ("ja", "en", "zh-Hans", "zh-Hant").
std::string_view LanguageCode(Language language);

}  // namespace jiffy
