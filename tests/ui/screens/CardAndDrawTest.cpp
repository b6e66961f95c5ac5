// The collection, player card and daily draw screens inside the whole game, driven by keys as a
// person would: a card edited and a prize drawn survive a restart, the draw's price follows the
// calendar day, a draw never takes points without giving something, and the player's name and
// unknown card ids are drawn safely.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/LogCapture.h"
#include "core/app/GameManager.h"
#include "core/app/GameServices.h"
#include "core/data/GameDatabase.h"
#include "core/flow/DrawingRig.h"
#include "core/flow/GameRig.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Text.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"
#include "save/data/SaveData.h"
#include "ui/framework/AnimatedUiElement.h"
#include "ui/framework/UiViewRoot.h"
#include "ui/framework/WidgetLook.h"
#include "ui/messages/MessageQueuePanel.h"
#include "ui/messages/MessageWindow.h"
#include "ui/screens/DrawPrizeCandidates.h"
#include "ui/screens/card/CardText.h"
#include "ui/screens/card/IconPickerView.h"
#include "ui/screens/card/PlayerProfileScreenController.h"
#include "ui/screens/card/ProfileCardView.h"
#include "ui/screens/card/TitleWordPickerView.h"
#include "ui/screens/collection/CollectionScreenController.h"
#include "ui/screens/collection/CollectionView.h"
#include "ui/screens/draw/DailyDrawScreenController.h"

