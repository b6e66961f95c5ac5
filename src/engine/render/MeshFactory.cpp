#include "engine/render/MeshFactory.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

namespace eng {

namespace {

constexpr float kHalfPi = glm::half_pi<float>();
constexpr float kPi = glm::pi<float>();

// Radius of a compact shape whose cut rounds a bevel as finely as a box's or a wedge's needs, per unit
// of bevel: the full cut (four facets to a quarter round) from a bevel of about 4 pixels, where the
// reduced cut's two facets would stray by a third of a pixel; the reduced cut down to a bevel of a
// pixel, under which the coarse cut's sharp edge is within half a pixel of the rounded one.
constexpr float kBevelDetailRadius = 14;
// The bounding radius of a cylinder or cone whose height is its diameter, and of a capsule twice as
// tall as it is wide, per unit of the round section's radius: the shapes the cuts were sized on.
constexpr float kCompactCylinderRadius = 1.7320508f;  // sqrt(3)
constexpr float kCompactCapsuleRadius = 2.4494897f;   // sqrt(6)

// One point of a profile swept around the y axis: radius, height, outward normal in (r, y).
struct ProfilePoint {
    float r, y;
    glm::vec2 n;
};

// Sweeps a profile, ordered so that its outward normal is its direction turned a quarter to the left
// (top to bottom along the outside), around y.
Mesh Lathe(const std::vector<ProfilePoint>& profile, int sides, glm::u8vec4 color) {
    Mesh m;
    const int cols = sides + 1;  // the seam column is repeated so the texture wraps once
    for (size_t i = 0; i < profile.size(); ++i) {
        const auto& p = profile[i];
        for (int j = 0; j < cols; ++j) {
            float a = 2 * kPi * float(j) / float(sides);
            float c = std::cos(a), s = std::sin(a);
            MeshVertex v;
            v.position = {p.r * c, p.y, p.r * s};
            v.normal = glm::normalize(glm::vec3(p.n.x * c, p.n.y, p.n.x * s));
            v.color = color;
            v.uv = {float(j) / float(sides), 1 - float(i) / float(profile.size() - 1)};
            m.vertices.push_back(v);
        }
    }
    // Triangles of no area are left out: the rasteriser would shade their corners and set them up
    // only to find them empty. They are a pole's half of each quad, and the whole band between two
    // rows at the same place (a sharp rim, where only the normal turns).
    auto same = [](const ProfilePoint& a, const ProfilePoint& b) { return a.r == b.r && a.y == b.y; };
    for (uint32_t i = 0; i + 1 < profile.size(); ++i) {
        const ProfilePoint &top = profile[i], &bottom = profile[i + 1];
        if (same(top, bottom)) continue;
        for (uint32_t j = 0; j < uint32_t(sides); ++j) {
            uint32_t a = i * cols + j, b = a + 1, c = a + cols, d = c + 1;
            if (top.r != 0) m.indices.insert(m.indices.end(), {a, b, c});
            if (bottom.r != 0) m.indices.insert(m.indices.end(), {b, d, c});
        }
    }
    return m;
}

// A quarter (or any) arc of the profile around centre (cr, cy), from angle a0 to a1 measured from +y
// towards +r.
void Arc(std::vector<ProfilePoint>& out, float cr, float cy, float radius, float a0, float a1, int steps) {
    for (int k = 0; k <= steps; ++k) {
        float a = a0 + (a1 - a0) * float(k) / float(steps);
        glm::vec2 n{std::sin(a), std::cos(a)};
        // sin(pi) is not quite 0: snap, so that the poles close exactly.
        if (std::abs(n.x) < 1e-6f) n.x = 0;
        out.push_back({cr + radius * n.x, cy + radius * n.y, n});
    }
}

// Steps of a rounded corner turning by `radians`: `perQuarter` for a right angle, at least `least`.
int ArcSteps(float radians, int perQuarter = 3, int least = 2) {
    return std::max(least, int(std::lround(radians / kHalfPi * float(perQuarter))));
}

// Turns every triangle whose face disagrees with its vertex normals, for generators whose winding
// depends on the outline they are given.
void OrientOutward(Mesh& m) {
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const auto &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]],
                   &c = m.vertices[m.indices[i + 2]];
        glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::dot(face, a.normal + b.normal + c.normal) < 0) std::swap(m.indices[i + 1], m.indices[i + 2]);
    }
}

