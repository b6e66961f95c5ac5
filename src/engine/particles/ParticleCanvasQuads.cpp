/*
 * Turns each live particle into a rotated, coloured quad at the end of a batch, leaving what the
 * batch already holds in place.
 */
#include "engine/particles/ParticleCanvasQuads.h"

#include <cmath>

#include "engine/particles/ParticleSystem.h"

namespace eng {

void AppendParticleQuads(const ParticleSystem& system, const glm::mat4& worldToCanvas, Batch2D& out) {
    // The length of the matrix's x axis is its scale: at 100 canvas units per world unit, a
    // particle of size 0.5 becomes 50 wide.
    const float unit = glm::length(glm::vec3(worldToCanvas[0]));
    // World-space particles had the object's scale put into their size when they spawned, so
    // applying it here would count it twice.
    const float sizeScale = system.simulationSpace == ParticleSpace::Local ? system.SizeScale() : 1.0f;
    const glm::vec4 uv = system.uvRect;
    const glm::vec2 corners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    const glm::vec2 uvs[4] = {
        {uv.x, uv.y}, {uv.x + uv.z, uv.y}, {uv.x + uv.z, uv.y + uv.w}, {uv.x, uv.y + uv.w}};
    out.vertices.reserve(out.vertices.size() + system.Particles().size() * 4);
    out.indices.reserve(out.indices.size() + system.Particles().size() * 6);
    for (const Particle& p : system.Particles()) {
        glm::vec2 centre = glm::vec2(worldToCanvas * glm::vec4(system.WorldPosition(p), 1));
        float size = p.size * sizeScale * unit;
        float a = glm::radians(p.rotation);
        float c = std::cos(a), s = std::sin(a);
        glm::u8vec4 colour(glm::round(glm::clamp(p.color, 0.0f, 1.0f) * 255.0f));
        // Indices are offset by the vertices already present, so several systems can share a
        // batch.
        auto base = static_cast<uint32_t>(out.vertices.size());
        for (int i = 0; i < 4; ++i) {
            glm::vec2 k = corners[i] * size;
            out.vertices.push_back(
                {centre + glm::vec2(k.x * c - k.y * s, k.x * s + k.y * c), uvs[i], colour});
        }
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) out.indices.push_back(base + i);
    }
}

}  // namespace eng
