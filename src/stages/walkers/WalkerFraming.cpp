#include "stages/walkers/WalkerFraming.h"

#include <algorithm>
#include <limits>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace jiffy {

float WalkerFraming::Lift(const eng::Camera& camera, const std::vector<eng::Bounds>& content) {
    // On the frame, 0 at its foot and 1 at its top: the stage's highest corner, and the lowest front
    // edge of a top face (the pits' floor: what stands lower is the base under the whole stage).
    float top = -std::numeric_limits<float>::infinity(), foot = std::numeric_limits<float>::infinity();
    float nearest = std::numeric_limits<float>::infinity();
    for (const eng::Bounds& b : content)
        for (int c = 0; c < 8; ++c) {
            glm::vec3 p{c & 1 ? b.max.x : b.min.x, c & 2 ? b.max.y : b.min.y, c & 4 ? b.max.z : b.min.z};
            glm::vec3 v = camera.WorldToViewportPoint(p);
            if (v.z <= 0) continue;
            top = std::max(top, v.y);
            if (c & 2) foot = std::min(foot, v.y);
            nearest = std::min(nearest, v.z);
        }
    if (!(top > foot)) return 0;
    // Room to go: the stage moves down the frame as the camera goes up.
    const float room = std::min(kTopLimit - top, foot - kFootMargin);
    if (room <= 0) return 0;
    // A lift of d moves a point at depth z down the frame by d / (2 z tan(fov / 2)); the nearest
    // corners move most, so measuring at their depth never overshoots.
    const glm::vec3 low = camera.ViewportToWorld({0.5f, 0.0f, nearest});
    const glm::vec3 high = camera.ViewportToWorld({0.5f, 1.0f, nearest});
    return room * glm::length(high - low);
}

void WalkerFraming::Apply(eng::Camera& camera, eng::GameObject& stageRoot) {
    std::vector<eng::Bounds> content;
    for (const auto& owned : stageRoot.Children()) {
        eng::GameObject* child = owned.get();
        if (!child || !child->ActiveInHierarchy()) continue;
        std::vector<eng::Camera*> cameras;
        child->GetComponentsInChildren(cameras);
        if (!cameras.empty()) continue;  // the setting: backdrop, shelf and table
        std::vector<eng::MeshRenderer*> meshes;
        child->GetComponentsInChildren(meshes);
        for (eng::MeshRenderer* m : meshes)
            if (m->Object().ActiveInHierarchy()) content.push_back(m->WorldBounds());
    }
    const float lift = Lift(camera, content);
    if (lift <= 0) return;
    eng::Transform& t = camera.GetTransform();
    t.SetPosition(t.Position() + glm::vec3(0, lift, 0));
}

}  // namespace jiffy
