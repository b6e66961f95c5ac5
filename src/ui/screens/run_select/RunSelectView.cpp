/*
 * Shows the runs as a column of five cards beside a record panel, a scrollbar and a start button,
 * and turns input into a move, a confirm or a cancel. The shared cursor is the zero-based plan
 * number; texts, cards, scrollbar and the live preview on the centre card are derived from it and
 * must be refreshed after it changes. Keys, arrows, the wheel and swipes slide the column, while a
 * scrollbar drag jumps at once. Open prepares a visit, EnableInput lets the player act, and Update
 * returns true once the choice is made. Nodes not found leave empty handles, which later calls
 * skip.
 */
#include "ui/screens/run_select/RunSelectView.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/app/AppRoot.h"
#include "core/app/GameLaunch.h"
#include "core/app/GameManager.h"
#include "core/app/GameObjectUtil.h"
#include "core/app/GameSaveRules.h"
#include "core/data/GameDatabase.h"
#include "core/input/PlayerInputState.h"
#include "core/input/PointerGestureTracker.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/canvas/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "save/data/SaveData.h"
#include "stages/actors/AnimationQueue.h"
#include "ui/framework/AnimatedUiElement.h"
#include "ui/framework/CursorMenu.h"
#include "ui/framework/InputGlyphSpriteSelector.h"
#include "ui/framework/RunPlanText.h"
#include "ui/framework/UiPressRelay.h"
#include "ui/framework/ViewParts.h"
#include "ui/framework/WidgetPairForwarder.h"