struct OutlinePoint {
    glm::vec2 p, n;  // in the (z, y) plane
};

// Rounded outline of a convex polygon given counter-clockwise in (z, y).
std::vector<OutlinePoint> RoundedOutline(const std::vector<glm::vec2>& corners, float radius, int perQuarter,
                                         int least) {
    std::vector<OutlinePoint> out;
    const size_t n = corners.size();
    for (size_t i = 0; i < n; ++i) {
        glm::vec2 prev = corners[(i + n - 1) % n], cur = corners[i], next = corners[(i + 1) % n];
        glm::vec2 d0 = glm::normalize(cur - prev), d1 = glm::normalize(next - cur);
        glm::vec2 n0{d0.y, -d0.x}, n1{d1.y, -d1.x};
        glm::vec2 bisector = glm::normalize(n0 + n1);
        float cosHalf = glm::dot(bisector, n0);
        glm::vec2 centre = cur - bisector * (radius / std::max(cosHalf, 1e-3f));
        float a0 = std::atan2(n0.y, n0.x), a1 = std::atan2(n1.y, n1.x);
        if (a1 < a0) a1 += 2 * kPi;
        int steps = ArcSteps(a1 - a0, perQuarter, least);
        for (int k = 0; k <= steps; ++k) {
            float a = a0 + (a1 - a0) * float(k) / float(steps);
            glm::vec2 dir{std::cos(a), std::sin(a)};
            out.push_back({centre + dir * radius, dir});
        }
    }
    return out;
}

// Sweeps a closed outline along x over `length`, rounding both ends with `bevel`.
Mesh Extrude(const std::vector<OutlinePoint>& outline, float length, float bevel, int steps,
             glm::u8vec4 color) {
    Mesh m;
    const auto cols = uint32_t(outline.size() + 1);
    std::vector<std::pair<float, float>> rings;  // (x, cap angle); the angle is 0 on a cap, pi/2 on the side
    for (int k = 0; k <= steps; ++k) rings.push_back({-1, kHalfPi * float(k) / float(steps)});
    for (int k = steps; k >= 0; --k) rings.push_back({1, kHalfPi * float(k) / float(steps)});
    for (size_t r = 0; r < rings.size(); ++r) {
        auto [side, phi] = rings[r];
        float x = side * (length / 2 - bevel + bevel * std::cos(phi));
        float inset = bevel - bevel * std::sin(phi);
        for (uint32_t j = 0; j < cols; ++j) {
            const auto& o = outline[j % outline.size()];
            glm::vec2 p = o.p - o.n * inset;
            MeshVertex v;
            v.position = {x, p.y, p.x};
            v.normal =
                glm::normalize(glm::vec3(side * std::cos(phi), o.n.y * std::sin(phi), o.n.x * std::sin(phi)));
            v.color = color;
            v.uv = {float(j) / float(cols - 1), float(r) / float(rings.size() - 1)};
            m.vertices.push_back(v);
        }
    }
    for (uint32_t r = 0; r + 1 < rings.size(); ++r) {
        for (uint32_t j = 0; j + 1 < cols; ++j) {
            uint32_t a = r * cols + j, b = a + 1, c = a + cols, d = c + 1;
            m.indices.insert(m.indices.end(), {a, b, c, b, d, c});
        }
    }
    // Flat caps: a fan from the middle of each end.
    glm::vec2 mid{0};
    for (const auto& o : outline) mid += o.p;
    mid /= float(outline.size());
    for (int end = 0; end < 2; ++end) {
        float side = end == 0 ? -1.f : 1.f;
        uint32_t ring = end == 0 ? 0 : uint32_t(rings.size() - 1);
        auto centre = uint32_t(m.vertices.size());
        MeshVertex v;
        v.position = {side * length / 2, mid.y, mid.x};
        v.normal = {side, 0, 0};
        v.color = color;
        v.uv = {0.5f, 0.5f};
        m.vertices.push_back(v);
        for (uint32_t j = 0; j + 1 < cols; ++j)
            m.indices.insert(m.indices.end(), {centre, ring * cols + j, ring * cols + j + 1});
    }
    OrientOutward(m);
    return m;
}

}  // namespace

