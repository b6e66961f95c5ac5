/*
 * Checks the language grouping twice for each case: first the static name lookup alone, then the
 * same answer carried through a scene, where the selector reads the language from AppRoot and
 * drives a switcher that shows one of three objects.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/app/AppRoot.h"
#include "core/generic/SingletonWorld.h"
#include "engine/scene/World.h"
#include "stages/actors/KeyedObjectSwitcher.h"
#include "stages/actors/LanguageVariantSelector.h"

namespace jiffy {
namespace {

// The title's heading treatment by language: Japanese alone, both Chinese scripts together, and
// every other language (English is 1) with the Latin one.
TEST(LanguageVariant, EachLanguageShowsTheTreatmentOfItsGroupAlone) {
    struct Case {
        int language;
        const char* variant;
    };
    // Index -1 stands for a value outside the list and must fall back to "latin".
    const Case cases[] = {{0, "japanese"}, {1, "latin"}, {2, "chinese"},
                          {3, "chinese"},  {4, "latin"}, {-1, "latin"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(std::string(LanguageVariantSelector::VariantNameFor(c.language)), c.variant);

        // A new world for each case, so no active object is left over from the previous language.
        eng::World world;
        SingletonWorld installed{world};
        world.CreateObject("Game").AddComponent<AppRoot>().LanguageIndex = c.language;
        eng::GameObject& title = world.CreateObject("Title");
        auto& switcher = world.CreateObject("Treatment", &title).AddComponent<KeyedObjectSwitcher>();
        for (const char* key : {"latin", "japanese", "chinese"}) {
            switcher.keys.push_back(key);
            switcher.objects.emplace_back(&world.CreateObject(key, &switcher.Object()));
        }
        auto& selector = title.AddComponent<LanguageVariantSelector>();
        selector.variantTarget = &switcher;
        // The target and its keys must be in place before this call.
        selector.Apply();
        world.RunFrame(1.0f / 60);
        // keys and objects pair up by index. For language 3 only "chinese" may be active, so a
        // second visible object fails as well as a missing one.
        for (size_t i = 0; i < switcher.keys.size(); ++i)
            EXPECT_EQ(switcher.objects[i]->ActiveSelf(), switcher.keys[i] == c.variant) << switcher.keys[i];
    }
}

}  // namespace
}  // namespace jiffy
