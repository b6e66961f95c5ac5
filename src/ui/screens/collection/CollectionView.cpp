/*
 * Presents two lists, unlock conditions and the day's goals, through one scrolling list and a
 * detail panel. Opening copies the met flags out of the save, and tab_ decides which copy the
 * rows, the selection and the detail are read from. Whatever moves the cursor, scrolls or changes
 * the tab has to repaint both the rows and the detail, since nothing else keeps them in step.
 * Update reports a cancel through public flags that the screen's controller polls, while showing
 * is requested each frame and applied separately.
 */
#include "ui/screens/collection/CollectionView.h"

#include <fmt/format.h>

#include "core/app/GameManager.h"
#include "core/app/GameServices.h"
#include "core/data/CardPartTable.h"
#include "core/data/GameDatabase.h"
#include "core/flow/SceneContentLoader.h"
#include "core/input/PlayerInputState.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/GameObject.h"
#include "save/data/SaveData.h"
#include "ui/framework/AnimatedUiElement.h"
#include "ui/framework/CursorMenu.h"
#include "ui/framework/MenuButtonTarget.h"
#include "ui/framework/MenuViewParts.h"
#include "ui/screens/ConditionText.h"
#include "ui/screens/ScreenParts.h"
#include "ui/screens/card/CardText.h"

namespace jiffy {
namespace {

constexpr const char* kView = "CollectionView";

std::string At(const char* part) {
    return std::string(CollectionView::kRoot) + "/" + part;
}

eng::GameObject* Find(const SceneContentLoader& content, const std::string& path) {
    return MenuViewParts::Require(content, kView, path);
}

eng::Text* TextAt(const SceneContentLoader& content, const std::string& path) {
    return MenuViewParts::RequireText(content, kView, path);
}

void SetActive(const eng::Handle<eng::GameObject>& o, bool active) {
    if (eng::GameObject* p = o.Get()) p->SetActive(active);
}

void SetText(const eng::Handle<eng::Text>& t, const std::string& text) {
    if (eng::Text* p = t.Get()) p->SetText(text);
}

// The search resumes behind the inserted text, so a replacement that contains the token is not
// replaced again. With "a{0}b" and "12", the match at 1 gives "a12b" and the search goes on from
// 3. The token must not be empty, since an empty one would match without end.
void ReplaceAll(std::string& text, std::string_view token, const std::string& with) {
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + with.size()))
        text.replace(at, token.size(), with);
}

bool Seen(const PlayerInputState& in, InputAction a) {
    return in.IsPressed(a) || in.IsRepeated(a);
}

}  // namespace

CollectionView::CollectionView(const SceneContentLoader& content) {
    handle_ = VisibilityHandle(Find(content, kRoot), VisibilityHandle::Mode::Activation);
    heading_ = TextAt(content, At("List/Header/Label"));
    name_ = TextAt(content, At("Detail/Name"));
    description_ = TextAt(content, At("Detail/Description"));
    rewardLabel_ = TextAt(content, At("Detail/RewardLabel"));
    numberReward_ = Find(content, At("Detail/Reward/Number"));
    numberText_ = TextAt(content, At("Detail/Reward/Number/Value"));
    iconReward_ = Find(content, At("Detail/Reward/Icon"));
    if (eng::GameObject* p = Find(content, At("Detail/Reward/Icon/Picture")))
        iconImage_ = p->GetComponent<eng::Image>();
    firstWordReward_ = Find(content, At("Detail/Reward/FirstWord"));
    firstWordLabel_ = TextAt(content, At("Detail/Reward/FirstWord/Caption"));
    firstWordText_ = TextAt(content, At("Detail/Reward/FirstWord/Word"));
    secondWordReward_ = Find(content, At("Detail/Reward/SecondWord"));
    secondWordLabel_ = TextAt(content, At("Detail/Reward/SecondWord/Caption"));
    secondWordText_ = TextAt(content, At("Detail/Reward/SecondWord/Word"));
    // The index is the numeric value of CollectionTab, and it also serves as the click id, so
    // captions, ids and enum have to keep the same order.
    for (int t = 0; t < 2; ++t) {
        const std::string tab = At("List/Tabs/Tab") + std::to_string(t);
        captions_[t].look = ScreenParts::LookOn(Find(content, tab));
        captions_[t].label = TextAt(content, tab + "/Label");
        ScreenParts::AddTarget(captionButtons_, Find(content, tab + "/Face"), t);
        ScreenParts::AddTarget(captionButtons_, Find(content, tab + "/Label"), t);
    }
    // Id 0 steps back and id 1 steps forward; Update tests for these numbers.
    ScreenParts::AddTarget(switchButtons_, Find(content, At("List/Tabs/Prev/Face")), 0);
    ScreenParts::AddTarget(switchButtons_, Find(content, At("List/Tabs/Next/Face")), 1);
    for (int i = 0; i < kRows; ++i) {
        const std::string row = At("List/Rows/Row") + std::to_string(i);
        Row& r = rows_[static_cast<size_t>(i)];
        r.root = Find(content, row);
        r.look = ScreenParts::LookOn(r.root.Get());
        r.mark = Find(content, row + "/Mark");
        r.label = TextAt(content, row + "/Label");
        ScreenParts::AddTarget(rowButtons_, Find(content, row + "/Face"), i);
        ScreenParts::AddTarget(rowButtons_, Find(content, row + "/Label"), i);
    }
    list_.BindArrows(Find(content, At("List/Up")), Find(content, At("List/Down")));
    // Scrolling can change which entry is selected, so the detail is redrawn as well. The false
    // keeps the redraw from setting the bar that triggered it.
    list_.BindScrollbar(Find(content, At("List/Scrollbar")), [this] {
        RefreshList(false);
        RefreshDetail();
    });
}

