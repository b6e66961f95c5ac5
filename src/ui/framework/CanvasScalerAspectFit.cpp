/*
 * Recomputes the height from the current screen on each Update and compares it with the scaler's
 * own value, so a resize needs no event and a reference changed elsewhere is put back.
 */
#include "ui/framework/CanvasScalerAspectFit.h"

#include "engine/canvas/CanvasScaler.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/CanvasFit.h"

namespace jiffy {

void CanvasScalerAspectFit::Start() {
    scaler_ = Object().GetComponent<eng::CanvasScaler>();
}

void CanvasScalerAspectFit::Update() {
    eng::CanvasScaler* scaler = scaler_.Get();
    if (!scaler) return;
    const glm::ivec2 screen = CanvasFit::ScreenOf(GetWorld());
    const float height = CanvasFit::ReferenceHeight(screen.x, screen.y);
    // Whole numbers are enough for the comparison, since ReferenceHeight returns a truncated
    // value.
    if (static_cast<int>(scaler->referenceResolution.x) == CanvasFit::kDesignWidth &&
        static_cast<int>(scaler->referenceResolution.y) == static_cast<int>(height))
        return;
    scaler->referenceResolution = {static_cast<float>(CanvasFit::kDesignWidth), height};
}

JIFFY_COMPONENT(CanvasScalerAspectFit)

}  // namespace jiffy