Mesh MeshFactory::RoundedBox(glm::vec3 size, float radius, glm::u8vec4 color, int bevelSegments) {
    glm::vec3 h = glm::abs(size) * 0.5f;
    float r = std::clamp(radius, 0.f, std::min({h.x, h.y, h.z}));
    glm::vec3 inner = h - r;
    const int s = r > 0 ? std::max(1, bevelSegments) : 0;
    // Coordinates along one axis: spaced by equal angles over the rounded band, none inside the flat part.
    auto axis = [&](float half, float in) {
        std::vector<float> c;
        for (int k = 0; k <= s; ++k)
            c.push_back(-in - r * std::tan(glm::quarter_pi<float>() * float(s - k) / float(std::max(s, 1))));
        for (int k = s; k >= 0; --k)
            c.push_back(in + r * std::tan(glm::quarter_pi<float>() * float(s - k) / float(std::max(s, 1))));
        if (s == 0) c = {-half, half};
        return c;
    };
    // Each face: its normal axis and two tangent axes with cross(u, v) = normal.
    struct Face {
        int n, u, v;
        float sign;
    };
    const Face faces[] = {{0, 1, 2, 1},  {0, 2, 1, -1}, {1, 2, 0, 1},
                          {1, 0, 2, -1}, {2, 0, 1, 1},  {2, 1, 0, -1}};
    Mesh m;
    for (const Face& f : faces) {
        auto us = axis(h[f.u], inner[f.u]);
        auto vs = axis(h[f.v], inner[f.v]);
        auto base = uint32_t(m.vertices.size());
        for (float uc : us) {
            for (float vc : vs) {
                glm::vec3 p{0};
                p[f.n] = f.sign * h[f.n];
                p[f.u] = uc;
                p[f.v] = vc;
                glm::vec3 q = glm::clamp(p, -inner, inner);
                MeshVertex vert;
                glm::vec3 d = p - q;
                if (r > 0 && glm::length(d) > 0) {
                    vert.normal = glm::normalize(d);
                    vert.position = q + vert.normal * r;
                } else {
                    vert.normal = glm::vec3(0);
                    vert.normal[f.n] = f.sign;
                    vert.position = p;
                }
                vert.color = color;
                vert.uv = {uc / (2 * h[f.u]) + 0.5f, vc / (2 * h[f.v]) + 0.5f};
                m.vertices.push_back(vert);
            }
        }
        auto nv = uint32_t(vs.size());
        for (uint32_t i = 0; i + 1 < us.size(); ++i) {
            for (uint32_t j = 0; j + 1 < nv; ++j) {
                uint32_t a = base + i * nv + j, b = a + nv, c = a + 1, d = b + 1;
                m.indices.insert(m.indices.end(), {a, b, c, b, d, c});
            }
        }
    }
    return m;
}

Mesh MeshFactory::Cylinder(float radius, float height, float bevel, glm::u8vec4 color, int sides,
                           int bevelSegments) {
    float hh = height / 2;
    float b = std::clamp(bevel, 0.f, std::min(radius, hh));
    std::vector<ProfilePoint> p;
    p.push_back({0, hh, {0, 1}});
    int steps = b < 0.05f ? 1 : std::max(1, bevelSegments);
    Arc(p, radius - b, hh - b, b, 0, kHalfPi, steps);
    Arc(p, radius - b, -hh + b, b, kHalfPi, kPi, steps);
    p.push_back({0, -hh, {0, -1}});
    return Lathe(p, sides, color);
}