CollectionView::Place CollectionView::PlaceOf(CollectionTab t) const {
    // The current tab's position lives in list_; its slot in places_ may be out of date until
    // SetTab stores it.
    if (t == tab_) return {list_.CursorRow(), list_.Top()};
    return places_[static_cast<size_t>(t)];
}

// The pointer leads into one of the entry vectors, so it must not be kept across BuildLists, which
// clears and refills them.
const CollectionEntry* CollectionView::Selected() const {
    const std::vector<CollectionEntry>& entries = Entries(tab_);
    const int at = list_.Selected();
    return at >= 0 && at < static_cast<int>(entries.size()) ? &entries[static_cast<size_t>(at)] : nullptr;
}

void CollectionView::BuildLists(const SaveData& save, const GameDatabase& db) {
    conditionEntries_.clear();
    conditionsMet_ = 0;
    for (const UnlockCondition& c : db.unlockConditions.items) {
        const bool met = save.GetCollectionBit(c.id);
        conditionEntries_.push_back({c.id, met});
        conditionsMet_ += met ? 1 : 0;
    }
    itemEntries_.clear();
    itemsObtained_ = 0;
    // The size is taken before the loop drops anything. With five ids, one unknown and one gated,
    // the tab lists three rows while its caption counts out of five.
    lineupSize_ = static_cast<int>(save.DailyLineup.size());
    for (int32_t id : save.DailyLineup) {
        const ItemDefinition* item = db.items.Get(id);
        // An id the goal table does not know (older game data) is skipped; gated goals wait for their
        // feature, though the caption's total still counts them.
        if (!item || (item->needsFeature1 && !save.GetFeatureFlag(0))) continue;
        const bool met = save.GetNoticeBit(id);
        itemEntries_.push_back({id, met});
        itemsObtained_ += met ? 1 : 0;
    }
}

void CollectionView::Open() {
    // The view outlives a visit to the screen, so the cancel from last time has to be cleared or
    // the controller would leave again at once.
    decided = cancelled = false;
    places_[static_cast<size_t>(tab_)] = {list_.CursorRow(), list_.Top()};
    tab_ = CollectionTab::Conditions;
    const SaveData* save = GameServices::GetSaveData();
    const GameDatabase* db = GameManager::GetGameDatabase();
    // The lists are built before SetTab, which takes the row count from them. Without a save or
    // database the previous lists stay as they are.
    if (save && db) BuildLists(*save, *db);
    SetTab(CollectionTab::Conditions);
    captionButtons_.ResetAll();
    switchButtons_.ResetAll();
    rowButtons_.ResetAll();
    list_.ResetInput();
    list_.PlayArrowsIdle();
    SetText(heading_, GameManager::Localize(kHeadingKey));
}

void CollectionView::SetTab(CollectionTab t) {
    places_[static_cast<size_t>(tab_)] = {list_.CursorRow(), list_.Top()};
    tab_ = t;
    // The position is applied after SetCount, so that it is fitted to the new tab's length, and
    // both come before the repaints, which ask the list for its rows and selection.
    const Place& p = places_[static_cast<size_t>(t)];
    // The remembered place is brought inside the list as it is now, which may be shorter or empty.
    list_.SetCount(static_cast<int>(Entries(t).size()));
    list_.SetPosition(p.row, 0, p.top);
    RefreshList(true);
    RefreshDetail();
}

void CollectionView::EnableInput() {
    captionButtons_.SetShownAll(true);
    switchButtons_.SetShownAll(true);
    rowButtons_.SetShownAll(true);
    // All captions are enabled first and the current one is then switched off; in the other order
    // it would end up clickable.
    captionButtons_.SetEnabledAll(true);
    // Only the other tab's caption takes a click.
    captionButtons_.SetEnabled(static_cast<int>(tab_), false);
    switchButtons_.SetEnabledAll(true);
    rowButtons_.SetEnabledAll(true);
    list_.SetInputEnabled(true);
}

