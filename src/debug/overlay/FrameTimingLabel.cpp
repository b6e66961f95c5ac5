/*
 * Rewrites the text each frame from the figures FrameTimingDisplay holds; that component runs
 * earlier in the frame, so they are already refreshed.
 */
#include "debug/overlay/FrameTimingLabel.h"

#include <fmt/format.h>

#include "debug/overlay/FrameTimingDisplay.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"

namespace jiffy {
namespace {
constexpr const char* kCpuFormat = "Logic {:.2f} ms";
constexpr const char* kGpuFormat = "Draw {:.2f} ms";
constexpr const char* kSeparator = "\n";
}  // namespace

void FrameTimingLabel::Fields(eng::FieldList<FrameTimingLabel>& f) {
    f("text", &FrameTimingLabel::text);
}

void FrameTimingLabel::Update() {
    eng::Text* t = text.Get();
    // Without a timing display the text keeps what it last showed. A cpuTime of 3.456 reads "Logic
    // 3.46 ms".
    if (!t || !FrameTimingDisplay::Exists()) return;
    const FrameTimingDisplay* timing = FrameTimingDisplay::Instance();
    t->SetText(fmt::format(kCpuFormat, timing->cpuTime) + kSeparator +
               fmt::format(kGpuFormat, timing->gpuTime));
}

JIFFY_COMPONENT(FrameTimingLabel)

}  // namespace jiffy
