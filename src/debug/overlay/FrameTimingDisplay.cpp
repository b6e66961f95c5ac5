#include "debug/overlay/FrameTimingDisplay.h"

#include "engine/platform/Host.h"
#include "engine/scene/ComponentRegistry.h"

namespace jiffy {

void FrameTimingDisplay::Update() {
    const eng::Host* host = GetWorld().Service<eng::Host>();
    if (!host) return;
    // Read during the frame, the host's figures are the previous frame's.
    cpuTime = static_cast<float>(host->LastLogicMilliseconds());
    if (host->LastDrawMilliseconds() > 0) gpuTime = static_cast<float>(host->LastDrawMilliseconds());
}

JIFFY_COMPONENT(FrameTimingDisplay)

}  // namespace jiffy
