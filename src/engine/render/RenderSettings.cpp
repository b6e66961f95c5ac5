/*
 * Binds the look settings to their JSON names, picks the component in force and works out fog.
 * Fields pairs names with members, and the three-colour sky has a reader and copier of its own. Of
 * walks every scene on each call and caches nothing, so a changed priority or active state counts
 * from the next call. FogVisibility uses only the members of the object it is called on.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace eng {

JIFFY_COMPONENT(RenderSettings)

RenderSettings::~RenderSettings() = default;

void RenderSettings::Fields(FieldList<RenderSettings>& f) {
    f("fog", &RenderSettings::fog)("fogColor", &RenderSettings::fogColor)("fogDensity",
                                                                          &RenderSettings::fogDensity);
    f.Enum("fogMode", &RenderSettings::fogMode,
           {{"linear", FogMode::Linear},
            {"exponential", FogMode::Exponential},
            {"exponentialSquared", FogMode::ExponentialSquared}});
    f("fogStart", &RenderSettings::fogStart)("fogEnd", &RenderSettings::fogEnd)("skybox",
                                                                                &RenderSettings::skybox);
    f.Custom(
        "sky",
        [](RenderSettings& s, const Json& j, FieldContext& c) {
            if (!j.is_array() || j.size() != 3)
                return c.Fail("expected [top, horizon, bottom] colours"), false;
            // The context's pointer names the place an error is reported at. It is extended for
            // each colour, so a bad horizon under "/sky" reports "/sky/1", and is put back before
            // returning.
            std::string base = c.pointer;
            bool ok = true;
            glm::vec4* out[] = {&s.sky.top, &s.sky.horizon, &s.sky.bottom};
            for (size_t i = 0; i < 3; ++i) {
                c.pointer = base + "/" + std::to_string(i);
                // ReadColor stands left of && so that the later colours are still read after one
                // has failed.
                ok = ReadColor(j[i], *out[i], c) && ok;
            }
            c.pointer = base;
            return ok;
        },
        [](const RenderSettings& from, RenderSettings& to) { to.sky = from.sky; });
    f("ambientSky", &RenderSettings::ambientSky)("ambientGround", &RenderSettings::ambientGround);
    f("ambientIntensity", &RenderSettings::ambientIntensity)("priority", &RenderSettings::priority);
}

const RenderSettings& RenderSettings::Of(World& world) {
    static const RenderSettings defaults;
    const RenderSettings* best = nullptr;
    std::vector<RenderSettings*> found;
    for (const auto& scene : world.Scenes()) {
        for (const auto& root : scene->Roots()) {
            if (root->IsDestroying()) continue;
            found.clear();
            root->GetComponentsInChildren<RenderSettings>(found);
            // The strict comparison keeps the first found on a tie: priorities 0, 5, 5 give the
            // second component.
            for (const RenderSettings* s : found)
                if (s->IsActiveAndEnabled() && (!best || s->priority > best->priority)) best = s;
        }
    }
    return best ? *best : defaults;
}

float RenderSettings::FogVisibility(float d) const {
    if (!fog) return 1;
    switch (fogMode) {
        case FogMode::Linear:
            // With start 10 and end 200, distance 105 gives 95 / 190 = 0.5. An end at or before
            // the start would divide by zero or turn the ramp round, so the fog becomes a hard
            // step at fogEnd.
            return fogEnd > fogStart ? std::clamp((fogEnd - d) / (fogEnd - fogStart), 0.f, 1.f)
                                     : (d < fogEnd ? 1.f : 0.f);
        case FogMode::Exponential:
            return std::exp(-fogDensity * d);
        case FogMode::ExponentialSquared:
            // At density 0.01 this gives about 0.78 at distance 50 and 0.37 at 100.
            return std::exp(-(fogDensity * d) * (fogDensity * d));
    }
    return 1;
}

}  // namespace eng
