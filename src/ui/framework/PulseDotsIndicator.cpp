/*
 * Update feeds the frame time to Refresh, which recolours every bound dot from progress and a
 * running phase. Finished dots are white, pending ones black.
 */
#include "ui/framework/PulseDotsIndicator.h"

#include <cmath>

#include "engine/canvas/Graphic.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace jiffy {

void PulseDotsIndicator::Fields(eng::FieldList<PulseDotsIndicator>& f) {
    f("dots", &PulseDotsIndicator::dots)("progress", &PulseDotsIndicator::progress);
}

int PulseDotsIndicator::GetActiveIndex() const {
    // Truncates: four dots at progress 0.6 give 2, so dots 0 and 1 are lit and dot 2 pulses. At
    // progress 1 the result is 4, past the last dot, so all are lit.
    return static_cast<int>(static_cast<float>(dots.size()) * progress);
}

float PulseDotsIndicator::GetWorldDelta() const {
    return GetWorld().GetTime().deltaTime;
}

void PulseDotsIndicator::Refresh(float dt) {
    time_ += 2 * dt;
    const int active = GetActiveIndex();
    for (int i = 0; i < static_cast<int>(dots.size()); ++i) {
        eng::Graphic* g = dots[static_cast<size_t>(i)].Get();
        if (!g) continue;
        if (i < active) {
            g->color = glm::vec4(1);
        } else if (i == active) {
            // The absolute value makes brightness swing between 0 and 1, repeating about every
            // 1.57 s.
            const float p = std::abs(std::sin(time_));
            g->color = glm::vec4(p, p, p, 1);
        } else {
            g->color = glm::vec4(0, 0, 0, 1);
        }
    }
}

void PulseDotsIndicator::SetActive(bool active) {
    Object().SetActive(active);
}

JIFFY_COMPONENT(PulseDotsIndicator)

}  // namespace jiffy
