/*
 * Binds the main menu's seven items to the interface, moves a cursor over their grid and records
 * what the player decides. Update handles a frame's input: Confirm comes first, and Navigate asks
 * Walk for the next cell. Both call RefreshCells after moving the cursor, which replays the look
 * of the whole grid through PlayItemState. Feature locks are read anew from GameServices for each
 * of these steps instead of being stored. Items missing from the interface leave empty handles,
 * which the later calls skip.
 */
#include "ui/screens/MainMenuGridView.h"

#include "core/app/GameManager.h"
#include "core/app/GameObjectUtil.h"
#include "core/app/GameServices.h"
#include "core/audio/SoundNames.h"
#include "core/flow/SceneContentLoader.h"
#include "core/input/PlayerInputState.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "ui/framework/AnimatedUiElement.h"
#include "ui/framework/MenuButtonTarget.h"
#include "ui/framework/TickerView.h"
#include "ui/framework/UiViewRoot.h"
#include "ui/screens/PopBurst.h"
#include "ui/screens/ScreenParts.h"

namespace jiffy {
namespace {

// The look of each item state, as the kit widget's state names.
constexpr const char* kStateNames[4] = {"Normal", "Cursor", "Decided", "Disabled"};

}  // namespace

// A grid cell rather than an item, and static, so the position outlives any one view and a new
// view starts where the last one stood.
glm::ivec2 MainMenuGridView::cursor{0, 0};

// Indexed by the item's number, like the two key tables below, so the three must keep the same
// order. These names are also the last part of the path BindItem looks up.
const std::array<const char*, kMainMenuItemCount> MainMenuGridView::kItemNames = {
    "Worlds", "Runs", "PlayerCard", "DailyDraw", "Records", "Collection", "Options"};
const std::array<const char*, kMainMenuItemCount> MainMenuGridView::kTitleKeys = {
    "menu.item.worlds",  "menu.item.runs",       "menu.item.card",   "menu.item.draw",
    "menu.item.records", "menu.item.collection", "menu.item.options"};
const std::array<const char*, kMainMenuItemCount> MainMenuGridView::kHintKeys = {
    "menu.hint.worlds",  "menu.hint.runs",       "menu.hint.card",   "menu.hint.draw",
    "menu.hint.records", "menu.hint.collection", "menu.hint.options"};

MainMenuGridView::MainMenuGridView(const SceneContentLoader& content) {
    eng::GameObject* root = content.FindByPath(kRootPath);
    if (!root) eng::Log::Error("MainMenuGridView: the interface has no {}", kRootPath);
    handle_ = VisibilityHandle(root);
    if (eng::GameObject* t = content.FindByPath(kNoticeTemplatePath)) {
        noticeTemplate_ = t;
        // The template itself stays hidden; SpawnUnlockNotice shows copies of it.
        t->SetActive(false);
    } else {
        eng::Log::Error("MainMenuGridView: the interface has no {}", kNoticeTemplatePath);
    }
    for (int i = 0; i < kMainMenuItemCount; ++i) BindItem(content, i);
}

// Collects the handles of one item. A missing item is logged and left unbound, while a missing
// part just leaves its own handle empty.
void MainMenuGridView::BindItem(const SceneContentLoader& content, int item) {
    const std::string path = std::string(kRootPath) + "/Grid/" + kItemNames[item];
    eng::GameObject* o = content.FindByPath(path);
    if (!o) {
        eng::Log::Error("MainMenuGridView: the interface has no {}", path);
        return;
    }
    auto* element = o->GetComponent<AnimatedUiElement>();
    if (!element) element = &o->AddComponent<AnimatedUiElement>();
    element->BindOwnParts();
    items_[item] = element;
    anchors_[item] = o->GetComponent<eng::RectTransform>();
    // The painted face and the title are what the pointer hits.
    for (const char* part : {"Face", "Label"}) {
        eng::GameObject* p = o->FindChild(part);
        if (!p) continue;
        auto* target = p->GetComponent<MenuButtonTarget>();
        if (!target) target = &p->AddComponent<MenuButtonTarget>();
        // Face and label carry the same id, so a click on either reports the same item.
        target->id = item;
        buttons_.Add(target);
    }
    if (eng::GameObject* t = o->FindChild("Label")) titles_[item] = t->GetComponent<eng::Text>();
    if (eng::GameObject* t = o->FindChild("LabelShadow")) shadows_[item] = t->GetComponent<eng::Text>();
    if (eng::GameObject* c = o->FindChild("Prompt/Caption")) captions_[item] = c->GetComponent<eng::Text>();
    if (eng::GameObject* p = o->FindChild("Prompt")) prompts_[item] = p;
    if (eng::GameObject* l = o->FindChild("Lock")) locks_[item] = l;
}

// Features are numbered from 1 and stored from 0, so f[2] holds feature 3.
std::array<bool, 4> MainMenuGridView::Features() {
    std::array<bool, 4> f{};
    for (int i = 0; i < 4; ++i) f[i] = GameServices::IsFeatureUnlocked(i + 1);
    return f;
}

// Items 1 to 4 each depend on the feature of the same number: item 3, the daily draw, reads
// features[2]. The others can't be locked.
bool MainMenuGridView::IsLocked(MainMenuItem item, const std::array<bool, 4>& features) {
    const int i = static_cast<int>(item);
    return i >= 1 && i <= 4 && !features[i - 1];
}

// Null when the item's object wasn't found at binding.
eng::GameObject* MainMenuGridView::ItemObject(MainMenuItem item) const {
    AnimatedUiElement* e = items_[static_cast<int>(item)].Get();
    return e ? &e->Object() : nullptr;
}

void MainMenuGridView::Open() {
    decided = cancelled = false;
    // Everything is put to Normal at once first, so that RefreshCells starts the cursor and lock
    // looks from a known state.
    for (int i = 0; i < kMainMenuItemCount; ++i)
        PlayItemState(MainMenuItem(i), MainMenuItemState::Normal, true);
    RefreshCells();
    UpdateTicker(true);
    buttons_.ResetAll();
    for (int i = 0; i < kMainMenuItemCount; ++i) SetItemTexts(i);
}

void MainMenuGridView::Show() {
    handle_.RequestShow();
}

void MainMenuGridView::SetItemTexts(int item) {
    if (eng::Text* t = titles_[item].Get()) t->SetText(GameManager::Localize(kTitleKeys[item]));
    if (eng::Text* t = shadows_[item].Get()) t->SetText(GameManager::Localize(kTitleKeys[item]));
    if (eng::Text* c = captions_[item].Get()) c->SetText(GameManager::Localize(kCaptionKey));
}

// Lock and prompt follow from the state alone, so a locked item that is given the Cursor state
// shows the prompt and no lock. The active flags are written only when they change.
void MainMenuGridView::PlayItemState(MainMenuItem item, MainMenuItemState state, bool atOnce) {
    const int i = static_cast<int>(item);
    if (AnimatedUiElement* e = items_[i].Get()) e->Play(kStateNames[static_cast<int>(state)], atOnce);
    if (eng::GameObject* l = locks_[i].Get()) {
        const bool locked = state == MainMenuItemState::Locked;
        if (l->ActiveSelf() != locked) l->SetActive(locked);
    }
    // The confirm glyph and its caption show on the item under the cursor.
    if (eng::GameObject* p = prompts_[i].Get()) {
        const bool prompt = state == MainMenuItemState::Cursor || state == MainMenuItemState::Decided;
        if (p->ActiveSelf() != prompt) p->SetActive(prompt);
    }
}

void MainMenuGridView::RefreshCells() {
    const std::array<bool, 4> features = Features();
    for (int i = 0; i < kMainMenuItemCount; ++i) {
        const MainMenuItem item = MainMenuItem(i);
        MainMenuItemState state = MainMenuItemState::Normal;
        // The cursor is tested before the lock, so the selected item gets the Cursor look either
        // way.
        if (item == SelectedItem())
            state = MainMenuItemState::Cursor;
        else if (IsLocked(item, features))
            state = MainMenuItemState::Locked;
        PlayItemState(item, state, false);
    }
}

// Enabling everything first lifts the block a confirmed choice leaves behind; the items of locked
// features are then taken out again.
void MainMenuGridView::RefreshLockStates() {
    buttons_.SetEnabledAll(true);
    const std::array<bool, 4> features = Features();
    for (int i = 1; i <= 4; ++i) buttons_.SetEnabled(i, features[i - 1]);
}

void MainMenuGridView::UpdateTicker(bool force) {
    if (TickerView* t = ScreenParts::Ticker())
        t->SetMessage(kHintKeys[static_cast<int>(SelectedItem())], force);
}

// Finds the cell one step away in a direction, passing over locked items and further cells of the
// item just left. It leaves the cursor alone; Navigate stores the result.
MainMenuGridView::Step MainMenuGridView::Walk(glm::ivec2 from, int dx, int dy,
                                              const std::array<bool, 4>& features) {
    Step result{from, false};
    // A diagonal counts as a vertical move.
    if (dy != 0) dx = 0;
    if (dx == 0 && dy == 0) return result;
    const int h = kHeight;
    const int w = features[3] ? kWidth : 2;  // while the last column's item is locked, moves wrap in two
    const MainMenuItem startItem = ItemAt(from);
    glm::ivec2 c = from;
    // Nine cells at most: a walk that finds nothing to stop on ends where it began.
    for (int guard = 0; guard < kWidth * kHeight; ++guard) {
        const MainMenuItem previous = ItemAt(c);
        // Adding w or h keeps the remainder from going negative: with three columns, left from x =
        // 0 gives (0 - 1 + 3) % 3 = 2.
        c = {(c.x + dx + w) % w, (c.y + dy + h) % h};
        if (c == from) break;
        const MainMenuItem item = ItemAt(c);
        // An item may fill several neighbouring cells; skipping repeats makes it a single stop, so
        // one press leaves it.
        if (IsLocked(item, features) || item == previous) continue;
        // A walk can pass a locked item and come back to another cell of the starting item; the
        // cursor then moves silently.
        result.sounds = item != startItem;
        result.cell = c;
        return result;
    }
    result.cell = from;
    return result;
}

void MainMenuGridView::Navigate(const PlayerInputState& in) {
    // Repeats count like presses, so a held direction keeps walking. Two bits feed each direction,
    // and if opposite ones are on, the later test wins and the step is +1.
    auto on = [&](int bit) { return in.IsPressed(bit) || in.IsRepeated(bit); };
    int dy = 0, dx = 0;
    if (on(0) || on(8)) dy = -1;
    if (on(1) || on(9)) dy = 1;
    if (on(2) || on(10)) dx = -1;
    if (on(3) || on(11)) dx = 1;
    if (dx == 0 && dy == 0) return;
    const Step step = Walk(cursor, dx, dy, Features());
    cursor = step.cell;
    if (step.sounds) GameManager::PlayCursorSound();
    RefreshCells();
    UpdateTicker(false);
}

// Decides on the selected item by confirm button, start or click, and returns true only if that
// item is ready. A refusal leaves the buttons enabled and lets Update carry on with the frame.
bool MainMenuGridView::Confirm(const PlayerInputState& in) {
    const int clicked = buttons_.ClickedId();
    if (!in.IsPressed(GameManager::GetConfirmButton()) && !in.IsPressed(kStartBit) && clicked < 0)
        return false;
    // A click outranks the cursor, even when confirm is pressed in the same frame, so the cursor
    // moves before the item is tested.
    if (clicked >= 0 && clicked < kMainMenuItemCount) cursor = HomeCellOf(MainMenuItem(clicked));
    if (!ready_[static_cast<int>(SelectedItem())]) {
        // The click is used up here as well, so that the refusal isn't repeated for it in the next
        // frame.
        buttons_.ClearClicked();
        RefreshCells();
        GameManager::PlaySfx(sound::kUiRefuse);
        if (TickerView* t = ScreenParts::Ticker()) t->SetMessage(kNotReadyKey, true);
        return false;
    }
    // Blocks further clicks once the choice is made; RefreshLockStates enables the buttons again.
    buttons_.SetEnabledAll(false);
    buttons_.ClearClicked();
    RefreshCells();
    // Has to follow RefreshCells, which would put the selected item back to the Cursor look.
    PlayItemState(SelectedItem(), MainMenuItemState::Decided, true);
    GameManager::PlayConfirmSound();
    decided = true;
    UpdateTicker(false);
    return true;
}

bool MainMenuGridView::Update(const PlayerInputState& in, bool backClicked) {
    // A successful confirm ends the frame here, so a cancel or direction pressed with it can't
    // alter the choice.
    if (Confirm(in)) return true;
    if (in.IsPressed(GameManager::GetCancelButton()) || in.IsPressed(kRightMouseBit) || backClicked) {
        GameManager::PlayCancelSound();
        decided = cancelled = true;
    }
    Navigate(in);
    return false;
}

// Places a copy of the notice template at an item's position and returns it, or null without a
// template or copy. The view keeps no reference to it, so the caller has to track the notice.
eng::GameObject* MainMenuGridView::SpawnUnlockNotice(MainMenuItem item) {
    eng::GameObject* original = noticeTemplate_.Get();
    if (!original) return nullptr;
    eng::GameObject* notice = GameObjectUtil::Spawn(original, original->Parent());
    if (!notice) return nullptr;
    if (!notice->GetComponent<PopBurst>()) notice->AddComponent<PopBurst>();
    // The template was deactivated at binding, so the copy is switched on explicitly, once its
    // PopBurst is in place.
    notice->SetActive(true);
    auto* rect = notice->GetComponent<eng::RectTransform>();
    eng::RectTransform* anchor = anchors_[static_cast<int>(item)].Get();
    if (rect && anchor) rect->anchoredPosition = anchor->anchoredPosition;
    return notice;
}

}  // namespace jiffy
