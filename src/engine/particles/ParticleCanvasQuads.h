#pragma once
// Particles of a canvas-drawn system as quads in canvas units, for the canvas graphic that shows them.
#include <glm/glm.hpp>

#include "engine/render/RenderTypes.h"

namespace eng {

class ParticleSystem;

// Appends one quad (four vertices, six indices) per particle to `out`. `worldToCanvas` takes world
// positions to canvas units; particle sizes follow its x axis. The texture and blend are the caller's.
void AppendParticleQuads(const ParticleSystem& system, const glm::mat4& worldToCanvas, Batch2D& out);

}  // namespace eng
