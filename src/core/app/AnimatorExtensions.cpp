/*
 * The time and frame queries go through PlayingState, so during a cross-fade they measure the
 * state being entered, not the one being left; FindClip looks only at the controller.
 */
#include "core/app/AnimatorExtensions.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"

namespace jiffy {

eng::AnimatorStateInfo AnimatorExtensions::PlayingState(const eng::Animator& animator, int layer) {
    // A full path hash of 0 means there is no next state, which is how a layer without a running
    // fade is told apart.
    const eng::AnimatorStateInfo next = animator.GetNextAnimatorStateInfo(layer);
    return next.fullPathHash != 0 ? next : animator.GetCurrentAnimatorStateInfo(layer);
}

const eng::AnimationClip* AnimatorExtensions::FindClip(const eng::Animator* animator,
                                                       const std::string& clipName) {
    const eng::AnimatorController* controller = animator ? animator->Controller() : nullptr;
    return controller ? controller->FindClip(clipName) : nullptr;
}

float AnimatorExtensions::GetStateNormalizedTime(const eng::Animator* animator, const std::string& stateName,
                                                 int layer) {
    if (!animator) return 0;
    const eng::AnimatorStateInfo playing = PlayingState(*animator, layer);
    return playing.fullPathHash != 0 && playing.IsName(stateName) ? playing.normalizedTime : 0;
}

float AnimatorExtensions::GetMatchingNormalizedTime(const eng::Animator* animator,
                                                    const eng::AnimatorStateInfo& info, int layer) {
    if (!animator) return 0;
    const eng::AnimatorStateInfo playing = PlayingState(*animator, layer);
    return playing.fullPathHash == info.fullPathHash ? playing.normalizedTime : 0;
}

int AnimatorExtensions::GetCurrentFrame(const eng::Animator* animator, const eng::AnimatorStateInfo& info,
                                        float framesPerSecond) {
    const float d = GetMatchingNormalizedTime(animator, info, 0);
    // Speed 1, length 2 s, normalized time 0.5 and 30 frames a second give 1 x 2 x 0.5 x 30 =
    // frame 30. Nothing here wraps, so a normalized time of 1.5 gives frame 90.
    return static_cast<int>(info.speed * info.length * d * framesPerSecond);
}

}  // namespace jiffy
