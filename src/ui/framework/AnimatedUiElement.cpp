/*
 * Plays named states on an animator, a WidgetLook or both, and remembers the last one so that a
 * repeated request does nothing. ResetState and Disable forget that name, so the next Play runs
 * even for the same state. Both part handles may be empty.
 */
#include "ui/framework/AnimatedUiElement.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "ui/framework/WidgetLook.h"

namespace jiffy {

void AnimatedUiElement::BindOwnParts() {
    animator = Object().GetComponent<eng::Animator>();
    look = Object().GetComponent<WidgetLook>();
}

bool AnimatedUiElement::Play(const std::string& state, bool force, float timeOffset) {
    eng::Animator* a = animator.Get();
    WidgetLook* l = look.Get();
    if (!a && !l) return false;
    if (!force && state == currentState_) return false;
    if (a) {
        // Disable() may have switched the animator off, so it is enabled before the state is
        // started.
        a->SetEnabled(true);
        a->CrossFadeInFixedTime(state, 0, 0, timeOffset);
    }
    if (l) l->SetState(state);
    currentState_ = state;
    ++plays_;
    return true;
}

void AnimatedUiElement::ResetState() {
    eng::Animator* a = animator.Get();
    if (!a && !look) return;
    // An animator not yet initialized has no state to put back, so only the name is cleared.
    if (a && a->IsInitialized()) a->Rebind();
    currentState_.clear();
}

void AnimatedUiElement::Disable() {
    eng::Animator* a = animator.Get();
    if (!a && !look) return;
    currentState_.clear();
    if (a) a->SetEnabled(false);
}

// Looks at layer 0, where 1.0 means one full pass. A part without an animator never reports
// finished, so don't wait on it.
bool AnimatedUiElement::IsFinished() const {
    eng::Animator* a = animator.Get();
    return a && a->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f;
}

void AnimatedUiElement::SetLabel(const std::string& text) {
    if (eng::Text* t = label.Get()) t->SetText(text);
}

void AnimatedUiElement::SetSubText(const std::string& text) {
    if (eng::Text* t = subText.Get()) t->SetText(text);
}

void AnimatedUiElement::SetRenderersVisible(bool visible) {
    if (!renderers) {
        eng::Log::Warning("AnimatedUiElement: no renderer group to show or hide");
        return;
    }
    renderers->SetVisible(visible);
}

JIFFY_COMPONENT(AnimatedUiElement)

}  // namespace jiffy
