#pragma once
// Questions about what an animator plays. The playing state of a layer is the state being faded to
// while a cross-fade runs on that layer, otherwise the current state.
#include <string>

#include "engine/animation/AnimatorStateInfo.h"

namespace eng {
class AnimationClip;
class Animator;
}  // namespace eng

namespace jiffy {

struct AnimatorExtensions {
    // The first clip of the animator's controller with that name; null without a controller.
    static const eng::AnimationClip* FindClip(const eng::Animator* animator, const std::string& clipName);
    // The playing state's normalized time when that state has the given name, else 0.
    static float GetStateNormalizedTime(const eng::Animator* animator, const std::string& stateName,
                                        int layer);
    // The playing state's normalized time when it is the state of `info`, else 0.
    static float GetMatchingNormalizedTime(const eng::Animator* animator, const eng::AnimatorStateInfo& info,
                                           int layer);
    // The frame of layer 0's playing state, when it is the state of `info`, at the given frame rate:
    // speed x length x normalized time x frames a second, truncated toward zero (0 for another state).
    static int GetCurrentFrame(const eng::Animator* animator, const eng::AnimatorStateInfo& info,
                               float framesPerSecond);
    static eng::AnimatorStateInfo PlayingState(const eng::Animator& animator, int layer);
};

}  // namespace jiffy
