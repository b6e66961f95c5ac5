#pragma once
// A view of the world: perspective or orthographic, drawn in order of depth into its viewport, after
// clearing to a colour or the skybox, showing only the layers of its culling mask. Screen points are
// in pixels of the target with y up from the bottom-left corner; z is the distance along the view.
#include <glm/glm.hpp>

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace eng {

enum class Projection : uint8_t { Perspective, Orthographic };
enum class ClearMode : uint8_t { Skybox, Color, DepthOnly, Nothing };

struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};  // unit length
    glm::vec3 At(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    Projection projection = Projection::Perspective;
    float fieldOfView = 60;      // vertical, degrees
    float orthographicSize = 5;  // half the view's height in world units
    float nearClip = 0.3f;
    float farClip = 1000;
    float depth = 0;  // lower draws first
    ClearMode clear = ClearMode::Skybox;
    glm::vec4 background{0.19f, 0.3f, 0.47f, 1};
    uint32_t cullingMask = ~0u;      // bit n shows layer n
    glm::vec4 viewport{0, 0, 1, 1};  // x, y, width, height as fractions of the target
    bool main = false;               // the camera that Camera::Main finds first

    // Out of line, so that whatever uses the type links its .cpp and with it the registration.
    ~Camera() override;
    static void Fields(FieldList<Camera>& f);
    void Awake() override;

    // The camera marked main, else the first active camera (in the order of the object tree); null
    // when there is none. Asked many times a frame, so it looks only at the world's cameras.
    static Camera* Main(World& world);
    // Gives every camera of the world, active or not, the size of what it draws into; a camera that
    // wakes later takes the last size given.
    static void SizeAll(World& world, glm::ivec2 size);

    // Size of what the camera draws into; the renderer sets it every frame, so that queries made
    // between frames agree with the last picture (1280x720 until then).
    glm::ivec2 TargetSize() const { return targetSize_; }
    void SetTargetSize(glm::ivec2 size) { targetSize_ = glm::max(size, glm::ivec2(1)); }
    glm::ivec4 PixelRect() const;  // x, y, width, height of the viewport in target pixels
    float Aspect() const;

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    glm::mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }
    bool ShowsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer & 1u); }

    // Target pixels (y up) and the distance in front of the camera.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    // `viewport` x, y in 0..1 of the viewport, z the distance in front of the camera.
    glm::vec3 ViewportToWorld(const glm::vec3& viewport) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    // The ray from the near plane through a target pixel (y up).
    Ray ScreenPointToRay(const glm::vec2& screen) const;

private:
    glm::ivec2 targetSize_{1280, 720};
};

}  // namespace eng