namespace jiffy {
namespace {

using test::DataFolder;
using test::DrawingRig;
using test::GameRig;

// A calendar the test moves: the game reads it whenever it asks for the time.
struct Calendar {
    LocalDateTime now{2026, 3, 1, 12, 0, 0};
    std::function<CalendarReading()> Clock() {
        return [this] { return CalendarReading{now, 0}; };
    }
};

// The game booted to its title, with the save loaded.
std::unique_ptr<GameRig> Boot(const DataFolder& folder, Calendar& calendar) {
    auto game = std::make_unique<GameRig>(folder.path, "english", calendar.Clock());
    EXPECT_TRUE(game->Until([&] { return game->Scene() == static_cast<int>(SceneId::Title); }, 120));
    return game;
}

// Closes the messages a screen queued (unlock rewards, a shortfall), one window at a time, with
// `close` (a key tap or a pad press).
void CloseMessages(GameRig& game, const std::function<void()>& close) {
    for (int i = 0; i < 1200; ++i) {
        MessageQueuePanel* panel = game.Find<MessageQueuePanel>();
        if (!panel) {
            game.Frames(3);  // the screen takes input again from the next state step
            return;
        }
        if (MessageWindow* w = panel->CurrentWindow();
            w && !w->done && game.World().GetTime().frameCount % 20 == 0)
            close();
        else
            game.Frame();
    }
    ADD_FAILURE() << "the messages never closed";
}

void CloseMessages(GameRig& game) {
    CloseMessages(game, [&] { game.Tap("Return"); });
}

// Opens a screen as the main menu does, and waits until its controller takes input.
template <typename Controller, typename Ready>
Controller* Enter(GameRig& game, SceneId id, Ready ready) {
    GameServices::RequestScene(id);
    Controller* c = nullptr;
    for (int i = 0; i < 3600; ++i) {
        c = game.Find<Controller>();
        if (c && game.Scene() == static_cast<int>(id) && ready(*c)) return c;
        CloseMessages(game);
        game.Frame();
    }
    ADD_FAILURE() << "scene " << static_cast<int>(id);
    return c;
}

bool BackAtMainMenu(GameRig& game) {
    return game.Until([&] { return game.Scene() == static_cast<int>(SceneId::MainMenu); });
}

SaveData& Save() {
    return *GameServices::GetSaveData();
}

// A card edited (an icon and both title words) and a prize drawn, then the game is started again.
TEST(CardAndDraw, AnEditedCardAndADrawnPrizeSurviveARestart) {
    DataFolder folder("screens-restart");
    Calendar calendar;
    IntTriple card;
    std::vector<int32_t> icons, first, second;
    {
        auto game = Boot(folder, calendar);
        ASSERT_GE(Save().IconIds.size(), 5u);
        PlayerProfileScreenController::SetActiveWordCategory(0);
        Enter<PlayerProfileScreenController>(*game, SceneId::PlayerCard,
                                             [](auto& c) { return c.State() == PlayerCardState::Edit; });
        game->Tap("Right");  // the second icon
        game->Tap("Down");   // the icon below it: the fifth
        game->Tap("Return");
        EXPECT_EQ(Save().PlayerCard.First, Save().IconIds[4]);
        CloseMessages(*game);  // the first change of the card meets a goal
        game->Tap("E");        // the title tab
        EXPECT_EQ(PlayerProfileScreenController::Card()->tab, 1);
        game->Tap("Down");
        game->Tap("Return");  // the focused list's second word
        CloseMessages(*game);
        game->Tap("Right");  // the focus goes to the second words
        game->Tap("Down");
        game->Tap("Down");
        game->Tap("Return");
        CloseMessages(*game);
        card = Save().PlayerCard;
        EXPECT_EQ(card.Second, Save().TitleFirstWordIds[1]);
        EXPECT_EQ(card.Third, Save().TitleSecondWordIds[2]);
        EXPECT_EQ(Save().GetTotalB(), 3u) << "every confirmed choice is counted";
        game->Tap("Escape");
        ASSERT_TRUE(BackAtMainMenu(*game));

        Save().SetPoints(1000);
        auto* draw = Enter<DailyDrawScreenController>(*game, SceneId::DailyDraw,
                                                      [](auto& c) { return c.State() == DrawState::Menu; });
        ASSERT_NE(draw, nullptr);
        const size_t owned =
            Save().IconIds.size() + Save().TitleFirstWordIds.size() + Save().TitleSecondWordIds.size();
        const uint32_t before = Save().Points;
        game->Tap("Return");
        ASSERT_TRUE(game->Until([&] { return draw->State() == DrawState::Result; }));
        EXPECT_EQ(Save().Points, before - GameManager::GetGameDatabase()->drawCosts.firstDrawCost);
        EXPECT_EQ(Save().IconIds.size() + Save().TitleFirstWordIds.size() + Save().TitleSecondWordIds.size(),
                  owned + 1);
        game->Seconds(0.6f);
        game->Tap("Return");
        CloseMessages(*game);
        ASSERT_TRUE(game->Until([&] { return draw->State() == DrawState::Menu; }));
        icons = Save().IconIds;
        first = Save().TitleFirstWordIds;
        second = Save().TitleSecondWordIds;
        game->Tap("Escape");
        ASSERT_TRUE(BackAtMainMenu(*game));
    }
    auto game = Boot(folder, calendar);
    EXPECT_EQ(Save().PlayerCard.First, card.First);
    EXPECT_EQ(Save().PlayerCard.Second, card.Second);
    EXPECT_EQ(Save().PlayerCard.Third, card.Third);
    EXPECT_EQ(Save().IconIds, icons);
    EXPECT_EQ(Save().TitleFirstWordIds, first);
    EXPECT_EQ(Save().TitleSecondWordIds, second);
    EXPECT_EQ(Save().DrawCount, 1);
}

// A pad alone edits the card (and the mouse wheel alone moves the collection's cursor).
// The tab arrows play their animator's one nudge: both as the card opens, then the arrow of each
// switch, and the nudge comes back to rest.
TEST(CardAndDraw, TheTabArrowsNudgeOnEverySwitch) {
    DataFolder folder("screens-card-arrows");
    Calendar calendar;
    auto game = Boot(folder, calendar);
    Enter<PlayerProfileScreenController>(*game, SceneId::PlayerCard,
                                         [](auto& c) { return c.State() == PlayerCardState::Edit; });
    ProfileCardView* card = PlayerProfileScreenController::Card();
    AnimatedUiElement* previous = card->Arrow(0);
    AnimatedUiElement* next = card->Arrow(1);
    ASSERT_TRUE(previous && next && previous->animator && next->animator);
    for (AnimatedUiElement* a : {previous, next})
        EXPECT_TRUE(a->animator->GetCurrentAnimatorStateInfo(0).IsName(ProfileCardView::kArrowStates[0]));
    const int before = previous->PlayCount(), nextBefore = next->PlayCount();
    game->Tap("E");
    EXPECT_EQ(card->tab, 1);
    EXPECT_EQ(next->PlayCount(), nextBefore + 1) << "the next arrow nudges";
    EXPECT_EQ(previous->PlayCount(), before);
    const eng::GameObject* glyph = next->Object().FindChild("Glyph");
    ASSERT_NE(glyph, nullptr);
    game->Frames(3);
    EXPECT_GT(glyph->GetTransform().LocalPosition().x, 3) << "toward its side";
    game->Seconds(0.5f);
    EXPECT_NEAR(glyph->GetTransform().LocalPosition().x, 0, 0.5f) << "and comes back to rest";
    game->Tap("Q");
    EXPECT_EQ(card->tab, 0);
    EXPECT_EQ(previous->PlayCount(), before + 1);
}

// The tab headers by mouse and keys: the current tab shows its selected face and label, the other
// tab its unselected ones, and only those take a click; a click on the current tab changes nothing.
TEST(CardAndDraw, TheTabHeadersFollowTheTabAndOnlyTheOtherTabTakesAClick) {
    DataFolder folder("screens-card-tabs");
    DrawingRig game(folder.path, {1280, 720});
    ASSERT_TRUE(game.Ok());
    ASSERT_TRUE(game.Until([&] { return game.Scene() == static_cast<int>(SceneId::Title); }, 120));
    Enter<PlayerProfileScreenController>(game, SceneId::PlayerCard, [](auto& c) {
        return c.State() == PlayerCardState::Edit && GameServices::IsFadeSettled();
    });
    ProfileCardView* card = PlayerProfileScreenController::Card();
    ASSERT_NE(card, nullptr);
    const auto headersShow = [&](int current) {
        for (int t = 0; t < 2; ++t) {
            const ProfileCardView::ProfileTab& tab = card->Tab(t);
            ASSERT_TRUE(tab.selectedObject.Get() && tab.unselectedObject.Get() && tab.selectedLabel.Get() &&
                        tab.unselectedLabel.Get());
            EXPECT_EQ(tab.selectedObject->ActiveInHierarchy(), t == current) << "tab " << t;
            EXPECT_EQ(tab.selectedLabel->Object().ActiveInHierarchy(), t == current) << "tab " << t;
            EXPECT_EQ(tab.unselectedObject->ActiveInHierarchy(), t != current) << "tab " << t;
            EXPECT_EQ(tab.unselectedLabel->Object().ActiveInHierarchy(), t != current) << "tab " << t;
            const std::string label = GameManager::Localize(ProfileCardView::kTabKeys[t]);
            EXPECT_FALSE(label.empty());
            EXPECT_EQ(tab.selectedLabel->text, label);
            EXPECT_EQ(tab.unselectedLabel->text, label);
        }
    };
    headersShow(0);
    const std::string tabs = "PlayerCard/Tabs/Tab";
    game.Click(game.At(tabs + "0/Selected"));
    EXPECT_EQ(card->tab, 0) << "the current tab takes no click";
    headersShow(0);
    game.Click(game.At(tabs + "1/Unselected"));
    EXPECT_EQ(card->tab, 1) << "the other tab switches";
    headersShow(1);
    game.Click(game.At(tabs + "1/Selected"));
    EXPECT_EQ(card->tab, 1);
    // Back by the keys; the pointer still rests where tab 1 is, which is now the clickable face.
    game.Tap("Q");
    EXPECT_EQ(card->tab, 0);
    headersShow(0);
    game.Frames(2);
    auto* look = card->Tab(1).unselectedObject->GetComponent<WidgetLook>();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->Current(), WidgetLook::State::Cursor) << "the clickable tab lights under the pointer";
    const std::filesystem::path out = std::filesystem::path(JIFFY_TEST_OUTPUT) / "screens";
    std::filesystem::create_directories(out);
    game.Shot((out / "card_tab_pointer_1280x720.png").string());
}

TEST(CardAndDraw, APadAloneEditsTheCardAndTheWheelBrowses) {
    DataFolder folder("screens-pad");
    Calendar calendar;
    auto game = Boot(folder, calendar);
    eng::InputEvent e;
    e.kind = eng::InputEventKind::PadAdded;
    e.padId = 7;
    e.vendor = 0x045E;
    e.product = 0x028E;
    e.padName = "Test pad";
    game->Host().Inject(e);
    game->Frames(5);
    auto press = [&](eng::PadButton b) {
        eng::InputEvent p;
        p.padId = 7;
        p.padButton = b;
        p.kind = eng::InputEventKind::PadButtonDown;
        game->Host().Inject(p);
        game->Frame();
        p.kind = eng::InputEventKind::PadButtonUp;
        game->Host().Inject(p);
        game->Frames(2);
    };
    PlayerProfileScreenController::SetActiveWordCategory(0);
    Enter<PlayerProfileScreenController>(*game, SceneId::PlayerCard,
                                         [](auto& c) { return c.State() == PlayerCardState::Edit; });
    press(eng::PadButton::DpadRight);
    press(eng::PadButton::DpadRight);
    press(eng::PadButton::South);
    EXPECT_EQ(Save().PlayerCard.First, Save().IconIds[2]);
    CloseMessages(*game, [&] { press(eng::PadButton::South); });
    press(eng::PadButton::RightShoulder);
    press(eng::PadButton::DpadRight);  // focus to the second words
    press(eng::PadButton::DpadUp);     // wraps to the last word
    press(eng::PadButton::South);
    // The last word the list was opened with: a word granted since shows from the next visit.
    EXPECT_EQ(Save().PlayerCard.Third, PlayerProfileScreenController::Words(1)->Entries().back().id);
    CloseMessages(*game, [&] { press(eng::PadButton::South); });
    press(eng::PadButton::East);
    ASSERT_TRUE(BackAtMainMenu(*game));

    Enter<CollectionScreenController>(*game, SceneId::Collection,
                                      [](auto& c) { return c.State() == CollectionScreenState::Browse; });
    const CollectionView& view = *CollectionScreenController::View();
    for (int i = 0; i < 9; ++i) {
        eng::InputEvent w;
        w.kind = eng::InputEventKind::MouseWheel;
        w.wheel = {0, -1};
        game->Host().Inject(w);
        game->Frames(2);
    }
    EXPECT_EQ(view.List().CursorRow(), 6) << "one entry per notch";
    EXPECT_EQ(view.List().Top(), 3);
}

// The first draw of a calendar day has its own price, later ones the regular price; on the next day
// (or just after midnight) the first-draw price applies again. Too few points refuse the draw.
TEST(CardAndDraw, ThePriceFollowsTheCalendarDay) {
    DataFolder folder("screens-price");
    Calendar calendar;
    calendar.now = {2026, 3, 1, 23, 58, 0};
    auto game = Boot(folder, calendar);
    const DailyDrawSettings costs = GameManager::GetGameDatabase()->drawCosts;
    ASSERT_NE(costs.firstDrawCost, costs.regularCost);
    Save().SetPoints(static_cast<uint32_t>(costs.firstDrawCost + costs.regularCost));
    auto ready = [](auto& c) { return c.State() == DrawState::Menu; };
    auto* draw = Enter<DailyDrawScreenController>(*game, SceneId::DailyDraw, ready);
    ASSERT_NE(draw, nullptr);
    EXPECT_TRUE(draw->IsNewCalendarDay());
    EXPECT_EQ(draw->DrawCost(), costs.firstDrawCost);
    auto drawOnce = [&] {
        game->Tap("Return");
        ASSERT_TRUE(game->Until([&] { return draw->State() == DrawState::Result; }));
        game->Seconds(0.6f);
        game->Tap("Return");
        CloseMessages(*game);
        ASSERT_TRUE(game->Until([&] { return draw->State() == DrawState::Menu; }));
    };
    drawOnce();
    EXPECT_EQ(draw->DrawCost(), costs.regularCost) << "the second draw of the day";
    drawOnce();
    EXPECT_EQ(Save().Points, 0u) << "exactly enough points leave none";

    // No points left: the draw row is refused, nothing is spent, the menu comes back.
    const size_t icons = Save().IconIds.size();
    game->Tap("Return");
    ASSERT_TRUE(game->Until([&] { return draw->State() == DrawState::Checks; }));
    EXPECT_NE(game->Find<MessageQueuePanel>(), nullptr) << "the shortfall is told";
    CloseMessages(*game);
    ASSERT_TRUE(game->Until([&] { return draw->State() == DrawState::Menu; }));
    EXPECT_EQ(Save().IconIds.size(), icons);
    EXPECT_EQ(Save().Points, 0u);
    EXPECT_EQ(Save().DrawCount, 2);

    // Past midnight the next cycle prices a first draw of the day again.
    calendar.now = {2026, 3, 2, 0, 1, 0};
    Save().SetPoints(static_cast<uint32_t>(costs.firstDrawCost));
    game->Tap("Escape");
    ASSERT_TRUE(BackAtMainMenu(*game));
    draw = Enter<DailyDrawScreenController>(*game, SceneId::DailyDraw, ready);
    ASSERT_NE(draw, nullptr);
    EXPECT_TRUE(draw->IsNewCalendarDay());
    EXPECT_EQ(draw->DrawCost(), costs.firstDrawCost);
    drawOnce();
    EXPECT_EQ(Save().Points, 0u);
}

// On a small table of prizes: a draw that could give nothing (a part owned already, an unknown kind,
// id 0, a weight of 0 or less) is never offered, so it can never be paid for.
TEST(CardAndDraw, PrizeRulesNeverSellNothing) {
    DailyDrawPrizeTable prizes;
    auto prize = [](int32_t id, int32_t kind, int32_t item, int32_t weight) {
        DailyDrawPrize p;
        p.id = id, p.kind = kind, p.itemId = item, p.weight = weight;
        return p;
    };
    prizes.items = {prize(1, 1, 5, 10), prize(2, 1, 5, 10), prize(3, 2, 7, 0), prize(4, 4, 3, 10),
                    prize(5, 3, 0, 10), prize(6, 3, 9, -5), prize(7, 1, 8, 10)};
    prizes.items[6].dated = true;
    prizes.items[6].year = 2026, prizes.items[6].month = 3, prizes.items[6].day = 2;
    SaveData save;
    save.IconIds = {1, 5};
    save.TitleFirstWordIds = {1};
    save.TitleSecondWordIds = {1};

    const LocalDateTime at{2026, 3, 2, 0, 0, 0};
    const auto candidates = DrawPrizeCandidates::BuildCandidates(prizes, save, at);
    ASSERT_EQ(candidates, (std::vector<int32_t>{1, 2, 3, 4, 5, 6})) << "one of icon 5's two prizes is left";

    // Offered: only the prize that gives a new part with a weight above 0 (icon 8); the other icon 5
    // prize would be paid for and give nothing.
    const auto drawable = DailyDrawScreenController::Drawable(candidates, prizes, save);
    EXPECT_EQ(drawable, (std::vector<int32_t>{6}));
    eng::Random random(7);
    for (int i = 0; i < 20; ++i) {
        auto p = DailyDrawScreenController::WeightedRandomPick(drawable, prizes, random);
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->itemId, 8);
    }
    EXPECT_FALSE(DailyDrawScreenController::WeightedRandomPick({2, 5}, prizes, random).has_value())
        << "weights of 0 or less never win";
    // A prize that gives nothing grants nothing.
    EXPECT_FALSE(DailyDrawScreenController::Grant(prizes.items[1], save)) << "already owned";
    EXPECT_FALSE(DailyDrawScreenController::Grant(prizes.items[3], save)) << "unknown kind";
    EXPECT_FALSE(DailyDrawScreenController::Grant(prizes.items[4], save)) << "id 0";
    EXPECT_TRUE(DailyDrawScreenController::Grant(prizes.items[6], save));
    EXPECT_TRUE(save.HasIcon(8));
    EXPECT_TRUE(save.IsIconNew(8));
}

