#include "ui/framework/PieChartGraphic.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "core/app/GameManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "ui/framework/ShapePalette.h"

namespace jiffy {

void PieChartGraphic::Fields(eng::FieldList<PieChartGraphic>& f) {
    auto base = f.Base<eng::Graphic>();
    eng::Graphic::Fields(base);
    f("wobble", &PieChartGraphic::wobble);
}

void PieChartGraphic::ClearSegmentRefs() {
    for (Layer& l : segments) l = Layer{};
}

void PieChartGraphic::Update() {
    if (GameManager::IsPaused()) return;
    float wave = 0;
    if (!wobble) {
        time_ = 0;
    } else {
        time_ += 8 * GetWorld().GetTime().deltaTime;
        wave = 8 * std::sin(time_);
    }
    eng::Transform& t = GetTransform();
    float z = glm::degrees(glm::eulerAngles(t.Rotation()).z);
    z = std::fmod(z + 360.0f, 360.0f);
    const float tilt = (z < 180 ? z : z - 360) / 180;
    BuildLayers(tilt, wave, t.LossyScale().x < 0);
}

void PieChartGraphic::BuildLayers(float tilt, float wave, bool flipped) {
    vertices_.clear();
    int sum = 0, filled = 0, top = -1;
    for (size_t k = 0; k < segments.size(); ++k) {
        sum += segments[k].amount;
        if (segments[k].amount > 0) {
            ++filled;
            top = static_cast<int>(k);
        }
    }
    if (sum <= 0) return;
    // The surface's offset at the walls: half the width times the tangent, so it stays level.
    const float angle = tilt * 180 * 0.017453292f;
    const float c = std::abs(std::cos(angle) * 100);
    float slope = c == 0 ? 0 : std::sin(angle) * 100 * 100 / c;
    slope *= 0.5f;

    glm::vec2 p0{0}, p1{0}, p2{0}, p3{0};
    bool started = false;
    // The shaded side is the paint's own colour in shadow, not black: fading to black made every
    // jar read as dark and put light and dark paints closer together than they are.
    constexpr float kShade = 0.8f;
    for (size_t k = 0; k < segments.size(); ++k) {
        const Layer& layer = segments[k];
        if (layer.amount <= 0) continue;
        const float l = flipped ? -slope : slope;
        const int half = layer.amount / 2;  // whole units, as the layers are counted
        const float h = static_cast<float>(half);
        if (started) {
            p2 = p0;
            p3 = p1;
            p0 = {-kHalfWidth, p2.y + h};
            p1 = {kHalfWidth, p3.y + h};
        } else {
            p0 = {-kHalfWidth, h - kHalfHeight + l};
            p1 = {kHalfWidth, h - kHalfHeight - l};
            p2 = {-kHalfWidth, -kHalfHeight};
            p3 = {kHalfWidth, -kHalfHeight};
            const float pour = std::clamp(
                std::max((kFullAmount - layer.amount) / kFullAmount, 0.0f) + (tilt - 0.5f) * 2, 0.0f, 1.0f);
            if (filled == 1 && pour > 0) {
                // The last layer runs up the left wall while its right corner moves toward it.
                p0.y = (2 * kHalfHeight - (h + l)) * pour + (h - kHalfHeight + l);
                p1.x = 2 * kHalfWidth - pour * 2 * kHalfWidth - kHalfWidth;
            }
            started = true;
        }
        if (static_cast<int>(k) == top) {
            const float w = flipped ? -wave : wave;
            p0.y += w;
            p1.y -= w;
        }
        for (glm::vec2* p : {&p0, &p1, &p2, &p3}) p->y = std::min(p->y, kHalfHeight);
        const glm::vec4 colour = ShapePalette::Colour(layer.colourIndex);
        const glm::vec4 dark(glm::vec3(colour) * kShade, colour.a);
        const glm::vec4 left = flipped ? colour : dark, right = flipped ? dark : colour;
        vertices_.push_back({p0, left});
        vertices_.push_back({p1, right});
        vertices_.push_back({p2, left});
        vertices_.push_back({p3, right});
    }
}

void PieChartGraphic::BuildMesh(eng::UiMeshBuilder& mesh, const eng::UiRect&) {
    UiMeshExtensions::AddQuads(mesh, vertices_, glm::vec4(1));  // the canvas applies the tint
}

JIFFY_COMPONENT(PieChartGraphic)

}  // namespace jiffy
