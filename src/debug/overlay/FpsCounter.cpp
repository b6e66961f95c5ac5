/*
 * Counts each update as one frame and turns the count into a rate once the interval has passed.
 */
#include "debug/overlay/FpsCounter.h"

#include <fmt/format.h>

#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"

namespace jiffy {
namespace {
constexpr const char* kRateFormat = "{:.1f} fps";
}

void FpsCounter::Fields(eng::FieldList<FpsCounter>& f) {
    f("text", &FpsCounter::text);
}

void FpsCounter::Update() {
    ++frames;
    const double now = GetWorld().GetTime().unscaledTime;
    if (now - lastTime < kInterval) return;
    // Divides by the time really elapsed, not by kInterval: 90 frames over 1.5 s read 60.0 fps.
    rate = static_cast<float>(frames / (now - lastTime));
    if (eng::Text* t = text.Get()) t->SetText(fmt::format(kRateFormat, rate));
    lastTime = now;
    frames = 0;
}

JIFFY_COMPONENT(FpsCounter)

}  // namespace jiffy