// The card's texts: names are shown as they stand (never read as markup), broken UTF-8 and very long
// names do no harm, and an id no card part has shows the default part.
TEST(CardAndDraw, CardTextsAreSafe) {
    DataFolder folder("screens-text");
    Calendar calendar;
    auto game = Boot(folder, calendar);
    struct Case {
        std::string name, shown;
    };
    const Case cases[] = {
        {"<color=#ff0000>Red</color>", "<color=#ff0000>Red</color>"},
        {std::string("Bad\xC3\x28name\xFF"), "Bad\xEF\xBF\xBD(name\xEF\xBF\xBD"},
        {std::string("tab\there"), "tab here"},
        {std::string(200, 'x'), std::string(CardText::kNameLimit, 'x') + "\xE2\x80\xA6"},
        {"\xE3\x81\x82\xE3\x81\x84", "\xE3\x81\x82\xE3\x81\x84"},
    };
    for (const Case& c : cases) EXPECT_EQ(CardText::SafeName(c.name), c.shown) << c.name;

    EXPECT_EQ(CardText::IconSprite(9999), CardText::IconSprite(1));
    EXPECT_EQ(CardText::IconSprite(0), CardText::IconSprite(1));
    EXPECT_EQ(CardText::FirstWord(-3), CardText::FirstWord(1));
    EXPECT_EQ(CardText::SecondWord(100000), CardText::SecondWord(1));
    EXPECT_FALSE(CardText::FirstWord(1).empty());
    EXPECT_EQ(CardText::Title(1, 1), CardText::FirstWord(1) + CardText::SecondWord(1));
}

