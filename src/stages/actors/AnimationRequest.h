#pragma once
// One queued animation: which state to play on which layer, how (at once or by a cross-fade), from
// where, how fast, and whether later cross-fades must wait until it has played through once.
#include <string>

namespace jiffy {

struct AnimationRequest {
    std::string stateName;
    int layer = 0;
    bool crossFade = false;
    float speed = 1.0f;
    float fadeSeconds = 0;
    // Normalized time for a play at once; seconds into the target state for a cross-fade.
    float timeOffset = 0;
    bool forceRestart = false;
    bool hold = false;
};

}  // namespace jiffy
