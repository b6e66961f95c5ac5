#pragma once
// The title figure's heading in the player's language. Three language groups dress the heading
// differently (Japanese; Chinese, simplified or traditional; every other language): the selector
// names the group of the current language and hands the name to its variant target, a keyed
// switcher of the title prefab that shows that group's treatment. The title screen writes the
// heading's text through it and plays its start animation.
#include <string>

#include "core/flow/TitleFigure.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"
#include "stages/actors/AnimatedActor.h"

namespace eng {
class Text;
}

namespace jiffy {

class KeyedObjectSwitcher;

class LanguageVariantSelector : public AnimatedActor, public TitleFigure {
public:
    static constexpr const char* kJapaneseVariant = "japanese";
    static constexpr const char* kChineseVariant = "chinese";
    static constexpr const char* kLatinVariant = "latin";
    static constexpr const char* kStartState = "Start";

    // Content fields: the heading's text, and the switcher whose key receives the variant name.
    eng::Handle<eng::Text> text;
    eng::Handle<KeyedObjectSwitcher> variantTarget;

    static void Fields(eng::FieldList<LanguageVariantSelector>& f);

    // The variant of a language index: 0 Japanese, 2 and 3 Chinese, any other the Latin one.
    static const char* VariantNameFor(int languageIndex);
    // The variant of the language the game shows.
    static const char* GetVariantName();

    void SetHeadingText(const std::string& heading) override;
    void Apply() override;
    void PlayStart() override;
};

}  // namespace jiffy
