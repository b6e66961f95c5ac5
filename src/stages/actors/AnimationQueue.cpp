/*
 * Callers append requests to a layer's list, and Tick, run from Update, hands them to the animator
 * in order. The first tick also looks up the animator and collects the renderers. A tick settles
 * visibility, shadow mode and whether the animator runs before it processes the layers. What a
 * layer last started stays in its current request, which IsLayerFinished and GetLayerProgress
 * compare with what the animator really plays.
 */
#include "stages/actors/AnimationQueue.h"

#include <algorithm>
#include <cmath>

#include "core/app/GameServices.h"
#include "core/app/PauseController.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace jiffy {

JIFFY_COMPONENT(AnimationQueue)

void AnimationQueue::Fields(eng::FieldList<AnimationQueue>& f) {
    // `target`: the object whose animator plays, when it is not the queue's own (a character whose
    // physics body and model turn separately).
    f("freeze", &AnimationQueue::freeze)("ignorePause", &AnimationQueue::ignorePause)(
        "target", &AnimationQueue::target_);
}

void AnimationQueue::Enqueue(std::string_view stateName, int layer, bool crossFade, float fadeSeconds,
                             float timeOffset, bool forceRestart, bool hold) {
    if (layer < 0 || layer >= kLayerCount) return;
    AnimationRequest r;
    r.stateName = std::string(stateName);
    r.layer = layer;
    r.crossFade = crossFade;
    r.fadeSeconds = fadeSeconds;
    r.timeOffset = timeOffset;
    r.forceRestart = forceRestart;
    r.hold = hold;
    layers_[layer].pending.push_back(std::move(r));
}

namespace {

// The state info of `layer` that plays `name`: the current one, else the one being faded to.
std::optional<eng::AnimatorStateInfo> InfoFor(const eng::Animator& a, int layer, std::string_view name) {
    // During a transition the next state replaces the current one here, so a state that is fading
    // out is not found.
    eng::AnimatorStateInfo info = a.GetCurrentAnimatorStateInfo(layer);
    if (a.IsInTransition(layer)) info = a.GetNextAnimatorStateInfo(layer);
    if (info.IsName(name)) return info;
    return std::nullopt;
}

}  // namespace

bool AnimationQueue::IsLayerFinished(int layer) const {
    const eng::Animator* a = animator_.Get();
    // Pending requests count as unfinished, so a caller that has just queued a state does not read
    // the end of the previous one.
    if (!a || layer < 0 || layer >= kLayerCount || !layers_[layer].pending.empty()) return false;
    const auto& current = layers_[layer].current;
    if (!current) return false;
    auto info = InfoFor(*a, layer, current->stateName);
    if (!info || std::isnan(info->normalizedTime)) return false;
    return info->normalizedTime >= 1.0f;
}

float AnimationQueue::GetLayerProgress(int layer) const {
    const eng::Animator* a = animator_.Get();
    if (!a || layer < 0 || layer >= kLayerCount || !layers_[layer].pending.empty()) return 0;
    const auto& current = layers_[layer].current;
    if (!current) return 0;
    auto info = InfoFor(*a, layer, current->stateName);
    if (!info || std::isnan(info->normalizedTime)) return 0;
    // A time past the end, say 2.5, reads as 1.
    return std::clamp(info->normalizedTime, 0.0f, 1.0f);
}

float AnimationQueue::GetStateProgress(int layer) const {
    const eng::Animator* a = animator_.Get();
    if (!a || layer < 0 || layer >= kLayerCount || !layers_[layer].pending.empty()) return 0;
    if (!layers_[layer].current) return 0;
    // Unlike GetLayerProgress, this does not compare the state's name with the request, so it
    // reads whatever the layer plays or is fading to.
    eng::AnimatorStateInfo info =
        a->IsInTransition(layer) ? a->GetNextAnimatorStateInfo(layer) : a->GetCurrentAnimatorStateInfo(layer);
    if (std::isnan(info.normalizedTime)) return 0;
    return std::clamp(info.normalizedTime, 0.0f, 1.0f);
}

int AnimationQueue::GetPendingCount(int layer) const {
    if (layer < 0 || layer >= kLayerCount) return 0;
    return static_cast<int>(layers_[layer].pending.size());
}

const AnimationRequest* AnimationQueue::GetCurrentRequest(int layer) const {
    if (layer < 0 || layer >= kLayerCount || !layers_[layer].current) return nullptr;
    return &*layers_[layer].current;
}

void AnimationQueue::SetSpeed(float speed) {
    // ProcessLayer applies a request's own speed when it starts, which would overwrite a speed set
    // just after queueing; the newest waiting request on layer 0 therefore takes it along. The
    // animator gets it at once as well.
    if (!layers_[0].pending.empty()) layers_[0].pending.back().speed = speed;
    ApplySpeed(speed);
}

void AnimationQueue::SetRenderersVisible(bool visible) {
    renderers_.SetVisible(visible);
}

