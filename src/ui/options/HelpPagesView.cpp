/*
 * Runs the help pages: Update folds keys, swipes and arrow clicks into one step back or forward,
 * and ShowPage fills the texts, picture and counter for the new page number. Open goes back to the
 * first page, while Show asks for the panel and both arrows to appear. ApplyVisibility has to run
 * each frame as well, because it carries out those requests and returns a pressed arrow to rest.
 */
#include "ui/options/HelpPagesView.h"

#include <fmt/format.h>

#include "core/app/GameManager.h"
#include "core/input/PlayerInputState.h"
#include "core/input/PointerGestureTracker.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/AnimatedUiElement.h"
#include "ui/framework/CursorMenu.h"
#include "ui/framework/ViewParts.h"

namespace jiffy {
namespace {

constexpr const char* kView = "HelpPagesView";
constexpr const char* kArrowStates[2] = {"Normal", "Decided"};

bool Held(const PlayerInputState& in, std::initializer_list<int> bits) {
    for (int b : bits)
        if (in.IsPressed(b) || in.IsRepeated(b)) return true;
    return false;
}

}  // namespace

HelpPagesView::HelpPagesView(eng::GameObject* holder) {
    handle_ = VisibilityHandle(viewparts::Find(holder, kView, "Help"));
    title_ = viewparts::FindText(holder, kView, "Help/Panel/Header/Label");
    pageTitle_ = viewparts::FindText(holder, kView, "Help/Panel/Page/PageTitle");
    pageBody_ = viewparts::FindText(holder, kView, "Help/Panel/Page/Body");
    picture_ = viewparts::FindImage(holder, kView, "Help/Panel/Page/Frame/Picture");
    counter_ = viewparts::FindText(holder, kView, "Help/Panel/Counter/Label");
    const char* sides[2] = {"Help/Left", "Help/Right"};
    for (int s = 0; s < 2; ++s) {
        eng::GameObject* a = viewparts::Find(holder, kView, sides[s]);
        (s == 0 ? leftHandle_ : rightHandle_) = VisibilityHandle(a, VisibilityHandle::Mode::Scale);
        if (!a) continue;
        auto* e = a->GetComponent<AnimatedUiElement>();
        if (!e) e = &a->AddComponent<AnimatedUiElement>();
        e->BindOwnParts();
        arrows_[static_cast<size_t>(s)] = e;
        if (MenuButtonTarget* t = viewparts::TargetOn(a->FindChild("Face"), s)) arrowButtons_.Add(t);
        PlayArrow(s, 0);
    }
}

void HelpPagesView::PlayArrow(int side, int state) {
    if (AnimatedUiElement* a = arrows_[static_cast<size_t>(side)].Get()) a->Play(kArrowStates[state], true);
    // Only the pressed state starts the timer. Going to rest sets it to 0, which ends the
    // countdown in ApplyVisibility.
    pressed_[static_cast<size_t>(side)] = state == 1 ? kPressSeconds : 0;
}

void HelpPagesView::Open() {
    decided = cancelled = false;
    page = 0;
    viewparts::SetText(title_.Get(), GameManager::Localize(kTitleKey));
    ShowPage();
}

void HelpPagesView::ShowPage() {
    // Keys lie in pairs, title then body: page 2 reads entries 4 and 5, and the player sees it as
    // page 3.
    viewparts::SetText(pageTitle_.Get(), GameManager::Localize(kPageKeys[2 * page]));
    viewparts::SetText(pageBody_.Get(), GameManager::Localize(kPageKeys[2 * page + 1]));
    std::string counter;
    // The pattern is localised text, so it can only be checked at run time. A malformed one
    // throws, and the plain form, such as 3 / 6, is shown instead.
    try {
        counter = fmt::format(fmt::runtime(GameManager::Localize(kCounterKey)), page + 1, kPageCount);
    } catch (const fmt::format_error&) {
        counter = fmt::format("{} / {}", page + 1, kPageCount);
    }
    viewparts::SetText(counter_.Get(), counter);
    if (eng::Image* p = picture_.Get()) p->sprite = fmt::format(kPictureFormat, page + 1);
}

void HelpPagesView::Show() {
    handle_.RequestShow();
    leftHandle_.RequestShow();
    rightHandle_.RequestShow();
}

void HelpPagesView::ApplyVisibility(float dt) {
    handle_.Apply();
    leftHandle_.Apply();
    rightHandle_.Apply();
    // Press timers stand still until the main handle reports itself applied. At 60 frames a second
    // the 0.18 seconds run out on the 11th frame.
    if (!handle_.Applied()) return;
    for (int s = 0; s < 2; ++s) {
        float& t = pressed_[static_cast<size_t>(s)];
        if (t <= 0) continue;
        t -= dt;
        if (t <= 0) PlayArrow(s, 0);
    }
}

bool HelpPagesView::Update(const PlayerInputState& in, bool backClicked, PointerGesture release) {
    if (in.IsPressed(GameManager::GetCancelButton()) || in.IsPressed(CursorMenu::kRightMouseBit) ||
        backClicked) {
        GameManager::PlayCancelSound();
        decided = cancelled = true;
    }
    const int clicked = arrowButtons_.ClickedId();
    const bool previous = Held(in, {2, 10, 16}) || release == PointerGesture::SwipeRight || clicked == 0;
    const bool next = Held(in, {3, 11, 19}) || release == PointerGesture::SwipeLeft || clicked == 1;
    // Only a click plays the arrow's pressed look; keys and swipes turn the page without it.
    if (clicked >= 0) {
        PlayArrow(clicked == 0 ? 0 : 1, 1);
        arrowButtons_.ClearClicked();
    }
    // Forward wins when both directions arrive in one frame.
    const int d = next ? 1 : previous ? -1 : 0;
    if (d != 0) {
        // Back from page 0 gives (0 - 1 + 6) % 6 = 5, the last page.
        page = (page + d + kPageCount) % kPageCount;
        GameManager::PlayCursorSound();
        ShowPage();
    }
    return false;
}

}  // namespace jiffy
