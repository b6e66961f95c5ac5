/*
 * Binds the popup's parts once and reuses them for every message, question and reward. Open sets
 * up the buttons, frames and reward for a mode, SetBody fills the text, and PlayPanelState starts
 * the opening or closing that Step then animates. TryConfirm is polled for the answer and moves
 * the cursor through Navigate while a question is unanswered. mode_ and choice_ carry the state
 * between these calls, so Open has to come before PlayPanelState and TryConfirm.
 */
#include "ui/messages/PopupMessageView.h"

#include <algorithm>
#include <cmath>

#include "core/app/GameManager.h"
#include "core/data/CardPartTable.h"
#include "core/data/GameDatabase.h"
#include "core/flow/SceneContentLoader.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "stages/actors/AnimationQueue.h"

namespace jiffy {
namespace {

// Two input bits per direction; either one moves the cursor.
constexpr int kUpBits[2] = {0, 8};
constexpr int kDownBits[2] = {1, 9};
// The text getters return references, so they need a string that outlives the call when a part is
// missing.
const std::string kEmpty;

// Reuses a target that is already on the object and gives it the new id, so an object never
// collects a second one from here.
MenuButtonTarget* TargetOn(eng::GameObject* o, int id) {
    if (!o) return nullptr;
    MenuButtonTarget* t = o->GetComponent<MenuButtonTarget>();
    if (!t) t = &o->AddComponent<MenuButtonTarget>();
    t->id = id;
    return t;
}

// Held keys count too, through the input's repeat, so the cursor keeps moving while a direction is
// held.
bool PressedOrRepeated(const PlayerInputState& in, const int (&bits)[2]) {
    for (int b : bits)
        if (in.IsPressed(b) || in.IsRepeated(b)) return true;
    return false;
}

}  // namespace

// Missing parts leave their handles empty, and the other methods test each handle before use, so
// an incomplete interface loses those parts and the rest still works.
PopupMessageView::PopupMessageView(const SceneContentLoader& content) {
    eng::GameObject* root = content.FindByPath(kPath);
    if (!root) eng::Log::Error("PopupMessageView: the interface has no {}", kPath);
    // Building the handle hides the popup at once; it appears when a window requests it.
    root_ = VisibilityHandle(root);
    panel_ = content.FindByPath(kPanelPath);
    if (eng::GameObject* p = panel_.Get()) group_ = p->GetComponent<eng::CanvasGroup>();
    if (eng::GameObject* b = content.FindByPath(kBodyPath)) body_ = b->GetComponent<eng::Text>();
    plainFrame_ = content.FindByPath(kPlainFramePath);
    unlockFrame_ = content.FindByPath(kUnlockFramePath);
    if (eng::GameObject* f = unlockFrame_.Get()) {
        AnimationQueue* q = f->GetComponent<AnimationQueue>();
        if (!q) q = &f->AddComponent<AnimationQueue>();
        q->ignorePause = true;  // a popup over the pause menu still opens
        panelQueueB_ = q;
    }
    if (eng::GameObject* b = content.FindByPath(kUnlockBodyPath)) unlockBody_ = b->GetComponent<eng::Text>();
    if (!plainFrame_ || !unlockFrame_ || !unlockBody_)
        eng::Log::Error("PopupMessageView: the interface lacks the plain or the unlock frame of {}",
                        kPanelPath);
    for (int i = 0; i < kButtonCount; ++i) {
        eng::GameObject* b = content.FindByPath(kButtonPaths[i]);
        buttonObjects_[i] = b;
        if (!b) {
            eng::Log::Error("PopupMessageView: the interface has no {}", kButtonPaths[i]);
            continue;
        }
        focus_[i] = b->FindChild("Focus");
        if (eng::GameObject* l = b->FindChild("Label")) labels_[i] = l->GetComponent<eng::Text>();
        // The button's index is its click id, so TryConfirm can store a clicked id directly as the
        // choice.
        buttons_.Add(TargetOn(b, i));
    }
    // The backdrop has an id of its own, which lets the caller tell a click beside the buttons
    // from an answer.
    buttons_.Add(TargetOn(content.FindByPath(kBackdropPath), kBackdropId));
    reward_ = content.FindByPath(kRewardPath);
    if (eng::GameObject* r = reward_.Get()) {
        rewardIcon_ = r->FindChild("Icon");
        rewardWord_ = r->FindChild("Word");
        if (eng::GameObject* w = rewardWord_.Get())
            if (eng::GameObject* t = w->FindChild("Text")) rewardWordText_ = t->GetComponent<eng::Text>();
    }
}

// Mode 2 shows the icon, mode 3 the first word and mode 4 the second. Outside the unlock modes the
// whole reward is switched off and its parts are left as they were.
void PopupMessageView::ShowReward(int mode, int value) {
    eng::GameObject* reward = reward_.Get();
    if (!reward) return;
    const bool shown = IsUnlockMode(mode);
    reward->SetActive(shown);
    if (!shown) return;
    // Value 0 looks up part 1, so the icon has a picture to show; the word is left blank for it
    // further down.
    const int32_t id = value == 0 ? 1 : value;
    if (eng::GameObject* icon = rewardIcon_.Get()) {
        icon->SetActive(mode == 2);
        const GameDatabase* db = GameManager::GetGameDatabase();
        const SpriteEntry* e =
            db ? db->uiConfig.GetSpriteTableC().Get(CardPartTable::IconSpriteName(id)) : nullptr;
        // Without a table entry for the part the icon keeps its earlier sprite.
        if (auto* image = icon->GetComponent<eng::Image>(); image && e) image->sprite = e->sprite;
    }
    if (eng::GameObject* word = rewardWord_.Get()) word->SetActive(mode != 2);
    if (eng::Text* t = rewardWordText_.Get()) {
        const std::string key =
            mode == 3 ? CardPartTable::FirstWordKey(id) : CardPartTable::SecondWordKey(id);
        // The text is cleared in icon mode and for value 0, so no word from an earlier reward
        // remains.
        t->SetText(mode == 2 || value == 0 ? std::string() : GameManager::Localize(key));
    }
}

void PopupMessageView::Open(int mode, int value) {
    mode_ = mode;
    // A question starts on its second answer, so confirming at once gives 1. Other modes have a
    // single button, index 2, and start on it.
    choice_ = mode == 1 ? 1 : 2;
    for (int i = 0; i < kButtonCount; ++i) {
        std::string label;
        // Every single-button window (plain or a reward) is closed by a button that says so.
        if (mode != 1 && i == 2) label = GameManager::Localize(kSingleKey);
        if (mode == 1 && i == 0) label = GameManager::Localize(kFirstChoiceKey);
        if (mode == 1 && i == 1) label = GameManager::Localize(kSecondChoiceKey);
        // Buttons the mode does not use get an empty label, which also clears the one from the
        // previous popup.
        if (eng::Text* t = labels_[i].Get()) t->SetText(label);
        const bool visible = mode == 1 ? i < 2 : i == 2;
        if (eng::GameObject* b = buttonObjects_[i].Get()) b->SetActive(visible);
    }
    const bool unlock = IsUnlockMode(mode);
    if (eng::GameObject* f = plainFrame_.Get()) f->SetActive(!unlock);
    if (eng::GameObject* f = unlockFrame_.Get()) f->SetActive(unlock);
    if (eng::Text* t = body_.Get()) t->Object().SetActive(!unlock);
    ShowChoiceParts(choice_);
    buttons_.SetShownAll(true);
    // Needed on every opening, because TryConfirm disables the buttons once an answer is given.
    buttons_.SetEnabledAll(true);
    ShowReward(mode, value);
}

// Takes the mode as an argument instead of reading mode_, since a window can set its text before
// Open has stored the new mode. Open does not touch the body text, so a text set earlier survives
// it.
void PopupMessageView::SetBody(int mode, const std::string& text) {
    if (eng::Text* t = (IsUnlockMode(mode) ? unlockBody_ : body_).Get()) t->SetText(text);
}

// Returns true in the frame the popup is answered, by the confirm button or by a click. Without an
// input frame a click still counts.
bool PopupMessageView::TryConfirm() {
    const PlayerInputState* in = GameManager::GetInputFrame();
    const bool confirm = in && in->IsPressed(GameManager::GetConfirmButton());
    const int clicked = buttons_.ClickedId();
    if (!confirm && clicked < 0) {
        // The cursor moves only in a question, and only in a frame without an answer, so the
        // choice cannot shift while it is being confirmed.
        if (mode_ == 1) Navigate();
        return false;
    }
    // A click overrides the cursor: with the cursor on 1, a click on button 0 answers 0.
    if (clicked >= 0) choice_ = clicked;
    GameManager::PlayConfirmSound();
    // Disabled and cleared together, so that further clicks during the close are not taken and
    // this one is not read again by the next poll.
    buttons_.SetEnabledAll(false);
    buttons_.ClearClicked();
    ShowChoiceParts(choice_);
    return true;
}

void PopupMessageView::Navigate() {
    const PlayerInputState* in = GameManager::GetInputFrame();
    if (!in) return;
    int count = 0;
    const bool up = PressedOrRepeated(*in, kUpBits), down = PressedOrRepeated(*in, kDownBits);
    if (!up && !down) return;
    if (up) count += 1;
    if (down) count += 1;
    GameManager::PlayCursorSound();
    // With two answers, up and down both switch to the other one: from 1, one step gives (1 + 1) %
    // 2 = 0. Both directions in the same frame add 2 and leave the choice where it was.
    choice_ = (choice_ + count) % 2;
    ShowChoiceParts(choice_);
}

// A choice that matches no button, such as the backdrop's id, turns off every ring and gives each
// button the normal sprite.
void PopupMessageView::ShowChoiceParts(int choice) {
    for (int i = 0; i < kButtonCount; ++i) {
        if (eng::GameObject* f = focus_[i].Get()) f->SetActive(i == choice);
        if (eng::GameObject* b = buttonObjects_[i].Get())
            if (auto* image = b->GetComponent<eng::Image>())
                image->sprite = i == choice ? kFocusedSprite : kNormalSprite;
    }
}

// Index 0 opens and 1 closes. Resetting the time restarts the movement in Step. The frame must
// already be active for its animation to be queued, so Open has to run first.
void PopupMessageView::PlayPanelState(int index) {
    panelState_ = index;
    openTime_ = 0;
    // Only a frame on screen is animated; a plain message leaves it alone.
    eng::GameObject* frame = unlockFrame_.Get();
    if (AnimationQueue* q = panelQueueB_.Get();
        q && frame && frame->ActiveSelf() && (index == 0 || index == 1))
        q->Enqueue(kUnlockStates[index], 0, false, 0, 0, true, false);
}

void PopupMessageView::Step(float dt) {
    eng::GameObject* panel = panel_.Get();
    if (!panel) return;
    // Capped at the full duration, so the panel holds its end pose once the movement is over.
    openTime_ = std::min(openTime_ + dt, kOpenSeconds);
    float t = openTime_ / kOpenSeconds;
    float eased = 1 - (1 - t) * (1 - t) * (1 - t);  // ease out
    // Closing runs the same curve backwards. Halfway, eased is 1 - 0.125 = 0.875: opening gives
    // alpha 0.875 and scale 0.9875, closing gives alpha 0.125 and scale 0.9125.
    float shown = panelState_ == 0 ? eased : 1 - eased;
    panel->GetTransform().SetLocalScale(glm::vec3(0.9f + 0.1f * shown, 0.9f + 0.1f * shown, 1));
    if (eng::CanvasGroup* g = group_.Get()) g->alpha = shown;
    // The focus ring breathes a little, so the answer under the cursor cannot be missed.
    for (int i = 0; i < kButtonCount; ++i) {
        if (eng::GameObject* f = focus_[i].Get(); f && f->ActiveSelf()) {
            // The phase advances while a ring is active, and the scale swings between 0.965 and
            // 1.035.
            pulse_ += dt;
            float s = 1 + 0.035f * std::sin(pulse_ * 6.0f);
            f->GetTransform().SetLocalScale(glm::vec3(s, s, 1));
        }
    }
}

// Reads the body that belongs to the mode of the last Open, so after a SetBody for another mode it
// follows once Open has run.
const std::string& PopupMessageView::BodyText() const {
    eng::Text* t = (IsUnlockMode(mode_) ? unlockBody_ : body_).Get();
    return t ? t->text : kEmpty;
}

bool PopupMessageView::UnlockFrameShown() const {
    eng::GameObject* f = unlockFrame_.Get();
    return f && f->ActiveSelf();
}

const std::string& PopupMessageView::ButtonLabel(int i) const {
    // An index out of range gives an empty label, the same as a button without a text.
    eng::Text* t = i >= 0 && i < kButtonCount ? labels_[i].Get() : nullptr;
    return t ? t->text : kEmpty;
}

bool PopupMessageView::RewardShown() const {
    eng::GameObject* r = reward_.Get();
    return r && r->ActiveSelf();
}

// Empty while the word part is switched off. This tests the part's own flag; whether the reward
// around it is on is answered by RewardShown.
const std::string& PopupMessageView::RewardWord() const {
    eng::Text* t = rewardWordText_.Get();
    eng::GameObject* w = rewardWord_.Get();
    return t && w && w->ActiveSelf() ? t->text : kEmpty;
}

// Gives the sprite name of the icon, under the same condition as RewardWord.
const std::string& PopupMessageView::RewardIcon() const {
    eng::GameObject* icon = rewardIcon_.Get();
    auto* image = icon && icon->ActiveSelf() ? icon->GetComponent<eng::Image>() : nullptr;
    return image ? image->sprite : kEmpty;
}

// An index out of range or an unbound button counts as not shown.
bool PopupMessageView::ButtonShown(int i) const {
    eng::GameObject* b = i >= 0 && i < kButtonCount ? buttonObjects_[i].Get() : nullptr;
    return b && b->ActiveSelf();
}

}  // namespace jiffy
