/*
 * Update advances a phase and rebuilds the four corners of the band; BuildMesh later hands those
 * stored corners to the mesh.
 */
#include "ui/framework/RadialSegmentsGraphic.h"

#include <cmath>

#include "core/app/GameManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "ui/framework/ShapePalette.h"

namespace jiffy {

void RadialSegmentsGraphic::Fields(eng::FieldList<RadialSegmentsGraphic>& f) {
    auto base = f.Base<eng::Graphic>();
    eng::Graphic::Fields(base);
    f("length", &RadialSegmentsGraphic::length)("colourIndex", &RadialSegmentsGraphic::colourIndex);
}

void RadialSegmentsGraphic::Update() {
    if (GameManager::IsPaused()) return;
    time_ += 10 * GetWorld().GetTime().deltaTime;
    // The offset swings between -2 and 2, so the band is 8 to 12 units wide.
    BuildShape(2 * std::sin(time_));
}

void RadialSegmentsGraphic::BuildShape(float offset) {
    // A length of 37.8 draws 37 units.
    const float h = std::trunc(length);
    const glm::vec4 c = ShapePalette::Colour(colourIndex);
    // The corners go top left, top right, bottom left, bottom right; the left edge stays at -5.
    vertices_ = {{{-5, 0}, c}, {{5 + offset, 0}, c}, {{-5, -h}, c}, {{5 + offset, -h}, c}};
}

void RadialSegmentsGraphic::BuildMesh(eng::UiMeshBuilder& mesh, const eng::UiRect&) {
    UiMeshExtensions::AddQuads(mesh, vertices_, glm::vec4(1));  // the canvas applies the tint
}

JIFFY_COMPONENT(RadialSegmentsGraphic)

}  // namespace jiffy
