#pragma once
// What an animator reports about the state a layer plays: identity, timing and looping.
#include <string>
#include <string_view>

namespace eng {

class AnimationClip;

struct AnimatorStateInfo {
    int nameHash = 0;      // of the state's own name; 0 when there is no state
    int fullPathHash = 0;  // of "Layer.State"; 0 when there is no state (no next state outside transitions)
    // State time in clip lengths. It keeps growing past 1, for looping and one-shot clips alike.
    float normalizedTime = 0;
    float length = 0;           // seconds one pass of the clip takes at the state's own speed
    float speed = 1;            // the state's authored speed
    float speedMultiplier = 1;  // from the state's speed parameter, 1 without one
    bool loop = false;

    // True when `name` is the state's name or its "Layer.State" path.
    bool IsName(std::string_view name) const;
};

struct AnimatorClipInfo {
    const AnimationClip* clip = nullptr;
    float weight = 0;
};

// The hash that state and parameter names are compared by (32-bit FNV-1a).
int AnimatorHash(std::string_view name);

}  // namespace eng