void CollectionView::DisableInput() {
    captionButtons_.SetEnabledAll(false);
    switchButtons_.SetEnabledAll(false);
    rowButtons_.SetEnabledAll(false);
    list_.SetInputEnabled(false);
}

std::string CollectionView::FormatConditionText(const std::string& key, int32_t target, int32_t stage,
                                                int32_t threshold) {
    return ConditionText::Format([](const std::string& k) { return GameManager::Localize(k); }, key, target,
                                 stage, threshold);
}

// The id is looked up in the table of the current tab, so the entry must come from that tab's
// list: the same number can mean a goal in one table and a condition in the other. An unknown id
// gives an empty name.
std::string CollectionView::EntryName(const CollectionEntry& e) const {
    const GameDatabase* db = GameManager::GetGameDatabase();
    if (!db) return {};
    if (tab_ == CollectionTab::Items) {
        const ItemDefinition* item = db->items.Get(e.id);
        return item ? GameManager::Localize(item->nameKey) : std::string();
    }
    const UnlockCondition* c = db->unlockConditions.Get(e.id);
    return c ? FormatConditionText(c->nameKey, c->target, c->stage, c->threshold) : std::string();
}

void CollectionView::RefreshList(bool updateScrollbar) {
    const std::vector<CollectionEntry>& entries = Entries(tab_);
    for (int i = 0; i < kRows; ++i) {
        Row& r = rows_[static_cast<size_t>(i)];
        const int at = list_.EntryAt(i);
        SetActive(r.root, at >= 0);
        // A negative index marks a row with no entry. The row is already hidden, and going on
        // would index the vector out of range.
        if (at < 0) continue;
        const CollectionEntry& e = entries[static_cast<size_t>(at)];
        SetActive(r.mark, e.collected);
        SetText(r.label, EntryName(e));
        // State index 2 is played on the cursor row and 1 on the others.
        if (AnimatedUiElement* look = r.look.Get())
            look->Play(CursorMenu::kStateNames[i == list_.CursorRow() ? 2 : 1], false);
    }
    if (updateScrollbar) list_.SyncScrollbar();
}

void CollectionView::RefreshDetail() {
    for (int t = 0; t < 2; ++t) {
        TabCaption& c = captions_[static_cast<size_t>(t)];
        const bool current = t == static_cast<int>(tab_);
        if (AnimatedUiElement* look = c.look.Get())
            look->Play(CursorMenu::kStateNames[current ? 3 : 1], false);
        // The caption counts come from BuildLists and cover both tabs, so the tab that is not
        // shown has its numbers too.
        const int done = t == 0 ? conditionsMet_ : itemsObtained_;
        const int total = t == 0 ? static_cast<int>(conditionEntries_.size()) : lineupSize_;
        std::string counter = GameManager::Localize(kCounterKey);
        // With 3 of 10 met, {0} becomes 3 and {1} becomes 10. The inserted digits hold no braces,
        // so the second pass cannot hit the result of the first.
        ReplaceAll(counter, "{0}", std::to_string(done));
        ReplaceAll(counter, "{1}", std::to_string(total));
        SetText(c.label, GameManager::Localize(kTabKeys[t]) + counter);
    }
    // Which caption takes clicks depends on tab_, so it is set again at each repaint. On the goals
    // tab, caption 0 is enabled and caption 1 is not.
    captionButtons_.SetEnabledAll(true);
    captionButtons_.SetEnabled(static_cast<int>(tab_), false);

    SetText(rewardLabel_, GameManager::Localize(kRewardKey));
    // All four reward boxes are hidden before the early returns and the switch, so a box from the
    // last selection cannot remain next to another kind of reward or an empty list.
    for (const auto* w : {&numberReward_, &iconReward_, &firstWordReward_, &secondWordReward_})
        SetActive(*w, false);
    const CollectionEntry* e = Selected();
    const GameDatabase* db = GameManager::GetGameDatabase();
    if (!e || !db) {
        // An empty list: nothing to describe.
        SetText(name_, GameManager::Localize(kEmptyKey));
        SetText(description_, "");
        if (eng::Text* t = rewardLabel_.Get()) t->Object().SetActive(false);
        return;
    }
    // Undoes the hiding done for an empty list, as when the player changes from an empty tab to a
    // filled one.
    if (eng::Text* t = rewardLabel_.Get()) t->Object().SetActive(true);
    SetText(name_, EntryName(*e));
    const auto points = [&](int32_t value) {
        SetActive(numberReward_, true);
        std::string text = GameManager::Localize(kPointsKey);
        // The clamp comes before the cast because a negative value would wrap: -5 would turn into
        // 4294967291 instead of 0.
        ReplaceAll(text, "{0}", MenuViewParts::FormatNumber(static_cast<uint32_t>(std::max(value, 0))));
        SetText(numberText_, text);
    };
    if (tab_ == CollectionTab::Items) {
        const ItemDefinition* item = db->items.Get(e->id);
        if (!item) return;
        std::string desc = GameManager::Localize(item->descriptionKey);
        ReplaceAll(desc, "{0}", std::to_string(item->threshold));
        SetText(description_, desc);
        points(item->rewardPoints);
        return;
    }
    const UnlockCondition* c = db->unlockConditions.Get(e->id);
    if (!c) return;
    SetText(description_, FormatConditionText(c->descriptionKey, c->target, c->stage, c->threshold));
    // The kind selects which box is shown and how rewardValue is read: as points, a card part id,
    // or a first or second word id. Other kinds leave every box hidden.
    switch (c->rewardKind) {
        case 1:
            points(c->rewardValue);
            break;
        case 2:
            SetActive(iconReward_, true);
            // A value of 0 stands for the default card part here, whereas for the word kinds below
            // it leaves the word blank under its caption.
            CardText::ShowIcon(iconImage_.Get(), c->rewardValue == 0 ? kDefaultCardPartId : c->rewardValue);
            break;
        case 3:
            SetActive(firstWordReward_, true);
            SetText(firstWordLabel_, GameManager::Localize(kFirstWordKey));
            SetText(firstWordText_,
                    c->rewardValue == 0 ? std::string() : CardText::FirstWord(c->rewardValue));
            break;
        case 4:
            SetActive(secondWordReward_, true);
            SetText(secondWordLabel_, GameManager::Localize(kSecondWordKey));
            SetText(secondWordText_,
                    c->rewardValue == 0 ? std::string() : CardText::SecondWord(c->rewardValue));
            break;
        default:
            break;
    }
}

