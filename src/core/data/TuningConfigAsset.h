#pragma once
// The course's tuning: the runner's speeds and jumps, the camera, the finishing steps by course tier,
// the NPCs' start delays and the amounts that pickups and obstacles add or take.
#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

#include "core/generic/RecordFields.h"
#include "engine/scene/Curve.h"

namespace jiffy {

struct TuningConfigAsset {
    float runSpeed = 0;
    float impulseStrength = 0;  // action jump along the runner's up axis, times mass
    int32_t impulseCost = 0;    // amount a jump needs and spends
    float impulseInterval = 0;  // cooldown, hold-repeat interval and launch-run hop period
    float knockbackSpeed = 0;
    float knockbackDuration = 0;
    float boostSpeed = 0;
    float boostDuration = 0;
    float launchSpeed = 0;
    float launchImpulseStrength = 0;
    glm::vec3 cameraLookOffset{0};
    glm::vec3 cameraOffset{0};
    eng::Curve animationSpeedCurve;  // runner's motion value to animation speed
    float goalStopTime = 0;
    std::vector<float> goalShowTimesByTier;  // by course tier 0 to 4
    std::vector<float> goalFadeTimesByTier;  // by course tier 0 to 4
    std::vector<float> npcStartDelays;       // by NPC index; past the end, 0
    int32_t gainA = 0, gainB = 0, gainC = 0, gainD = 0, gainE = 0, gainF = 0, gainG = 0;
    int32_t obstacleLossA = 0, obstacleLossB = 0, obstacleLossC = 0;
    int32_t lossA = 0, lossB = 0, lossC = 0, lossD = 0;
    int32_t chanceA = 0, chanceB = 0;  // percent chances of the two gambles

    static void Fields(RecordFields<TuningConfigAsset>& f) {
        using T = TuningConfigAsset;
        f("runSpeed", &T::runSpeed)("impulseStrength", &T::impulseStrength)("impulseCost", &T::impulseCost)(
            "impulseInterval", &T::impulseInterval)("knockbackSpeed", &T::knockbackSpeed)(
            "knockbackDuration", &T::knockbackDuration)("boostSpeed", &T::boostSpeed)(
            "boostDuration", &T::boostDuration)("launchSpeed", &T::launchSpeed)(
            "launchImpulseStrength", &T::launchImpulseStrength)("cameraLookOffset", &T::cameraLookOffset)(
            "cameraOffset", &T::cameraOffset)("animationSpeedCurve", &T::animationSpeedCurve)(
            "goalStopTime", &T::goalStopTime)("goalShowTimesByTier", &T::goalShowTimesByTier)(
            "goalFadeTimesByTier", &T::goalFadeTimesByTier)("npcStartDelays", &T::npcStartDelays);
        f("gainA", &T::gainA)("gainB", &T::gainB)("gainC", &T::gainC)("gainD", &T::gainD)("gainE", &T::gainE)(
            "gainF", &T::gainF)("gainG", &T::gainG);
        f("obstacleLossA", &T::obstacleLossA)("obstacleLossB", &T::obstacleLossB)("obstacleLossC",
                                                                                  &T::obstacleLossC);
        f("lossA", &T::lossA)("lossB", &T::lossB)("lossC", &T::lossC)("lossD", &T::lossD);
        f("chanceA", &T::chanceA)("chanceB", &T::chanceB);
    }
};

}  // namespace jiffy