void AnimationQueue::Update() {
    if (!target_) target_ = &Object();
    Tick();
}

bool AnimationQueue::Paused() const {
    const PauseController* p = GameServices::GetPauseController();
    return p && p->Paused();
}

void AnimationQueue::Tick() {
    eng::GameObject* target = target_.Get();
    if (!initialised_) {
        initialised_ = true;
        if (target) {
            animator_ = target->GetComponent<eng::Animator>();
            animatorEnabled_ = true;
        }
        renderers_.Collect(target);
        if (target) target->SetActive(true);
        renderers_.SetVisible(visibleApplied_);
        ApplyShadowMode();
    }
    // At time scale 0 nothing below runs: requests stay queued and visibility changes wait.
    if (GetWorld().GetTime().timeScale == 0.0f) return;
    if (target) target->SetActive(true);

    const bool paused = Paused();
    const bool held = paused && !ignorePause;
    // While the pause holds the queue, a visibility change is put off and applied on the first
    // running tick after it.
    if (!held && visibleRequested != visibleApplied_) {
        visibleApplied_ = visibleRequested;
        renderers_.SetVisible(visibleApplied_);
    }
    ApplyShadowMode();

    eng::Animator* a = animator_.Get();
    if (!a) return;
    // The animator must have been seen enabled once before the queue may switch it off, so the
    // first tick to get here leaves it on.
    const bool on = !(animatorSeenEnabled_ && (!visibleApplied_ || held || freeze));
    if (on != animatorEnabled_) {
        animatorEnabled_ = on;
        a->SetEnabled(on);
    }
    if (a->Enabled()) animatorSeenEnabled_ = true;
    // Requests stay queued while the animator is off and are processed once it is back on.
    if (!animatorEnabled_) return;
    for (int layer = 0; layer < kLayerCount; ++layer) ProcessLayer(layer);
}

void AnimationQueue::ApplyShadowMode() {
    // With no renderers the applied flag is left alone, so the change is tried again next tick.
    if (shadowOnlyRequested == shadowOnlyApplied_ || renderers_.Empty()) return;
    renderers_.SetShadowCasting(shadowOnlyRequested ? eng::ShadowCasting::ShadowsOnly
                                                    : eng::ShadowCasting::On);
    shadowOnlyApplied_ = shadowOnlyRequested;
}

void AnimationQueue::ProcessLayer(int layer) {
    eng::Animator* a = animator_.Get();
    AnimationLayerQueue& q = layers_[layer];
    while (!q.pending.empty()) {
        // A copy, because the cross-fade branch still uses the request after pop_front has
        // destroyed the queued one.
        AnimationRequest r = q.pending.front();
        // An immediate play ignores a hold, and a cross-fade on a layer that has started nothing
        // yet becomes an immediate play. Of two immediate plays in one tick the second replaces
        // the first; if the first holds, the second runs on the next tick.
        if (!q.current || !r.crossFade) {
            ApplySpeed(r.speed);
            a->Play(r.stateName, r.layer, r.timeOffset);
            q.waiting = r.hold;
            q.current = r;
            q.pending.pop_front();
            if (q.waiting) return;
            continue;
        }
        if (q.waiting && a->IsActiveAndEnabled()) {
            // The held request has played through once when its state has reached the end of its clip;
            // a layer that no longer plays it holds nothing.
            auto info = InfoFor(*a, r.layer, q.current->stateName);
            if (!info || info->normalizedTime >= 1.0f) q.waiting = false;
        }
        if (q.waiting) return;
        // A dropped request takes its speed with it; the running speed stays.
        if (r.stateName != q.current->stateName || r.forceRestart) {
            q.current = r;
            q.pending.pop_front();
            ApplySpeed(r.speed);
            a->CrossFadeInFixedTime(r.stateName, r.fadeSeconds, r.layer, r.timeOffset, 0);
            q.waiting = r.hold;
            if (q.waiting) return;
        } else {
            q.pending.pop_front();
        }
    }
}

// With the parameter present, -0.5 sets the parameter to -0.5 and the animator's speed to 1, while
// 2 sets the parameter to 1 and the animator's speed to 2. Writing both each time keeps an earlier
// backward speed from lingering. Without the parameter the speed goes straight to the animator.
void AnimationQueue::ApplySpeed(float speed) {
    eng::Animator* a = animator_.Get();
    if (!a) return;
    const int hash = eng::Animator::StringToHash(kSpeedParameter);
    bool has = false;
    for (int i = 0; i < a->ParameterCount(); ++i) {
        if (a->GetParameter(i).nameHash == hash) {
            has = true;
            break;
        }
    }
    if (!has) {
        a->speed = speed;
    } else if (speed < 0) {
        a->SetFloat(kSpeedParameter, speed);
        a->speed = 1.0f;
    } else {
        a->SetFloat(kSpeedParameter, 1.0f);
        a->speed = speed;
    }
}

}  // namespace jiffy