Mesh MeshFactory::Sphere(float radius, glm::u8vec4 color, int sides, int rings) {
    std::vector<ProfilePoint> p;
    Arc(p, 0, 0, radius, 0, kPi, std::max(2, rings));
    return Lathe(p, sides, color);
}

Mesh MeshFactory::Capsule(float radius, float height, glm::u8vec4 color, int sides, int capSteps) {
    float straight = std::max(0.f, height / 2 - radius);
    std::vector<ProfilePoint> p;
    Arc(p, 0, straight, radius, 0, kHalfPi, std::max(1, capSteps));
    Arc(p, 0, -straight, radius, kHalfPi, kPi, std::max(1, capSteps));
    return Lathe(p, sides, color);
}

Mesh MeshFactory::Cone(float radius, float height, float bevel, glm::u8vec4 color, int sides,
                       int bevelSteps) {
    float hh = height / 2;
    float slant = std::sqrt(radius * radius + height * height);
    float b = std::clamp(bevel, 0.f, 0.3f * std::min(radius, height));
    // Slant normal, and the angle of it from +y.
    glm::vec2 n{height / slant, radius / slant};
    float alpha = std::atan2(n.x, n.y);
    float tipCentre = hh - b * slant / std::max(radius, 1e-4f);
    float rimCentre = ((height - b) * radius - b * slant) / std::max(height, 1e-4f);
    std::vector<ProfilePoint> p;
    Arc(p, 0, tipCentre, b, 0, alpha, std::max(1, bevelSteps));
    Arc(p, std::max(rimCentre, 0.f), -hh + b, b, alpha, kPi, std::max(1, bevelSteps));
    p.push_back({0, -hh, {0, -1}});
    return Lathe(p, sides, color);
}

Mesh MeshFactory::Torus(float radius, float tube, glm::u8vec4 color, int sides, int tubeSides) {
    std::vector<ProfilePoint> p;
    for (int k = 0; k <= tubeSides; ++k) {
        // Clockwise around the tube's section, so that the outward normal is on the profile's left.
        float a = 2 * kPi * float(tubeSides - k) / float(tubeSides);
        glm::vec2 n{std::cos(a), std::sin(a)};
        p.push_back({radius + tube * n.x, tube * n.y, n});
    }
    return Lathe(p, sides, color);
}

Mesh MeshFactory::Wedge(glm::vec3 size, float bevel, glm::u8vec4 color, int bevelSegments) {
    glm::vec3 h = glm::abs(size) * 0.5f;
    float b = std::clamp(bevel, 0.f, 0.3f * std::min({h.x * 2, h.y, h.z}));
    // Fewer bevel segments also round the outline's corners more coarsely.
    int perQuarter = bevelSegments >= 2 ? 3 : 1, least = bevelSegments >= 2 ? 2 : 1;
    auto outline =
        RoundedOutline({{-h.z, -h.y}, {h.z, -h.y}, {h.z, h.y}}, std::max(b, 1e-4f), perQuarter, least);
    return Extrude(outline, h.x * 2, b, std::max(1, bevelSegments), color);
}

