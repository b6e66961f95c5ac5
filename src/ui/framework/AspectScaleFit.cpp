/*
 * Recomputes a uniform scale each frame, so a change of screen size is followed at once; a
 * reference height of 1200 gives 1200 / 1080, about 1.11.
 */
#include "ui/framework/AspectScaleFit.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "ui/framework/CanvasFit.h"

namespace jiffy {

void AspectScaleFit::Update() {
    const glm::ivec2 screen = CanvasFit::ScreenOf(GetWorld());
    const float s = CanvasFit::ReferenceHeight(screen.x, screen.y) / CanvasFit::kDesignHeight;
    GetTransform().SetLocalScale({s, s, 1});
}

JIFFY_COMPONENT(AspectScaleFit)

}  // namespace jiffy