// The collection lists every condition and the day's goals; each tab keeps its own place, and a
// place remembered past the end of a list that has since become shorter is brought back inside.
TEST(CardAndDraw, CollectionTabsKeepTheirPlaceAndClampIt) {
    DataFolder folder("screens-collection");
    Calendar calendar;
    auto game = Boot(folder, calendar);
    Save().DailyLineup = {1, 2, 3};
    Save().SetNoticeBit(2, true);
    Save().SetCollectionBit(0, true);
    auto ready = [](auto& c) { return c.State() == CollectionScreenState::Browse; };
    Enter<CollectionScreenController>(*game, SceneId::Collection, ready);
    CollectionView& view = *CollectionScreenController::View();
    const size_t conditions = GameManager::GetGameDatabase()->unlockConditions.items.size();
    EXPECT_EQ(view.Entries(CollectionTab::Conditions).size(), conditions);
    EXPECT_EQ(view.ConditionsMet(), 1);
    EXPECT_EQ(view.Entries(CollectionTab::Items).size(), 3u);
    EXPECT_EQ(view.ItemsObtained(), 1);
    for (int i = 0; i < 9; ++i) game->Tap("Down");
    EXPECT_EQ(view.List().CursorRow(), 6);
    EXPECT_EQ(view.List().Top(), 3);
    game->Tap("E");
    EXPECT_EQ(view.Tab(), CollectionTab::Items);
    game->Tap("Down");
    game->Tap("Down");
    game->Tap("Down");  // the end of a short list: it stays
    EXPECT_EQ(view.List().CursorRow(), 2);
    game->Tap("Q");
    EXPECT_EQ(view.Tab(), CollectionTab::Conditions);
    EXPECT_EQ(view.List().CursorRow(), 6) << "the conditions tab kept its place";
    EXPECT_EQ(view.List().Top(), 3);
    game->Tap("Escape");
    ASSERT_TRUE(BackAtMainMenu(*game));

    // Tomorrow's lineup is shorter: the items tab's place (row 2) is brought inside it.
    Save().DailyLineup = {4};
    Enter<CollectionScreenController>(*game, SceneId::Collection, ready);
    game->Tap("E");
    EXPECT_EQ(view.Tab(), CollectionTab::Items);
    EXPECT_EQ(view.List().CursorRow(), 0);
    ASSERT_NE(view.Selected(), nullptr);
    EXPECT_EQ(view.Selected()->id, 4);
    Save().DailyLineup.clear();
    game->Tap("Escape");
    ASSERT_TRUE(BackAtMainMenu(*game));
    Enter<CollectionScreenController>(*game, SceneId::Collection, ready);
    game->Tap("E");
    EXPECT_EQ(view.Selected(), nullptr) << "an empty list selects nothing";
    game->Tap("Down");
    game->Tap("Return");
    EXPECT_EQ(game->Scene(), static_cast<int>(SceneId::Collection));
}

}  // namespace
}  // namespace jiffy
