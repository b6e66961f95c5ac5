/*
 * Registers the light component, binds its settings to the names used for its fields, and derives
 * its direction from the object's transform.
 */
#include "engine/render/Light.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace eng {

JIFFY_COMPONENT(Light)

Light::~Light() = default;

void Light::Fields(FieldList<Light>& f) {
    f.Enum("role", &Light::role, {{"key", LightRole::Key}, {"fill", LightRole::Fill}});
    f("color", &Light::color)("intensity", &Light::intensity)("shadows", &Light::shadows);
    f("shadowStrength", &Light::shadowStrength)("shadowSoftness", &Light::shadowSoftness);
    f("shadowDistance", &Light::shadowDistance);
}

// Worked out on each call and not stored, so it follows the transform.
glm::vec3 Light::Direction() const {
    return glm::normalize(GetTransform().Forward());
}

}  // namespace eng