// Each return gives false, so callers learn of a cancel from the flags. Cancelling does not end
// the call, and the rest of the frame's input is still handled.
bool CollectionView::Update(const PlayerInputState& in, bool backClicked) {
    if (in.IsPressed(in.CancelAction()) || in.IsPressed(CursorMenu::kRightMouseBit) || backClicked) {
        CursorMenu::Play(UiSound::Cancel);
        decided = cancelled = true;
    }
    if (const int clicked = rowButtons_.ClickedId(); clicked >= 0) {
        rowButtons_.ClearClicked();
        // A click on a row without an entry changes nothing, but it still uses up the frame: tab
        // and cursor input are skipped either way.
        if (list_.EntryAt(clicked) >= 0) {
            CursorMenu::Play(UiSound::Confirm);
            list_.Pick(clicked);
            RefreshList(true);
            RefreshDetail();
        }
        return false;
    }
    // Tabs: the shoulders (pressed or repeated) or the two switch buttons step; a caption picks.
    int step = 0;
    const int switched = switchButtons_.ClickedId();
    if (Seen(in, InputAction::LeftShoulder) || switched == 0) step = -1;
    // This test comes second, so stepping forward wins when both directions arrive in one frame.
    if (Seen(in, InputAction::RightShoulder) || switched == 1) step = 1;
    switchButtons_.ClearClicked();
    CollectionTab wanted = tab_;
    // Adding 2 keeps the left operand positive, since -1 % 2 is -1 in C++. From tab 0 a step of -1
    // gives (2 + 0 - 1) % 2 = 1, and from tab 1 a step of 1 gives 4 % 2 = 0, so both directions
    // wrap around.
    if (step != 0) wanted = static_cast<CollectionTab>((2 + static_cast<int>(tab_) + step) % 2);
    if (const int caption = captionButtons_.ClickedId(); caption >= 0 && step == 0)
        wanted = caption == 1 ? CollectionTab::Items : CollectionTab::Conditions;
    // The click is cleared even when a step overrode it, so it cannot switch the tab a frame
    // later.
    captionButtons_.ClearClicked();
    if (wanted != tab_) {
        CursorMenu::Play(UiSound::Cursor);
        SetTab(wanted);
    }
    // This runs after the tab switch, so a vertical step in the same frame moves the cursor in the
    // new tab's list. When Move reports no change, there is neither sound nor repaint.
    if (const int d = list_.VerticalStep(in); d != 0 && list_.Move(0, d)) {
        list_.ReleaseScrollbar();
        CursorMenu::Play(UiSound::Cursor);
        RefreshList(true);
        RefreshDetail();
    }
    return false;
}

// Called every frame by the controller, including during the fade-out, so the view keeps asking to
// be shown until the scene changes.
void CollectionView::RequestShow() {
    handle_.RequestShow();
    list_.RequestArrows();
}

// Carries out what RequestShow asked for; the interface calls it through the view set, not through
// the controller.
void CollectionView::ApplyVisibility() {
    handle_.Apply();
    list_.ApplyArrows();
}

}  // namespace jiffy
