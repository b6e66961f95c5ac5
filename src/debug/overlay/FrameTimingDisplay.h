#pragma once
// Keeps the last frame's two costs as the host measured them: the work of a frame apart from its
// drawing (cpuTime) and the drawing (gpuTime), in milliseconds. A frame that was not drawn keeps the
// last drawing figure; without a host both keep their values (zero at first).
#include "core/generic/SingletonBehaviour.h"
#include "engine/scene/Fields.h"

namespace jiffy {

class FrameTimingDisplay : public SingletonBehaviour<FrameTimingDisplay> {
public:
    static constexpr int kExecutionOrder = -2000;  // before the label reads it

    float cpuTime = 0;
    float gpuTime = 0;

    static void Fields(eng::FieldList<FrameTimingDisplay>&) {}
    void Update() override;
};

}  // namespace jiffy