Mesh MeshFactory::Build(const ShapeDesc& d, glm::u8vec4 color) {
    // Cuts per detail: full, reduced, coarse. A coarse box or cylinder keeps no bevel at all: it is
    // only drawn a few pixels across, or into the shadow map, where a rounded edge is not seen.
    // A torus's ring is wider than the rest of a shape of its size: it takes more sides, but below
    // the reduced cut (a ring under about 10 pixels across its radius) as many as the others, which
    // keep it within half a pixel of round.
    struct Cut {
        int bevelSegments, sides, rings, roundSteps, ringSides;
        bool keepBevel;
    };
    constexpr Cut kCuts[kMeshDetails] = {
        {2, 20, 10, 5, 28, true}, {1, 14, 7, 3, 19, true}, {1, 10, 5, 2, 10, false}, {1, 8, 4, 1, 8, false}};
    const Cut& cut = kCuts[int(d.detail)];
    float bevel = cut.keepBevel ? d.bevel : 0.f;
    int sides = cut.sides, tubeSides = cut.rings;
    Mesh m;
    switch (d.shape) {
        case Shape::Box:
            return RoundedBox(d.size, bevel, color, cut.bevelSegments);
        case Shape::Cylinder:
            m = Cylinder(d.size.x / 2, d.size.y, bevel, color, sides, cut.bevelSegments);
            break;
        case Shape::Sphere:
            m = Sphere(d.size.x / 2, color, sides - 2, cut.rings);
            break;
        case Shape::Capsule:
            m = Capsule(d.size.x / 2, d.size.y, color, sides, cut.roundSteps);
            break;
        case Shape::Cone:
            m = Cone(d.size.x / 2, d.size.y, d.bevel, color, sides, cut.roundSteps - 2);
            break;
        case Shape::Torus:
            m = Torus(d.size.x / 2 - d.size.y / 2, d.size.y / 2, color, cut.ringSides, tubeSides);
            break;
        case Shape::Wedge:
            m = Wedge(d.size, bevel, color, cut.keepBevel ? cut.bevelSegments : 1);
            break;
    }
    // Facets and rounding leave round shapes a little short of their box: stretch them to fill it, so
    // that a shape's size is exactly what content asks for (and stacked parts touch).
    Bounds b = m.ComputeBounds();
    glm::vec3 want = glm::abs(d.size);
    if (d.shape != Shape::Wedge && d.shape != Shape::Box) want.z = want.x;
    glm::vec3 have = b.max - b.min;
    glm::vec3 scale{1};
    for (int i = 0; i < 3; ++i)
        if (have[i] > 1e-6f && want[i] > 1e-6f) scale[i] = want[i] / have[i];
    glm::mat4 fit = glm::scale(glm::mat4(1), scale) * glm::translate(glm::mat4(1), -b.Center());
    Mesh fitted;
    fitted.Append(m, fit);
    return fitted;
}

float MeshFactory::DetailShare(const ShapeDesc& d) {
    glm::vec3 h = glm::abs(d.size) * 0.5f;
    // Round shapes are as deep as they are wide; the mesh fills that box, so this is its bounding radius.
    const bool round = d.shape != Shape::Box && d.shape != Shape::Wedge;
    if (round) h.z = h.x;
    const float whole = glm::length(h);
    if (whole <= 0) return 1;
    float part = whole;
    switch (d.shape) {
        case Shape::Box:
            part = kBevelDetailRadius * std::clamp(d.bevel, 0.f, std::min({h.x, h.y, h.z}));
            break;
        case Shape::Wedge:  // the bevel as Wedge clamps it
            part = kBevelDetailRadius * std::clamp(d.bevel, 0.f, 0.3f * std::min({h.x * 2, h.y, h.z}));
            break;
        case Shape::Cylinder:  // the coarse cut drops its bevel: the bevel keeps it until it is small
            part = std::max(kCompactCylinderRadius * h.x,
                            kBevelDetailRadius * std::clamp(d.bevel, 0.f, std::min(h.x, h.y)));
            break;
        case Shape::Cone:  // every cut keeps its bevel
            part = kCompactCylinderRadius * h.x;
            break;
        case Shape::Capsule:
            part = kCompactCapsuleRadius * h.x;
            break;
        case Shape::Sphere:
        case Shape::Torus:
            break;
    }
    return std::clamp(part / whole, 0.f, 1.f);
}

std::shared_ptr<const Mesh> MeshFactory::Shared(const ShapeDesc& desc) {
    static std::mutex mutex;
    static std::map<ShapeDesc, std::shared_ptr<const Mesh>> cache;
    std::lock_guard lock(mutex);
    auto& slot = cache[desc];
    if (!slot) slot = std::make_shared<const Mesh>(Build(desc));
    return slot;
}

}  // namespace eng
