// Draws the menus' passing moments (an item's unlock burst, the day's goals, a stage being revealed
// and the message after it) at a small and a large window into build/<preset>/test-output/menu/, for a
// person to look at; the screens at rest are drawn the same way by any script with `shot`.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "DriveScript.h"
#include "Driver.h"
#include "core/app/GameManager.h"
#include "core/app/GameServices.h"
#include "core/flow/GameRig.h"
#include "save/data/SaveData.h"
#include "ui/framework/UiViewRoot.h"
#include "ui/screens/StageSelectView.h"

namespace jiffy::test {
namespace {

bool Drive(GameRig& rig, const std::string& script) {
    drive::ParseResult parsed = drive::ParseScript(script, "look");
    drive::Driver driver(rig.Host(), {}, [](const std::string&) {});
    const bool ok = parsed.error.empty() && driver.Run(parsed.commands);
    EXPECT_TRUE(ok) << parsed.error << driver.Error();
    return ok;
}

TEST(MenuLook, DrawsThePassingMoments) {
    const std::filesystem::path out = std::filesystem::path(JIFFY_TEST_OUTPUT) / "menu";
    std::filesystem::create_directories(out);
    for (glm::ivec2 size : {glm::ivec2{1280, 800}, glm::ivec2{3840, 2160}}) {
        DataFolder data(fmt::format("menu-look-{}", size.x));
        GameRig rig(data.path, "english", {}, size);
        const std::string tag = fmt::format("{}x{}", size.x, size.y);
        auto shot = [&](const char* name) {
            return fmt::format("shot {}\n", (out / (tag + "_" + name + ".png")).string());
        };
        ASSERT_TRUE(Drive(rig, "until scene 4\nwait 1\n"));
        // Every feature unlocked and none of their notices shown yet: four bursts at once.
        GameManager* gm = rig.Find<GameManager>();
        for (int bit = 0; bit < 4; ++bit) gm->GetSaveData().SetFeatureFlag(bit, true);
        ASSERT_TRUE(Drive(rig, "press Return\nuntil scene 5\nwait 0.9\n" + shot("unlocked") + "wait 2\n" +
                                   shot("goals") + "press Return\nwait 1\n" + shot("menu_open")));
        gm->SetBonusTotal(3);
        gm->CurrentKind = 2;
        GameServices::RequestScene(SceneId::StageSelect);
        ASSERT_TRUE(
            Drive(rig, "until scene 7\nwait 1.45\n" + shot("reveal") + "wait 3.2\n" + shot("revealed")));
    }
}

}  // namespace
}  // namespace jiffy::test
