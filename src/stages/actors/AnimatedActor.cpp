/*
 * Forwards calls to the animation queue found on the same object. Playing adds a request to layer
 * 0, which the queue starts in a later tick, so a state asked for here is not yet playing when the
 * call returns. The tests and progress readings ask the queue afresh on each call and keep no
 * copy.
 */
#include "stages/actors/AnimatedActor.h"

#include "engine/scene/GameObject.h"
#include "stages/actors/AnimationQueue.h"
#include "stages/actors/MaterialInstanceSwitcher.h"

namespace jiffy {

void AnimatedActor::Awake() {
    queue_ = Object().GetComponent<AnimationQueue>();
    switcher_ = Object().GetComponent<MaterialInstanceSwitcher>();
}

AnimationQueue* AnimatedActor::GetAnimationQueue() {
    // An empty handle is looked up again, so a call made before Awake, or before the queue was
    // added, can still find it.
    if (!queue_) queue_ = Object().GetComponent<AnimationQueue>();
    return queue_.Get();
}

MaterialInstanceSwitcher* AnimatedActor::GetMaterialSwitcher() {
    if (!switcher_) switcher_ = Object().GetComponent<MaterialInstanceSwitcher>();
    return switcher_.Get();
}

void AnimatedActor::Play(std::string_view state) {
    // Offset 0, no forced restart and no hold: a later request may replace this one without
    // waiting for its end.
    if (AnimationQueue* q = GetAnimationQueue()) q->Enqueue(state, 0, false, 0, 0, false, false);
}

void AnimatedActor::CrossFade(std::string_view state, float seconds) {
    if (AnimationQueue* q = GetAnimationQueue()) q->Enqueue(state, 0, true, seconds, 0, false, false);
}

bool AnimatedActor::IsAnimationFinished(int layer) {
    AnimationQueue* q = GetAnimationQueue();
    return !q || q->IsLayerFinished(layer);
}

float AnimatedActor::GetAnimationProgress(int layer) {
    AnimationQueue* q = GetAnimationQueue();
    return q ? q->GetLayerProgress(layer) : 0.0f;
}

float AnimatedActor::GetStateProgress(int layer) {
    AnimationQueue* q = GetAnimationQueue();
    return q ? q->GetStateProgress(layer) : 0.0f;
}

const AnimationRequest* AnimatedActor::GetCurrentRequest() {
    AnimationQueue* q = GetAnimationQueue();
    return q ? q->GetCurrentRequest(0) : nullptr;
}

void AnimatedActor::SetAnimationSpeed(float speed) {
    if (AnimationQueue* q = GetAnimationQueue()) q->SetSpeed(speed);
}

eng::GameObject* AnimatedActor::GetAnimatedObject() {
    AnimationQueue* q = GetAnimationQueue();
    return q ? q->TargetObject() : nullptr;
}

}  // namespace jiffy
