#pragma once
// A directional light shining along its object's forward axis. The first active key light lights the
// scene and casts the soft shadows; fill lights add colour without shadows. Ambient light comes from
// RenderSettings.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace eng {

enum class LightRole : uint8_t { Key, Fill };

class Light : public Component {
public:
    LightRole role = LightRole::Key;
    glm::vec4 color{1.0f, 0.93f, 0.82f, 1};  // warm
    float intensity = 1;
    bool shadows = true;           // key lights only
    float shadowStrength = 0.75f;  // 0 no shadow, 1 black
    float shadowSoftness = 1.5f;   // filter radius in shadow-map texels
    float shadowDistance = 40;     // shadows are drawn this far from the camera

    // Out of line, so that whatever uses the type links its .cpp and with it the registration.
    ~Light() override;
    static void Fields(FieldList<Light>& f);
    glm::vec3 Direction() const;  // unit vector the light travels along
};

}  // namespace eng
