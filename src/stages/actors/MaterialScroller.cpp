/*
 * Start takes the mesh's own texture offset as the base. Update then adds speed times frame time
 * to that running sum and writes the sum, plus the extra offset, back to the mesh.
 */
#include "stages/actors/MaterialScroller.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace jiffy {

JIFFY_COMPONENT(MaterialScroller)

void MaterialScroller::Fields(eng::FieldList<MaterialScroller>& f) {
    f("scrollSpeedX", &MaterialScroller::scrollSpeedX)("scrollSpeedY", &MaterialScroller::scrollSpeedY)(
        "extraOffsetX", &MaterialScroller::extraOffsetX)("extraOffsetY", &MaterialScroller::extraOffsetY);
}

void MaterialScroller::Start() {
    eng::MeshRenderer* r = Object().GetComponent<eng::MeshRenderer>();
    renderer_ = r;
    if (r) accumulated_ = r->textureOffset;
}

void MaterialScroller::Update() {
    eng::MeshRenderer* r = renderer_.Get();
    if (!r) return;
    accumulated_ += GetWorld().GetTime().deltaTime * glm::vec2(scrollSpeedX, scrollSpeedY);
    // The extra offset is added only on writing and never builds up: a sum of 0.5 with an extra of
    // 0.1 shows 0.6, and setting the extra to 0 returns to 0.5.
    r->textureOffset = accumulated_ + glm::vec2(extraOffsetX, extraOffsetY);
}

}  // namespace jiffy
