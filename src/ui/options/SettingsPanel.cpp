/*
 * Shows the three display settings as rows and edits them. The values live in the settings record
 * and the panel keeps only the cursor, so RefreshRows can rebuild the shown texts from the record
 * at any time. Update turns clicks and buttons into a row move or a step of -1 or 1, ChangeRow
 * writes the step to the record, and the rows are redrawn. ApplyVisibility runs apart from input
 * and times the pressed arrows. Open has to come before a new round of input, as it clears the two
 * flags that Update only sets.
 */
#include "ui/options/SettingsPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/app/AppRoot.h"
#include "core/app/GameManager.h"
#include "core/input/PlayerInputState.h"
#include "engine/canvas/Text.h"
#include "engine/platform/Window.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "save/data/AudioSettingsData.h"
#include "ui/framework/AnimatedUiElement.h"
#include "ui/framework/CursorMenu.h"
#include "ui/framework/ViewParts.h"

namespace jiffy {
namespace {

constexpr const char* kView = "SettingsPanel";
constexpr const char* kArrowStates[2] = {"Normal", "Decided"};  // idle, pressed
constexpr int kWheelUp = 29, kWheelDown = 30;

// Two input bits serve each direction, and a held button counts again on each repeat, not just on
// the first press.
bool Held(const PlayerInputState& in, int a, int b) {
    return in.IsPressed(a) || in.IsRepeated(a) || in.IsPressed(b) || in.IsRepeated(b);
}

// Null until the GameManager exists. The getters below then give 0, 0 and false, and the setters
// do nothing.
AudioSettingsData* Settings() {
    return GameManager::Exists() ? &GameManager::Instance()->GetSettingsData() : nullptr;
}

// Reuses the object's element or adds one, so the content need not carry it. A missing object
// gives null, which the row stores and tests before playing a state.
AnimatedUiElement* ElementOn(eng::GameObject* o) {
    if (!o) return nullptr;
    auto* e = o->GetComponent<AnimatedUiElement>();
    if (!e) e = &o->AddComponent<AnimatedUiElement>();
    e->BindOwnParts();
    return e;
}

// A size the window's display offers exactly, no larger than the display.
bool DisplayOffers(int index) {
    if (!GameManager::Exists()) return true;
    auto* window = GameManager::Instance()->GetWorld().Service<eng::Window>();
    if (!window) return true;
    const std::vector<glm::ivec2> modes = window->DisplayModes();
    if (modes.empty()) return true;  // nothing known of the display: every entry may be tried
    // index must be a valid entry of Resolutions, as it goes straight into the table.
    auto [w, h] = GameManager::Resolutions[static_cast<size_t>(index)];
    const glm::ivec2 size{static_cast<int>(w), static_cast<int>(h)};
    return std::find(modes.begin(), modes.end(), size) != modes.end();
}

}  // namespace

SettingsRowView::SettingsRowView(eng::GameObject* holder, int row) {
    const std::string path = PathFor(row);
    root = viewparts::Find(holder, kView, path);
    eng::GameObject* r = root.Get();
    // Without its root the row keeps empty handles. The methods of this class test a handle before
    // playing on it, so such a row stays inert.
    if (!r) return;
    body = ElementOn(r);
    bodyA = r->FindChild("Face");
    bodyB = r->FindChild("Label");
    label = viewparts::FindText(r, kView, "Label");
    value = viewparts::FindText(r, kView, "Value");
    const char* sides[2] = {"Left", "Right"};
    for (int s = 0; s < 2; ++s) {
        eng::GameObject* a = viewparts::Find(r, kView, sides[s]);
        arrows[static_cast<size_t>(s)] = ElementOn(a);
        arrowFaces[static_cast<size_t>(s)] = a ? a->FindChild("Face") : nullptr;
    }
}

// State 1 starts the countdown that Tick runs down, and state 0 clears it. The state also indexes
// kArrowStates, so no other value is allowed. A second press restarts the full time.
void SettingsRowView::PlayArrow(ArrowSide side, int state) {
    const auto s = static_cast<size_t>(side);
    if (AnimatedUiElement* a = arrows[s].Get()) a->Play(kArrowStates[state], true);
    pressed_[s] = state == 1 ? kPressSeconds : 0;
}

void SettingsRowView::Tick(float dt) {
    for (int s = 0; s < 2; ++s) {
        float& t = pressed_[static_cast<size_t>(s)];
        if (t <= 0) continue;
        t -= dt;
        // At 0.18 seconds and 60 frames a second, the eleventh tick takes the timer below zero and
        // returns the arrow to idle. That call stores 0, so later ticks skip the arrow.
        if (t <= 0) PlayArrow(static_cast<ArrowSide>(s), 0);
    }
}

void SettingsRowView::SetSelected(bool selected) {
    if (AnimatedUiElement* b = body.Get()) b->Play(selected ? "Cursor" : "Normal", false);
}

SettingsPanel::SettingsPanel(eng::GameObject* holder) {
    handle_ = VisibilityHandle(viewparts::Find(holder, kView, "Display"));
    title_ = viewparts::FindText(holder, kView, "Display/Panel/Header/Label");
    for (int i = 0; i < kRowCount; ++i) {
        rows_[static_cast<size_t>(i)] = std::make_unique<SettingsRowView>(holder, i);
        SettingsRowView& r = *rows_[static_cast<size_t>(i)];
        // Face and label register under the same row number, so a click on either yields the row,
        // in the same numbering as cursor. The arrows use the row number too; their group tells
        // the side.
        for (eng::GameObject* part : {r.bodyA.Get(), r.bodyB.Get()})
            if (MenuButtonTarget* t = viewparts::TargetOn(part, i)) bodyButtons_.Add(t);
        if (MenuButtonTarget* t = viewparts::TargetOn(r.arrowFaces[0].Get(), i)) leftButtons_.Add(t);
        if (MenuButtonTarget* t = viewparts::TargetOn(r.arrowFaces[1].Get(), i)) rightButtons_.Add(t);
    }
}

int SettingsPanel::GetWindowMode() {
    AudioSettingsData* s = Settings();
    return s ? s->WindowMode() : 0;
}
void SettingsPanel::SetWindowMode(int mode) {
    if (AudioSettingsData* s = Settings()) s->SetWindowMode(mode);
}
int SettingsPanel::GetResolutionIndex() {
    AudioSettingsData* s = Settings();
    return s ? s->ResolutionIndex() : 0;
}
void SettingsPanel::SetResolutionIndex(int index) {
    if (AudioSettingsData* s = Settings()) s->SetResolutionIndex(index);
}
bool SettingsPanel::GetVsync() {
    AudioSettingsData* s = Settings();
    return s && s->VSync();
}
void SettingsPanel::SetVsync(bool on) {
    if (AudioSettingsData* s = Settings()) s->SetVSync(on);
}

std::function<bool(int)>& SettingsPanel::ResolutionFilter() {
    // One function shared by the whole program and returned by reference, so assigning to it
    // replaces the test for later resolution steps.
    static std::function<bool(int)> filter = DisplayOffers;
    return filter;
}

// Expects a step of -1 or 1. From 0 down, -1 is raised to 1; from 1 up, 2 wraps to 0; from 2 both
// directions give 1, as 3 % 2 and 1 % 2.
int SettingsPanel::SteppedWindowMode(int mode, int d) {
    int m = mode + d;
    if (m < 0) m += 2;
    return m % 2;
}

void SettingsPanel::Open() {
    decided = cancelled = false;
    cursor = 0;
    ResetRows();
    viewparts::SetText(title_.Get(), GameManager::Localize(kTitleKey));
    for (int i = 0; i < kRowCount; ++i) {
        SettingsRowView& r = *rows_[static_cast<size_t>(i)];
        viewparts::SetText(r.label.Get(), GameManager::Localize(kRowKeys[i]));
        // Has to come before the RefreshRows below, which plays Cursor or Normal on the same
        // element.
        if (AnimatedUiElement* b = r.body.Get()) b->Play("Reset", true);
        r.PlayArrow(ArrowSide::Left, 0);
        r.PlayArrow(ArrowSide::Right, 0);
    }
    RefreshRows(0);
}

void SettingsPanel::ResetRows() {
    bodyButtons_.ResetAll();
    leftButtons_.ResetAll();
    rightButtons_.ResetAll();
}

void SettingsPanel::EnableInput() {
    bodyButtons_.SetEnabledAll(true);
    leftButtons_.SetEnabledAll(true);
    rightButtons_.SetEnabledAll(true);
}

void SettingsPanel::DisableInput() {
    bodyButtons_.SetEnabledAll(false);
    leftButtons_.SetEnabledAll(false);
    rightButtons_.SetEnabledAll(false);
}

void SettingsPanel::ApplyVisibility(float dt) {
    handle_.Apply();
    // Hidden rows are neither redrawn nor timed, so an arrow pressed just before hiding keeps its
    // remaining time until the panel shows again or Open clears it.
    if (!handle_.Applied()) return;
    RefreshRows(cursor);
    for (auto& r : rows_) r->Tick(dt);
}

void SettingsPanel::RefreshRows(int selected) {
    for (int i = 0; i < kRowCount; ++i) {
        SettingsRowView& r = *rows_[static_cast<size_t>(i)];
        std::string v;
        if (i == 0) {
            const int m = GetWindowMode();
            v = m == 0               ? GameManager::Localize(kWindowedKey)
                : (m == 1 || m == 2) ? GameManager::Localize(kBorderlessKey)
                                     : std::string();
        } else if (i == 1) {
            // A negative index turns into a huge unsigned value (-1 gives 4294967295), so the
            // single comparison below rejects both ends and the value stays blank.
            const auto index = static_cast<unsigned>(GetResolutionIndex());
            if (index < GameManager::kResolutionCount) {
                auto [w, h] = GameManager::Resolutions[index];
                try {
                    // The format text is localized and parsed at run time, so a malformed one
                    // throws. The fallback then gives, for example, 1920 x 1080.
                    v = fmt::format(fmt::runtime(GameManager::Localize(kSizeFormatKey)), static_cast<int>(w),
                                    static_cast<int>(h));
                } catch (const fmt::format_error&) {
                    v = fmt::format("{} x {}", static_cast<int>(w), static_cast<int>(h));
                }
            }
        } else {
            v = GameManager::Localize(GetVsync() ? kOnKey : kOffKey);
        }
        viewparts::SetText(r.value.Get(), v);
        r.SetSelected(i == selected);
    }
}

bool SettingsPanel::SelectRowByPointer() {
    AnimatedButtonGroup* groups[3] = {&bodyButtons_, &leftButtons_, &rightButtons_};
    for (AnimatedButtonGroup* g : groups) {
        const int id = g->ClickedId();
        if (id < 0) continue;
        // The clicks are left in place here, because ChangeValue still has to read an arrow click
        // on the selected row.
        if (id == cursor || id >= kRowCount) return false;  // the selected row's arrows change its value
        cursor = id;
        RefreshRows(cursor);
        GameManager::PlayCursorSound();
        // With the cursor on 0, a click on row 2's right arrow only moves the cursor to 2.
        // Clearing all three groups keeps that same click from also stepping the value in a later
        // Update.
        for (AnimatedButtonGroup* c : groups) c->ClearClicked();
        return true;
    }
    return false;
}

void SettingsPanel::ReadDirections(const PlayerInputState& in, int& valueDelta, int& rowDelta) const {
    rowDelta = 0;
    if (Held(in, 0, 8) || in.IsPressed(kWheelUp)) rowDelta = -1;
    if (Held(in, 1, 9) || in.IsPressed(kWheelDown)) rowDelta = 1;
    valueDelta = 0;
    // Row movement wins: when both axes are held, only the row moves.
    if (rowDelta != 0) return;
    if (Held(in, 2, 10)) valueDelta = -1;
    if (Held(in, 3, 11)) valueDelta = 1;
}

void SettingsPanel::ChangeRow(int row, int d) {
    switch (row) {
        case 0:
            SetWindowMode(SteppedWindowMode(GetWindowMode(), d));
            if (AppRoot::Exists()) AppRoot::Instance()->ForceDisplayApply = true;
            break;
        case 1:
            SetResolutionIndex(
                GameManager::NextSupportedResolution(GetResolutionIndex(), d, ResolutionFilter()));
            if (AppRoot::Exists()) AppRoot::Instance()->ForceDisplayApply = true;
            break;
        default:
            // With two values the direction has no effect: either step flips the setting. The new
            // value is stored first, because the next line reads it back to apply it.
            SetVsync(!GetVsync());
            GameManager::ApplyVSyncSetting(GetVsync());
            break;
    }
}

void SettingsPanel::ChangeValue(const PlayerInputState& in) {
    int d = 0, rowDelta = 0;
    ReadDirections(in, d, rowDelta);
    SettingsRowView& r = *rows_[static_cast<size_t>(cursor)];
    // An arrow click overrides the step read from the buttons and, since d is tested first below,
    // also beats a row move in the same frame.
    if (leftButtons_.ClickedId() == cursor) {
        d = -1;
        r.PlayArrow(ArrowSide::Left, 1);
    }
    if (rightButtons_.ClickedId() == cursor) {
        d = 1;
        r.PlayArrow(ArrowSide::Right, 1);
    }
    // Cleared once read, so one click makes one step.
    leftButtons_.ClearClicked();
    rightButtons_.ClearClicked();
    if (d != 0) {
        ChangeRow(cursor, d);
        RefreshRows(cursor);
    } else if (rowDelta != 0) {
        // Adding kRowCount keeps the remainder from going negative: up from row 0 is (3 + 0 - 1) %
        // 3 = 2, and down from row 2 is 6 % 3 = 0.
        cursor = (kRowCount + cursor + rowDelta) % kRowCount;
        GameManager::PlayCursorSound();
        RefreshRows(cursor);
    }
}

bool SettingsPanel::Update(const PlayerInputState& in, bool backClicked) {
    // A click that picks another row uses up the frame: cancel and value input are not looked at.
    if (SelectRowByPointer()) return true;
    if (in.IsPressed(GameManager::GetCancelButton()) || in.IsPressed(CursorMenu::kRightMouseBit) ||
        backClicked) {
        GameManager::PlayCancelSound();
        decided = cancelled = true;
    }
    ChangeValue(in);
    return false;
}

}  // namespace jiffy