namespace jiffy {
namespace {

constexpr const char* kView = "RunSelectView";
constexpr const char* kCardPaths[RunSelectView::kCards] = {
    "Body/Column/Viewport/Cards/Card0", "Body/Column/Viewport/Cards/Card1",
    "Body/Column/Viewport/Cards/Card2", "Body/Column/Viewport/Cards/Card3",
    "Body/Column/Viewport/Cards/Card4"};
// In the same order as the rows in the constructor, since FillTexts pairs labels and keys by
// position.
constexpr const char* kLabelKeys[4] = {"run_select.monthly", "run_select.best", "run_select.attempts",
                                       "run_select.clears"};
constexpr glm::vec4 kOpenTint{1, 1, 1, 1}, kLockedTint{0.5f, 0.5f, 0.5f, 1};
constexpr int kUp = 0, kDown = 1, kStickUp = 8, kStickDown = 9, kWheelUp = 29, kWheelDown = 30;
constexpr float kArrowPressSeconds = 0.18f;
// Animation states of the centre card. PlayCentre compares the first two by content to decide
// whether the card carries a preview.
constexpr const char* kCentreSelected = "Cursor";
constexpr const char* kCentreConfirmed = "Decided";
constexpr const char* kCentreNormal = "Normal";

// True on the first press and on each repeat, so a held key keeps moving the cursor.
bool Held(const PlayerInputState& in, int bit) {
    return in.IsPressed(bit) || in.IsRepeated(bit);
}

const GameDatabase* Db() {
    return GameManager::GetGameDatabase();
}

const SaveData* Save() {
    return GameManager::Exists() ? &GameManager::Instance()->GetSaveData() : nullptr;
}

// Uses the element already there or adds one, so a second call does not stack components. Null is
// passed through, which lets callers hand in a failed lookup.
AnimatedUiElement* ElementOn(eng::GameObject* o) {
    if (!o) return nullptr;
    auto* e = o->GetComponent<AnimatedUiElement>();
    if (!e) e = &o->AddComponent<AnimatedUiElement>();
    e->BindOwnParts();
    return e;
}

std::string CountText(int n) {
    // The pattern comes from the translations and is parsed at run time, so a broken one throws
    // here. The bare number is shown then.
    try {
        return fmt::format(fmt::runtime(GameManager::Localize("run_select.count")), n);
    } catch (const fmt::format_error&) {
        return fmt::format("{}", n);
    }
}

std::string ValueText(int index, int value) {
    // The plan decides the unit: points if it is scored by points, otherwise a time in hundredths
    // of a second. Without a plan the value is read as a time.
    const DrawPlan* plan = Db() ? Db()->drawPlans.Get(index + 1) : nullptr;
    if (plan && plan->ScoredByPoints()) return RunPlanText::Points(value);
    return SaveData::FormatCentiseconds(value);
}

}  // namespace

RunSelectView::RunSelectView(eng::GameObject* holder) {
    handle_ = VisibilityHandle(viewparts::Find(holder, kView, "Body"), VisibilityHandle::Mode::Scale);
    header_ = viewparts::FindText(holder, kView, "Body/Record/Header/Label");
    name_ = viewparts::FindText(holder, kView, "Body/Record/Name");
    description_ = viewparts::FindText(holder, kView, "Body/Record/Description");
    lockNote_ = viewparts::FindText(holder, kView, "Body/Record/Locked/Label");
    const char* rows[4] = {"Monthly", "Best", "Attempts", "Clears"};
    // Runs parallel to rows: entry i of both arrays must name the same record line.
    eng::Handle<eng::Text>* values[4] = {&monthly_, &best_, &attempts_, &clears_};
    for (int i = 0; i < 4; ++i) {
        recordLabels_[static_cast<size_t>(i)] =
            viewparts::FindText(holder, kView, fmt::format("Body/Record/Rows/{}/Label", rows[i]));
        *values[i] = viewparts::FindText(holder, kView, fmt::format("Body/Record/Rows/{}/Value", rows[i]));
    }
    if (eng::GameObject* c = viewparts::Find(holder, kView, "Body/Column/Viewport/Cards"))
        column_ = c->GetComponent<eng::RectTransform>();
    for (int k = 0; k < kCards; ++k) {
        eng::GameObject* card = viewparts::Find(holder, kView, kCardPaths[k]);
        if (!card) continue;
        cardArt_[static_cast<size_t>(k)] = viewparts::FindImage(card, kView, "Art");
        cardLocks_[static_cast<size_t>(k)] = card->FindChild("Lock");
        // Only the centre card is animated, has a cover and can be clicked; the others are
        // pictures with a lock. Its click target joins the same group as the start button, so
        // Update treats a click on either as a confirm.
        if (k == kCentre) {
            centre_ = ElementOn(card);
            cover_ = card->FindChild("Cover");
            if (MenuButtonTarget* t = viewparts::TargetOn(card->FindChild("Art"), 0)) cardButtons_.Add(t);
        }
    }
    if (eng::GameObject* start = viewparts::Find(holder, kView, "Body/Record/Start")) {
        start_ = ElementOn(start);
        if (AnimatedUiElement* e = start_.Get()) e->label = viewparts::FindText(start, kView, "Label");
        if (MenuButtonTarget* t = viewparts::TargetOn(start->FindChild("Face"), 0)) cardButtons_.Add(t);
    }
    // The templates' parent is switched off, so they are never seen themselves. SpawnPreview
    // places copies under the centre card instead.
    if (eng::GameObject* previews = viewparts::Find(holder, kView, "Body/Previews"))
        previews->SetActive(false);
    for (int plan = 0; plan < kPlanCount; ++plan) {
        eng::GameObject* t = viewparts::Find(holder, kView, fmt::format(kPreviewPathFormat, plan + 1));
        if (!t) continue;
        previewTemplates_[static_cast<size_t>(plan)] = t;
        // Added to the template once, so that the copies made from it come with the component. The
        // glyph selector below follows the same idea.
        if (!t->GetComponent<WidgetPairForwarder>()) t->AddComponent<WidgetPairForwarder>();
        if (eng::GameObject* glyph = t->FindChild("Glyph");
            glyph && !glyph->GetComponent<InputGlyphSpriteSelector>())
            glyph->AddComponent<InputGlyphSpriteSelector>();
    }
    const char* arrows[2] = {"Body/Column/Previous", "Body/Column/Next"};
    for (int i = 0; i < 2; ++i) {
        eng::GameObject* a = viewparts::Find(holder, kView, arrows[i]);
        arrows_[static_cast<size_t>(i)] = ElementOn(a);
        // The arrows take the ids 1 and 2, and separate groups, so Update can tell which one was
        // clicked.
        if (MenuButtonTarget* t = viewparts::TargetOn(a ? a->FindChild("Face") : nullptr, i + 1))
            (i == 0 ? previousButtons_ : nextButtons_).Add(t);
    }
    if (eng::GameObject* s = viewparts::Find(holder, kView, "Body/Column/Scroll")) {
        scrollbar_ = s->GetComponent<eng::Scrollbar>();
        scrollbarImage_ = s->GetComponent<eng::Image>();
        auto* relay = s->GetComponent<UiPressRelay>();
        if (!relay) relay = &s->AddComponent<UiPressRelay>();
        // Both a press and a change of value end in OnScroll, so a press is handled even when the
        // value does not move. Both callbacks hold this view's address, so it must not be moved or
        // destroyed while the bar can still call them.
        relay->onPress = GameCallback(this, &RunSelectView::OnScroll);
        scrollbarPress_ = relay;
        if (eng::Scrollbar* bar = scrollbar_.Get()) bar->onValueChanged = [this](float) { OnScroll(); };
    }
}

// Three runs share one condition. Index 7 gives group 2 and needs world 3 cleared; indices 12 to
// 14 need world 5, and from 15 on all worlds must be cleared. A bad index, no AppRoot or no save
// counts as locked.
bool RunSelectView::IsPlanUnlocked(int index) {
    if (index < 0 || index >= kPlanCount || !AppRoot::Exists()) return false;
    const SaveData* save = Save();
    if (!save) return false;
    const GameSaveRules rules(AppRoot::Instance()->Database());
    const int group = index / 3;
    if (group < 5) return save->IsWorldCleared(group + 1, rules);
    return save->AreAllWorldsCleared(rules);
}

// Cuts the range 0 to 1 into equal shares, one for each plan. A value of exactly 1 would land one
// past the last plan, so the result is capped; values outside the range are clamped first.
int RunSelectView::PlanForScroll(float value) {
    const float v = std::clamp(value, 0.0f, 1.0f);
    return std::min(kPlanCount - 1, static_cast<int>(std::floor(v * kPlanCount)));
}

// The stored monthly best counts only if its date lies in the month of now. An older one is left
// in the save but shown as no record, so nothing has to reset it when the month turns.
std::string RunSelectView::MonthlyText(const SaveData& save, int index, const LocalDateTime& now) {
    const RunRecord* r = save.GetRunRecord(index + 1);
    if (!r || r->Clears <= 0 || !r->MonthlyDate.SameMonthAs(now))
        return GameManager::Localize("run_select.no_month");
    return ValueText(index, r->MonthlyBest);
}

std::string RunSelectView::BestText(const SaveData& save, int index) {
    const RunRecord* r = save.GetRunRecord(index + 1);
    if (!r || r->Clears <= 0) return GameManager::Localize("run_select.no_record");
    return ValueText(index, r->Best);
}

void RunSelectView::SetColumnOffset(float y) {
    if (eng::RectTransform* c = column_.Get()) c->anchoredPosition = {0, y};
}

// Card k shows the plan cursor + k + firstOffset; the column starts wherever the caller placed it.
void RunSelectView::LayOut(int firstOffset) {
    const auto& sprites = Db() ? &Db()->uiConfig.GetSpriteTableA() : nullptr;
    for (int k = 0; k < kCards; ++k) {
        // The sum can be negative, and the C++ remainder keeps that sign. With cursor 0, card 0
        // and offset -3 the remainder is -3; adding kPlanCount gives the third plan from the end.
        const int plan = ((cursor + k + firstOffset) % kPlanCount + kPlanCount) % kPlanCount;
        cardPlans_[static_cast<size_t>(k)] = plan;
        const bool open = IsPlanUnlocked(plan);
        if (eng::Image* art = cardArt_[static_cast<size_t>(k)].Get()) {
            const SpriteEntry* e = sprites ? sprites->Get(fmt::format(kCardArtFormat, plan + 1)) : nullptr;
            if (e) art->sprite = e->sprite;
            art->color = open ? kOpenTint : kLockedTint;
        }
        // Under a preview the centre card's lock is the preview's own.
        const bool covered = k == kCentre && preview_;
        if (eng::GameObject* lock = cardLocks_[static_cast<size_t>(k)].Get())
            lock->SetActive(!open && !covered);
    }
}

void RunSelectView::FillTexts() {
    viewparts::SetText(name_.Get(), RunPlanText::Label(cursor));
    const DrawPlan* plan = Db() ? Db()->drawPlans.Get(cursor + 1) : nullptr;
    viewparts::SetText(description_.Get(), RunPlanText::Description(cursor, plan ? plan->StageCount() : 0));
    for (int i = 0; i < 4; ++i)
        viewparts::SetText(recordLabels_[static_cast<size_t>(i)].Get(), GameManager::Localize(kLabelKeys[i]));
    const bool open = IsPlanUnlocked(cursor);
    if (eng::Text* note = lockNote_.Get()) {
        // The limit of 15 matches IsPlanUnlocked, where 15 / 3 = 5 is the first group that needs
        // all worlds. Change both together, or the note will name the wrong condition.
        viewparts::SetText(
            note, GameManager::Localize(cursor >= 15 ? "run_select.locked_all" : "run_select.locked"));
        if (eng::GameObject* box = note->Object().Parent()) box->SetActive(!open);
    }
    // A locked run shows how to open it where the start button stands.
    if (AnimatedUiElement* s = start_.Get()) s->Object().SetActive(open);
    const SaveData* save = Save();
    // Without a save the four values keep the text they had; the name, description and lock state
    // above are already up to date.
    if (!save) return;
    const LocalDateTime now = ReadCalendar().time;
    viewparts::SetText(monthly_.Get(), MonthlyText(*save, cursor, now));
    viewparts::SetText(best_.Get(), BestText(*save, cursor));
    const RunRecord* r = save->GetRunRecord(cursor + 1);
    viewparts::SetText(attempts_.Get(), CountText(r ? r->Attempts : 0));
    // A count below zero is shown as 0, in line with MonthlyText and BestText, which treat it as
    // no clear.
    viewparts::SetText(clears_.Get(), CountText(r ? std::max(0, r->Clears) : 0));
}

void RunSelectView::RefreshScrollbar() {
    eng::Scrollbar* bar = scrollbar_.Get();
    if (!bar) return;
    bar->SetSize(1.0f / kPlanCount);
    // Written without the handler: only the player's drag moves the cursor.
    auto handler = std::move(bar->onValueChanged);
    // A moved-from handler need not be empty, so it is cleared explicitly before SetValue can call
    // it.
    bar->onValueChanged = nullptr;
    // Position 0 is the first plan and 1 the last. PlanForScroll maps it back to the same plan:
    // cursor c gives c + c / (kPlanCount - 1), which rounds down to c, and the last plan is caught
    // by the cap.
    bar->SetValue(static_cast<float>(cursor) / (kPlanCount - 1));
    bar->onValueChanged = std::move(handler);
}

eng::GameObject* RunSelectView::PreviewTemplate(int plan) const {
    if (plan < 0 || plan >= kPlanCount) return nullptr;
    return previewTemplates_[static_cast<size_t>(plan)].Get();
}

bool RunSelectView::CoverShown() const {
    const eng::GameObject* c = cover_.Get();
    return c && c->ActiveSelf();
}

void RunSelectView::SetCover(bool shown) {
    if (eng::GameObject* c = cover_.Get(); c && c->ActiveSelf() != shown) c->SetActive(shown);
}

// Emptying the handles at once matters because LayOut tests preview_ to decide who shows the
// centre lock. The card's own lock comes back by the plan the card still shows and not by the
// cursor, which has already moved on when Update calls this during a move.
void RunSelectView::DestroyPreview() {
    if (eng::GameObject* p = preview_.Get()) p->GetWorld().Destroy(*p);
    preview_ = {};
    previewAnimator_ = {};
    if (eng::GameObject* lock = cardLocks_[kCentre].Get())
        lock->SetActive(!IsPlanUnlocked(cardPlans_[kCentre]));
}

// Builds the preview for the cursor, so the cursor must be set first. The old preview goes before
// anything can fail, so there is never more than one; if the card or template is missing, the card
// stays without a preview and keeps its own lock.
void RunSelectView::SpawnPreview(bool confirmed) {
    DestroyPreview();
    AnimatedUiElement* centre = centre_.Get();
    eng::GameObject* original = PreviewTemplate(cursor);
    if (!centre || !original) return;
    eng::GameObject* p = GameObjectUtil::Spawn(original, &centre->Object());
    if (!p) return;
    if (auto* names = p->GetComponent<WidgetPairForwarder>()) {
        names->SetFirstText(GameManager::Localize(RunPlanText::FirstNameKey(cursor)));
        names->SetSecondText(GameManager::Localize(RunPlanText::SecondNameKey(cursor)));
    }
    AnimationQueue* queue = p->GetComponent<AnimationQueue>();
    if (!queue) queue = &p->AddComponent<AnimationQueue>();
    p->SetActive(true);
    // Locked wins over confirmed, so a closed run never plays the confirmed state.
    const char* state = !IsPlanUnlocked(cursor) ? kPreviewLocked
                        : confirmed             ? kPreviewConfirmed
                                                : kPreviewNormal;
    queue->Enqueue(state, 0, false, 0, 0, true, false);
    preview_ = p;
    previewAnimator_ = queue;
    // Has to follow DestroyPreview, which may have turned this lock on. The preview shows the
    // locked state from here on.
    if (eng::GameObject* lock = cardLocks_[kCentre].Get()) lock->SetActive(false);
}

// Keeps cover and preview in step with the card's state: Selected and Decided carry a preview and
// no cover, other states the reverse. If there is no card or Play returns false, both stay as they
// are.
void RunSelectView::PlayCentre(const char* state, bool force) {
    AnimatedUiElement* c = centre_.Get();
    if (!c || !c->Play(state, force)) return;
    const std::string_view s = state;
    if (s == kCentreSelected || s == kCentreConfirmed) {
        SetCover(false);
        SpawnPreview(s == kCentreConfirmed);
    } else {
        SetCover(true);
        DestroyPreview();
    }
}

void RunSelectView::Open() {
    decided = cancelled = false;
    slideTimer = 0;
    slideDirection_ = 0;
    dragLock = false;
    // The cursor is shared and not reset, so the screen opens on the run chosen last. The clamp
    // comes before the first use as a plan number.
    cursor = std::clamp(cursor, 0, kPlanCount - 1);
    SetColumnOffset(0);
    // Forced, so the preview is built again even if the card was left in this state by an earlier
    // visit.
    PlayCentre(kCentreSelected, true);
    LayOutAtRest();
    FillTexts();
    RefreshScrollbar();
    cardButtons_.ResetAll();
    previousButtons_.ResetAll();
    nextButtons_.ResetAll();
    // Until EnableInput the bar takes no pointer events, so it can't be dragged during the opening
    // fade.
    if (eng::Image* i = scrollbarImage_.Get()) i->raycastTarget = false;
    viewparts::SetText(header_.Get(), GameManager::Localize(kHeaderKey));
    if (AnimatedUiElement* s = start_.Get()) s->SetLabel(GameManager::Localize("run_select.start"));
    for (auto& a : arrows_)
        if (AnimatedUiElement* e = a.Get()) e->Play("Normal", true);
}

void RunSelectView::EnableInput() {
    cardButtons_.SetEnabledAll(true);
    previousButtons_.SetEnabledAll(true);
    nextButtons_.SetEnabledAll(true);
    if (eng::Image* i = scrollbarImage_.Get()) i->raycastTarget = true;
    if (eng::Scrollbar* s = scrollbar_.Get()) s->interactable = true;
}

void RunSelectView::DisableInput() {
    cardButtons_.SetEnabledAll(false);
    previousButtons_.SetEnabledAll(false);
    nextButtons_.SetEnabledAll(false);
    if (eng::Image* i = scrollbarImage_.Get()) i->raycastTarget = false;
}

// Puts the column at rest on the cursor, after a slide or instead of one: zeroing the timer also
// ends a slide under way. The offset goes back to 0 in the same step in which the cards are laid
// out for the new centre, so the picture does not jump.
void RunSelectView::FinishSlide() {
    slideTimer = 0;
    slideDirection_ = 0;
    SetColumnOffset(0);
    // PlayCentre takes the cover off again when it plays Selected, so it stays on only if the card
    // could not play.
    SetCover(true);
    PlayCentre(kCentreSelected, true);
    LayOutAtRest();
}

void RunSelectView::OnScroll() {
    UiPressRelay* relay = scrollbarPress_.Get();
    eng::Scrollbar* bar = scrollbar_.Get();
    // Only a bar the player is holding may move the cursor, and not after a decision.
    if (!relay || !bar || !relay->Pressed() || decided) return;
    const int index = PlanForScroll(bar->Value());
    if (index == cursor) return;
    cursor = index;
    // The release of this drag may also be read as a swipe; the lock makes Update ignore it. The
    // bar is not written back here, since the player is holding it.
    dragLock = true;
    FillTexts();
    FinishSlide();
}

// Confirm is tested before cancel, and both before the slide and navigation. A refused confirm
// does not return, so a cancel or a move in the same frame still counts.
bool RunSelectView::Update(const PlayerInputState& in, bool backClicked, PointerGesture release, float dt) {
    if (in.IsPressed(GameManager::GetConfirmButton()) || in.IsPressed(CursorMenu::kStartBit) ||
        cardButtons_.AnyClicked()) {
        cardButtons_.ClearClicked();
        if (!IsPlanUnlocked(cursor)) {
            GameManager::PlayExtraUiSound();  // refused: everything stays as it was
        } else {
            GameManager::PlayConfirmSound();
            FillTexts();
            RefreshScrollbar();
            // A confirm may come in the middle of a slide. The column is set to rest first, so the
            // confirmed preview is built on a centred card; the forced call below then replaces
            // the Selected preview made here.
            FinishSlide();
            SetCover(true);
            PlayCentre(kCentreConfirmed, true);
            if (AnimatedUiElement* s = start_.Get()) s->Play("Decided", true);
            decided = true;
            if (eng::Scrollbar* s = scrollbar_.Get()) s->interactable = false;
            DisableInput();
            return true;
        }
    }
    if (in.IsPressed(GameManager::GetCancelButton()) || in.IsPressed(CursorMenu::kRightMouseBit) ||
        backClicked) {
        GameManager::PlayCancelSound();
        // A cancel sets both flags, so decided alone does not mean that a run was chosen. Input is
        // left on here, and the screen controller turns it off when it closes.
        decided = cancelled = true;
        return true;
    }
    for (int i = 0; i < 2; ++i) {
        float& t = arrowPressed_[i];
        // Acts once, in the frame in which the timer passes zero. At 60 frames a second the arrow
        // stays pressed for 11 frames, as 0.18 * 60 = 10.8.
        if (t > 0 && (t -= dt) <= 0)
            if (AnimatedUiElement* a = arrows_[static_cast<size_t>(i)].Get()) a->Play("Normal", true);
    }
    if (slideTimer > 0) {
        slideTimer -= dt;
        if (slideTimer <= 0) {
            FinishSlide();
        } else {
            // The column eases from where the old run stood to the new run's rest.
            const float t = 1 - slideTimer / kSlideSeconds;
            // Fast at first and slow at the end: halfway through the time, t = 0.5 gives u = 0.75,
            // so three quarters of the distance are done.
            const float u = 1 - (1 - t) * (1 - t);
            SetColumnOffset(slideDirection_ * kCardSpacing * u);
        }
    }
    // Navigation.
    const bool previousClick = previousButtons_.AnyClicked(), nextClick = nextButtons_.AnyClicked();
    // Cleared only after both have been read, so one click moves the cursor one step and is not
    // seen again on the next frame.
    previousButtons_.ClearClicked();
    nextButtons_.ClearClicked();
    if (previousClick)
        if (AnimatedUiElement* a = arrows_[0].Get())
            a->Play("Decided", true), arrowPressed_[0] = kArrowPressSeconds;
    if (nextClick)
        if (AnimatedUiElement* a = arrows_[1].Get())
            a->Play("Decided", true), arrowPressed_[1] = kArrowPressSeconds;
    // Keys and stick repeat while held, the wheel counts single presses. A swipe down drags the
    // column down and so brings up the previous run.
    const bool previous = Held(in, kUp) || Held(in, kStickUp) || in.IsPressed(kWheelUp) ||
                          (release == PointerGesture::SwipeDown && !dragLock) || previousClick;
    const bool next = Held(in, kDown) || Held(in, kStickDown) || in.IsPressed(kWheelDown) ||
                      (release == PointerGesture::SwipeUp && !dragLock) || nextClick;
    UiPressRelay* relay = scrollbarPress_.Get();
    // Released only after the swipes above were tested, so in the frame in which a drag ends its
    // gesture is still ignored.
    if (!relay || !relay->Pressed()) dragLock = false;
    // If both directions come in one frame, next wins.
    const int direction = next ? 1 : previous ? -1 : 0;
    if (direction == 0) return false;
    // Wraps at both ends. Adding kPlanCount first keeps the sum from going negative: a step back
    // from 0 gives kPlanCount - 1.
    cursor = (cursor + kPlanCount + direction) % kPlanCount;
    if (eng::Scrollbar* s = scrollbar_.Get()) s->interactable = false;
    GameManager::PlayCursorSound();
    FillTexts();
    RefreshScrollbar();
    SetCover(false);
    // Leaving Selected ends the preview. This comes before LayOut, so DestroyPreview still finds
    // the old run on the centre card.
    PlayCentre(kCentreNormal, false);
    // The cards show the old run where it stood and the new one beside it; the column then slides
    // the new one to the centre. Screen y points up: the next run comes from below.
    LayOut(direction > 0 ? -3 : -1);
    // After a move from run 4 to 5, card k shows 5 + k - 3: card 2 has the old run and card 3 the
    // new one. After a move from 5 to 4 the offset is -1, so card 2 shows 5 and card 1 shows 4.
    // The slide then covers one card spacing in this direction.
    slideDirection_ = direction;
    SetColumnOffset(0);
    // A move made during a slide does not wait: it lays the cards out for the new cursor and
    // starts the time again. FinishSlide then brings back the preview when the timer runs out.
    slideTimer = kSlideSeconds;
    return false;
}

}  // namespace jiffy
