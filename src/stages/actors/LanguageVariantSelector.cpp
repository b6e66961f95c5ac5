/*
 * Turns the language index held by the application root into a variant name and passes that name
 * to a keyed switcher. Nothing here watches for a language change: the variant follows when Apply
 * is called.
 */
#include "stages/actors/LanguageVariantSelector.h"

#include "core/app/AppRoot.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "stages/actors/KeyedObjectSwitcher.h"

namespace jiffy {

JIFFY_COMPONENT(LanguageVariantSelector)

void LanguageVariantSelector::Fields(eng::FieldList<LanguageVariantSelector>& f) {
    f("text", &LanguageVariantSelector::text)("variantTarget", &LanguageVariantSelector::variantTarget);
}

const char* LanguageVariantSelector::VariantNameFor(int languageIndex) {
    switch (languageIndex) {
        case 0:
            return kJapaneseVariant;
        case 2:
        case 3:
            return kChineseVariant;
        default:
            return kLatinVariant;
    }
}

const char* LanguageVariantSelector::GetVariantName() {
    const AppRoot* app = AppRoot::Exists() ? AppRoot::Instance() : nullptr;
    // Without an application root index 1 is used, which reaches the default case and gives the
    // Latin variant.
    return VariantNameFor(app ? app->LanguageIndex : 1);
}

void LanguageVariantSelector::SetHeadingText(const std::string& heading) {
    if (eng::Text* t = text.Get()) t->SetText(heading);
}

void LanguageVariantSelector::Apply() {
    if (KeyedObjectSwitcher* target = variantTarget.Get()) {
        target->SetKey(GetVariantName());
        // SetKey only stores the key; applying it here shows the variant at once instead of at the
        // switcher's next Update.
        target->Apply();
    }
}

void LanguageVariantSelector::PlayStart() {
    Play(kStartState);
}

}  // namespace jiffy
