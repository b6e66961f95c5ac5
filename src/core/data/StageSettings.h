#pragma once
// The tuning of the stage kinds other than the course (which has TuningConfigAsset): one small
// settings record per kind, each read from its own content file.
#include <glm/glm.hpp>

#include <vector>

#include "core/generic/RecordFields.h"

namespace jiffy {

struct WalkerStageSettings {
    float walkSpeed = 1;
    float speedFactor = 1;  // multiplies walkSpeed and the animation speed while a walker hurries
    float impactSpeed = 1;  // 2D speed above which a contact prop reacts
    float pushSpeed = 1;    // sideways speed given once to the partner-seeking walker when it turns
    static void Fields(RecordFields<WalkerStageSettings>& f) {
        f("walkSpeed", &WalkerStageSettings::walkSpeed)("speedFactor", &WalkerStageSettings::speedFactor)(
            "impactSpeed", &WalkerStageSettings::impactSpeed)("pushSpeed", &WalkerStageSettings::pushSpeed);
    }
};

struct BoardStageSettings {
    float gameSpeed = 1;  // the turn director divides its waits by it
    static void Fields(RecordFields<BoardStageSettings>& f) {
        f("gameSpeed", &BoardStageSettings::gameSpeed);
    }
};

struct BlockStageSettings {
    float pushSpeedA = 1;  // push speed
    float pushSpeedB = 1;  // nudge speed
    float pushDelayB = 0;  // nudge time in seconds
    static void Fields(RecordFields<BlockStageSettings>& f) {
        f("pushSpeedA", &BlockStageSettings::pushSpeedA)("pushSpeedB", &BlockStageSettings::pushSpeedB)(
            "pushDelayB", &BlockStageSettings::pushDelayB);
    }
};

// Sorting by amounts (kind 5): pour speed, palette and the container row's spacing and width, both
// indexed by container count - 1.
struct SortSettingsB {
    float speedDivisor = 1;  // amounts pour at 250 / value per second when value > 0
    std::vector<glm::vec4> colours;
    std::vector<float> slotSpacing;
    std::vector<float> rowWidths;
    static void Fields(RecordFields<SortSettingsB>& f) {
        f("speedDivisor", &SortSettingsB::speedDivisor)("colours", &SortSettingsB::colours)(
            "slotSpacing", &SortSettingsB::slotSpacing)("rowWidths", &SortSettingsB::rowWidths);
    }
};

// Sorting by units (kind 6): transfer speed and palette.
struct SortSettingsA {
    float speedDivisor = 1;  // units move at 100 / value per second when value > 0
    std::vector<glm::vec4> colours;
    static void Fields(RecordFields<SortSettingsA>& f) {
        f("speedDivisor", &SortSettingsA::speedDivisor)("colours", &SortSettingsA::colours);
    }
};

}  // namespace jiffy
