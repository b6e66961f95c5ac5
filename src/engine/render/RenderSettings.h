#pragma once
// The look of the whole scene: fog, the skybox gradient and the ambient light. Of the active
// RenderSettings in the world the one of highest priority is used (the first of them on a tie), so
// that a setting that brings its own look stands over a game-wide one; without any the defaults below
// apply.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace eng {

class World;

enum class FogMode : uint8_t { Linear, Exponential, ExponentialSquared };

struct SkyGradient {
    glm::vec4 top{0.42f, 0.58f, 0.78f, 1};
    glm::vec4 horizon{0.95f, 0.86f, 0.72f, 1};
    glm::vec4 bottom{0.55f, 0.45f, 0.38f, 1};
};

class RenderSettings : public Component {
public:
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    glm::vec4 fogColor{0.85f, 0.78f, 0.7f, 1};
    float fogDensity = 0.01f;
    float fogStart = 10, fogEnd = 200;  // linear fog
    bool skybox = true;                 // false: cameras that clear to the skybox clear to their colour
    SkyGradient sky;
    glm::vec4 ambientSky{0.55f, 0.6f, 0.7f, 1};       // ambient from above
    glm::vec4 ambientGround{0.35f, 0.28f, 0.22f, 1};  // ambient from below
    float ambientIntensity = 1;
    int priority = 0;

    // Out of line, so that whatever uses the type links its .cpp and with it the registration.
    ~RenderSettings() override;
    static void Fields(FieldList<RenderSettings>& f);
    // The settings in force in `world`: the active component of highest priority, else the defaults.
    static const RenderSettings& Of(World& world);
    // Fog factor at a view distance: 1 clear, 0 all fog.
    float FogVisibility(float distance) const;
};

}  // namespace eng
