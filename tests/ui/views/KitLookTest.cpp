// Pictures of a sample screen made of the kit, for a person to look at: the stage HUD over the
// workshop, the pause menu over it, and a message popup, at a small and at a very large window. The
// pictures go to the test output folder; the test checks that each was drawn and that the focus
// ring's yellow is on screen where a focus is expected.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "core/app/GameManager.h"
#include "core/data/StageRecord.h"
#include "core/flow/DrawingRig.h"
#include "core/flow/GameRig.h"
#include "engine/assets/AssetStore.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/render/Picture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "ui/framework/SharedFontLabel.h"
#include "ui/framework/UiViewRoot.h"
#include "ui/framework/WidgetLook.h"
#include "ui/messages/PopupMessageView.h"
#include "ui/views/MenuListViewB.h"
#include "ui/views/MenuListViewC.h"
#include "ui/views/OverlayPopupView.h"
#include "ui/views/ProgressHudView.h"
#include "ui/views/PromptPanelView.h"

namespace jiffy {
namespace {

using test::DataFolder;
using test::DrawingRig;
using test::FocusPixels;

// One window size to draw at. The name goes into both the data folder and the picture file names,
// so two shots with the same name would overwrite each other's pictures.
struct Shot {
    glm::ivec2 size;
    const char* name;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Shot.
// Without it a failing case would print the struct's raw bytes.
void PrintTo(const Shot& shot, std::ostream* os) {
    *os << shot.name;
}

class KitLook : public ::testing::TestWithParam<Shot> {};

TEST_P(KitLook, SampleScreens) {
    const Shot shot = GetParam();
    DataFolder folder(std::string("kit-look-") + shot.name);
    DrawingRig game(folder.path, shot.size);
    ASSERT_TRUE(game.Ok());
    eng::Host& host = game.Host();
    // Runs at most 600 steps, ten seconds of game time, and stops early once the interface is
    // bound and the frame count has passed 300. If the loop runs out, the assertion after it
    // checks the binding alone.
    for (int i = 0; i < 600; ++i) {
        UiViewRoot* ui = GameManager::GetUiRoot();
        if (ui && ui->Bound() && GameManager::Instance()->GetWorld().GetTime().frameCount > 300) break;
        host.Frame(1.0f / 60, false);
    }
    UiViewRoot* ui = GameManager::GetUiRoot();
    ASSERT_TRUE(ui && ui->Bound());

    // The limits agree with the rating set by hand below: 38 seconds is within 60 and 45 but not
    // within 30, which makes two medals.
    StageRecord record;
    record.threshold1 = 60;
    record.threshold2 = 45;
    record.threshold3 = 30;
    ProgressHudView::Inputs hud;
    hud.kind = 2;
    hud.stageIndex = 6;
    hud.stageTime = 38;
    // The inputs keep a pointer to the local record, so the record has to live as long as the
    // callbacks below go on refreshing the HUD.
    hud.record = &record;
    hud.rating = 2;

    const std::filesystem::path out = std::filesystem::path(JIFFY_TEST_OUTPUT) / "kit";
    // Makes missing parent folders too and accepts a folder that already exists, which lets all
    // three sizes and repeated runs write to the same place.
    std::filesystem::create_directories(out);
    // Draws one picture. The callback runs before every frame because a view's request to be shown
    // lasts for one pass only; asking once would let the view vanish before the screenshot. The
    // path is returned so that a caller can examine the pixels.
    auto take = [&](const std::string& what, const std::function<void()>& ask, int frames) {
        for (int i = 0; i < frames; ++i) {
            ask();
            // The flag is true only for the last frame, the one the screenshot is taken from. With
            // 30 frames that is i == 29.
            host.Frame(1.0f / 60, i == frames - 1);
        }
        const std::string path = (out / (what + "_" + shot.name + ".png")).string();
        std::string error;
        // A failed picture is reported but does not stop the test, so the remaining screens are
        // still drawn. The fatal ASSERT form would not compile here, since the lambda returns a
        // value.
        EXPECT_TRUE(host.Screenshot(path, error)) << error;
        return path;
    };

    take(
        "hud", [&] { ui->StageHud()->Refresh(hud); }, 30);
    MenuListViewC& pause = *ui->PauseList();
    // Opening happens once, outside the callback; only the request to show is repeated. The HUD is
    // refreshed along with it so that it stays visible beneath the menu.
    pause.Open();
    const std::string paused = take(
        "pause",
        [&] {
            ui->StageHud()->Refresh(hud);
            pause.RequestShow();
        },
        30);
    EXPECT_GT(FocusPixels(paused), 0) << "the highlighted entry shows its focus";

    PopupMessageView& popup = *ui->PopupMessage();
    popup.Open(1, 1);
    popup.SetBody(1, "Leave the stage and lose this try?");
    popup.PlayPanelState(0);
    take(
        "popup",
        [&] {
            ui->StageHud()->Refresh(hud);
            popup.Handle().RequestShow();
        },
        30);
    // The same popup view is opened again with other content. The HUD is not asked for this time,
    // so this picture does not depend on it.
    popup.Open(2, 7);
    popup.SetBody(2, "Collection goal met! A new icon");
    popup.PlayPanelState(0);
    take(
        "popup_unlock", [&] { popup.Handle().RequestShow(); }, 30);

    // The end of a stage: the clear popup, the failed notice, the run's list and the stage prompt.
    OverlayPopupView& clear = *ui->ClearPopup();
    // Root and panel have visibility handles of their own, so the callback has to request both of
    // them in each frame.
    clear.PlayState(0);
    take(
        "clear",
        [&] {
            ui->StageHud()->Refresh(hud);
            clear.root.RequestShow();
            clear.panel.RequestShow();
            clear.ShowExtras();
        },
        30);
    take(
        "failed",
        [&] {
            ui->StageHud()->Refresh(hud);
            ui->FailNotice()->RequestShow();
        },
        10);
    // The run settings are global game state and the list reads them when it opens, so they are
    // set before Open. The mode goes back to 0 after the picture so that the stage prompt is not
    // drawn as part of a run.
    GameManager::Instance()->RunMode = 1;
    GameManager::Instance()->RunOrder.planId = 4;
    MenuListViewB& run = *ui->RunList();
    run.Open();
    take(
        "run_list", [&] { run.RequestShow(); }, 30);
    GameManager::Instance()->RunMode = 0;
    PromptPanelView& prompt = *ui->StagePrompt();
    prompt.SetCaption(GameManager::Localize("stage_prompt.caption"));
    prompt.SetName("The Clockwork Crossing");
    prompt.SetValue(2);
    prompt.PlayState(0);
    take(
        "prompt", [&] { prompt.root.RequestShow(); }, 30);

    // The kit itself: every widget, in its states, on one sheet.
    eng::World& world = host.GetWorld();
    eng::GameObject* root = world.FindByPath("UiRoot");
    ASSERT_NE(root, nullptr);
    eng::GameObject& sheet = world.CreateObject("KitSheet", root);
    sheet.AddComponent<eng::RectTransform>().Stretch();
    // Loads a widget prefab, puts a copy on the sheet and moves it to the given position. A prefab
    // that can't be loaded fails the test with the store's error text and gives null.
    auto place = [&](const std::string& key, glm::vec2 at) -> eng::GameObject* {
        std::string error;
        auto prefab = host.Assets().TryLoad<eng::Prefab>(key, error);
        EXPECT_TRUE(prefab) << error;
        eng::GameObject* o = prefab ? prefab->Instantiate(world, &sheet) : nullptr;
        if (o) o->GetComponent<eng::RectTransform>()->anchoredPosition = at;
        return o;
    };
    // Tolerates a null object and one without a child named Label; both are left as they are.
    auto label = [](eng::GameObject* o, const std::string& text) {
        if (eng::GameObject* l = o ? o->FindChild("Label") : nullptr)
            l->GetComponent<eng::Text>()->SetText(text);
    };
    place("prefabs/ui/kit/panel", {0, 20})->GetComponent<eng::RectTransform>()->sizeDelta = {1760, 860};
    // States and names share one index: column i shows states[i] under the caption names[i].
    const WidgetLook::State states[4] = {WidgetLook::State::Normal, WidgetLook::State::Cursor,
                                         WidgetLook::State::Decided, WidgetLook::State::Disabled};
    const char* names[4] = {"Normal", "Focused", "Chosen", "Off"};
    // Filled as button, tab, button, tab, one pair per state. Even indices are buttons, odd ones
    // are tabs, and index / 2 gives the state.
    std::vector<WidgetLook*> looks;
    // The columns stand 400 apart, at x = -600, -200, 200 and 600. Only the second uses the
    // primary button prefab.
    for (int i = 0; i < 4; ++i) {
        eng::GameObject* b = place(i == 1 ? "prefabs/ui/kit/button_primary" : "prefabs/ui/kit/button",
                                   {-600.0f + i * 400, 250});
        b->GetComponent<eng::RectTransform>()->sizeDelta = {340, 124};
        label(b, names[i]);
        looks.push_back(b->GetComponent<WidgetLook>());
        eng::GameObject* t = place("prefabs/ui/kit/tab", {-600.0f + i * 400, 80});
        label(t, names[i]);
        looks.push_back(t->GetComponent<WidgetLook>());
    }
    // Rows go down in steps of 130, at y = -70, -200 and -330. Their looks are not added to the
    // list above, so each state is set here once.
    for (int i = 0; i < 3; ++i) {
        eng::GameObject* r = place("prefabs/ui/kit/list_row", {-380, -70.0f - i * 130});
        label(r, "Row " + std::to_string(i + 1));
        r->FindChild("Value")->GetComponent<eng::Text>()->SetText(i == 0   ? "1:23.45"
                                                                  : i == 1 ? "9,999"
                                                                           : "--");
        r->GetComponent<WidgetLook>()->SetState(i == 1 ? WidgetLook::State::Cursor
                                                       : WidgetLook::State::Normal);
    }
    place("prefabs/ui/kit/gauge", {420, -90});
    label(place("prefabs/ui/kit/banner", {420, -290}), "Banner");
    place("prefabs/ui/kit/bottom_bar", {0, 0});
    take(
        "kit",
        [&] {
            // Integer division gives both widgets of a pair the same state: 4 and 5 both yield
            // states[2], Decided.
            for (int i = 0; i < 8; ++i) looks[static_cast<size_t>(i)]->SetState(states[i / 2]);
        },
        20);
    // Index 5 is the tab of the third column, in the Decided state. The comparison is exact, so
    // the label has to hold precisely these bytes divided by 255, with no tint or fade left over.
    EXPECT_EQ(looks[5]->label->color, glm::vec4(0x2B, 0x1D, 0x14, 0xFF) / 255.0f)
        << "a chosen tab's label is ink";
    world.Destroy(sheet);
}

// The first two sizes are both 16:9, the second three times as large each way; the third is 16:10
// and shows the layout in a taller shape.
INSTANTIATE_TEST_SUITE_P(Sizes, KitLook,
                         ::testing::Values(Shot{{1280, 720}, "1280x720"}, Shot{{3840, 2160}, "3840x2160"},
                                           Shot{{1280, 800}, "1280x800"}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names and needs them to be unique, hence a name built from the
                             // size, such as At1280x720.
                             return "At" + std::to_string(info.param.size.x) + "x" +
                                    std::to_string(info.param.size.y);
                         });

}  // namespace
}  // namespace jiffy
