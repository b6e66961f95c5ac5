/*
 * Turns a sprite and a rectangle into quads or triangle fans. PopulateMesh resolves the sprite,
 * fits the rectangle to its aspect if asked, and hands both to the builder for the image type. The
 * builders work from their arguments alone. Fills are shaped in a unit square that is mapped onto
 * the rectangle and the texture area alike, so the picture stays in place while the fill amount
 * changes. Vertices are white because the tint is applied afterwards.
 */
#include "engine/canvas/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/scene/ComponentRegistry.h"

namespace eng {

JIFFY_COMPONENT(Image)

void Image::Fields(FieldList<Image>& f) {
    auto base = f.Base<Graphic>();
    Graphic::Fields(base);
    f("sprite", &Image::sprite);
    f.Enum("imageType", &Image::type,
           {{"simple", ImageType::Simple}, {"sliced", ImageType::Sliced}, {"filled", ImageType::Filled}});
    f("preserveAspect", &Image::preserveAspect);
    f("fillCenter", &Image::fillCenter);
    f.Enum("fillMethod", &Image::fillMethod,
           {{"horizontal", FillMethod::Horizontal},
            {"vertical", FillMethod::Vertical},
            {"radial90", FillMethod::Radial90},
            {"radial180", FillMethod::Radial180},
            {"radial360", FillMethod::Radial360}});
    f("fillOrigin", &Image::fillOrigin);
    f("fillAmount", &Image::fillAmount);
    f("fillClockwise", &Image::fillClockwise);
    f("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier);
}

void Image::SetSprite(std::shared_ptr<const Sprite> s) {
    // The override wins over the sprite key until it is set to null, when the key counts again.
    override_ = std::move(s);
}

const Sprite* Image::CurrentSprite() {
    if (override_) return override_.get();
    if (sprite.empty()) return nullptr;
    // loadTried_ also remembers a failed load, so a missing sprite is not looked up for every
    // mesh; a changed key starts a new attempt.
    if (!loadTried_ || loadedKey_ != sprite) {
        loadedKey_ = sprite;
        loadTried_ = true;
        loaded_ = SpriteLibrary::Load(GetWorld(), sprite);  // logs once per key when missing
    }
    return loaded_.get();
}

namespace {

constexpr float kEpsilon = 1e-6f;
constexpr float kPi = std::numbers::pi_v<float>;

// Adds a triangle fan over points given in 0..1 of the rectangle.
void AddFan(UiMeshBuilder& mesh, const UiRect& rect, glm::vec2 uvMin, glm::vec2 uvMax,
            const std::vector<glm::vec2>& normalized) {
    if (normalized.size() < 3) return;
    UiRect uv{uvMin, uvMax - uvMin};
    uint32_t first = mesh.VertexCount();
    for (glm::vec2 n : normalized) mesh.AddVertex(rect.Point(n), glm::vec4(1), uv.Point(n));
    // All triangles share the first point: five points give 0-1-2, 0-2-3 and 0-3-4. Every other
    // point must therefore be visible from the first.
    for (uint32_t i = 1; i + 1 < normalized.size(); ++i) mesh.AddTriangle(first, first + i, first + i + 1);
}

// Where a ray from `c` (inside or on the unit square) in direction `angle` leaves the square.
glm::vec2 Boundary(glm::vec2 c, float angle) {
    // Takes the nearest of the sides the ray heads for. From (0.5, 0.5) at angle 0 the right side
    // is 0.5 away, giving (1, 0.5). Directions close to zero are skipped to avoid dividing by
    // them, and the clamp removes rounding errors.
    glm::vec2 d(std::cos(angle), std::sin(angle));
    float t = 1e30f;
    if (d.x > kEpsilon) t = std::min(t, (1 - c.x) / d.x);
    if (d.x < -kEpsilon) t = std::min(t, -c.x / d.x);
    if (d.y > kEpsilon) t = std::min(t, (1 - c.y) / d.y);
    if (d.y < -kEpsilon) t = std::min(t, -c.y / d.y);
    return glm::clamp(c + d * t, 0.0f, 1.0f);
}

float Wrap(float a) {
    // fmod keeps the sign, so negative results are moved up a turn: -90 degrees becomes 270.
    a = std::fmod(a, 2 * kPi);
    return a < 0 ? a + 2 * kPi : a;
}

// A wedge of the unit square seen from `c`, from angle `start` over `sweep` radians (negative:
// clockwise), as a fan: the centre, the boundary at the start, the corners passed, the boundary at the end.
std::vector<glm::vec2> Wedge(glm::vec2 c, float start, float sweep) {
    // From the middle, a start of -90 degrees and a sweep of 180 give the centre, (0.5, 0), the
    // corners (1, 0) and (1, 1), and (0.5, 1).
    std::vector<glm::vec2> pts{c, Boundary(c, start)};
    float extent = std::abs(sweep);
    struct Corner {
        float s;
        glm::vec2 p;
    };
    std::vector<Corner> corners;
    for (glm::vec2 q : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}) {
        glm::vec2 d = q - c;
        // A corner that is the centre itself has no direction.
        if (glm::dot(d, d) < kEpsilon) continue;
        float angle = std::atan2(d.y, d.x);
        // Measured from the start in the direction of the sweep, so the test and the sort below
        // serve both directions.
        float s = sweep >= 0 ? Wrap(angle - start) : Wrap(start - angle);
        // Corners at either end are dropped, since Boundary already supplies those points.
        if (s > kEpsilon && s < extent - kEpsilon) corners.push_back({s, q});
    }
    std::sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.s < b.s; });
    for (const auto& k : corners) pts.push_back(k.p);
    pts.push_back(Boundary(c, start + sweep));
    return pts;
}

}  // namespace

void Image::BuildSimple(UiMeshBuilder& mesh, const UiRect& r, glm::vec2 uvMin, glm::vec2 uvMax) {
    glm::vec2 lo = r.min, hi = r.Max();
    glm::vec4 white(1);
    mesh.AddQuad({{lo.x, hi.y}, {uvMin.x, uvMax.y}, white}, {{hi.x, hi.y}, {uvMax.x, uvMax.y}, white},
                 {{lo.x, lo.y}, {uvMin.x, uvMin.y}, white}, {{hi.x, lo.y}, {uvMax.x, uvMin.y}, white});
}

void Image::BuildSliced(UiMeshBuilder& mesh, const UiRect& r, glm::vec4 border, glm::vec4 uvBorder,
                        glm::vec2 uvMin, glm::vec2 uvMax, bool fillCenter) {
    // Borders wider than the rectangle shrink together so that the edges still meet.
    for (int axis = 0; axis < 2; ++axis) {
        // The border holds left, bottom, right and top, so an axis and the one two places on are
        // opposite sides.
        float sum = border[axis] + border[axis + 2];
        if (sum > r.size[axis] && sum > 0) {
            // Borders of 30 and 10 in a width of 20 give 0.5, hence 15 and 5. The texture borders
            // are not scaled, so the full border art is squeezed in.
            float k = r.size[axis] / sum;
            border[axis] *= k;
            border[axis + 2] *= k;
        }
    }
    glm::vec2 lo = r.min, hi = r.Max();
    float xs[4] = {lo.x, lo.x + border.x, hi.x - border.z, hi.x};
    float ys[4] = {lo.y, lo.y + border.y, hi.y - border.w, hi.y};
    float us[4] = {uvMin.x, uvMin.x + uvBorder.x, uvMax.x - uvBorder.z, uvMax.x};
    float vs[4] = {uvMin.y, uvMin.y + uvBorder.y, uvMax.y - uvBorder.w, uvMax.y};
    glm::vec4 white(1);
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            // A border of zero or a rectangle without a middle leaves cells with no area, which
            // get no quad.
            if (xs[i + 1] - xs[i] <= kEpsilon || ys[j + 1] - ys[j] <= kEpsilon) continue;
            mesh.AddQuad({{xs[i], ys[j + 1]}, {us[i], vs[j + 1]}, white},
                         {{xs[i + 1], ys[j + 1]}, {us[i + 1], vs[j + 1]}, white},
                         {{xs[i], ys[j]}, {us[i], vs[j]}, white},
                         {{xs[i + 1], ys[j]}, {us[i + 1], vs[j]}, white});
        }
    }
}

void Image::BuildFilled(UiMeshBuilder& mesh, const UiRect& r, glm::vec2 uvMin, glm::vec2 uvMax,
                        FillMethod method, int origin, float amount, bool clockwise) {
    float f = std::clamp(amount, 0.0f, 1.0f);
    if (f <= 0) return;
    origin = std::clamp(origin, 0, 3);
    if (method == FillMethod::Horizontal || method == FillMethod::Vertical) {
        int axis = method == FillMethod::Horizontal ? 0 : 1;
        glm::vec2 a(0), b(1);
        // Even origins fill from the left or bottom, odd ones from the right or top: an amount of
        // 0.25 then covers 0.75 to 1.
        if (origin % 2 == 0) {
            b[axis] = f;
        } else {
            a[axis] = 1 - f;
        }
        AddFan(mesh, r, uvMin, uvMax, {{a.x, a.y}, {a.x, b.y}, {b.x, b.y}, {b.x, a.y}});
        return;
    }
    glm::vec2 centre;
    float start, span;
    if (method == FillMethod::Radial360) {
        const float starts[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
        centre = {0.5f, 0.5f};
        span = 2 * kPi;
        start = starts[origin];
        // Both directions leave from the same angle here, unlike the partial shapes below.
        AddFan(mesh, r, uvMin, uvMax, Wedge(centre, start, (clockwise ? -span : span) * f));
        return;
    }
    if (method == FillMethod::Radial90) {
        const glm::vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        const float first[4] = {0, -kPi / 2, kPi, kPi / 2};  // the quadrant's counter-clockwise start
        centre = corners[origin];
        start = first[origin];
        span = kPi / 2;
    } else {
        // Each centre lies in the middle of a side, and its start angle opens the half turn that
        // faces into the square.
        const glm::vec2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        const float first[4] = {0, -kPi / 2, kPi, kPi / 2};
        centre = edges[origin];
        start = first[origin];
        span = kPi;
    }
    if (clockwise) {
        // Clockwise starts at the far end and sweeps back. For a quarter at origin 0 and amount
        // 0.5 it covers 90 down to 45 degrees, where the other direction covers 0 to 45.
        AddFan(mesh, r, uvMin, uvMax, Wedge(centre, start + span, -span * f));
    } else {
        AddFan(mesh, r, uvMin, uvMax, Wedge(centre, start, span * f));
    }
}

// Shrinks whichever side is too long and shares the freed space by the pivot, so the pivot point
// stays put. A 200 by 100 rectangle with aspect 1 becomes 100 by 100, and a pivot of 0.5 moves its
// left edge by 50. Without a positive aspect or height the rectangle is returned unchanged.
UiRect Image::FitAspect(const UiRect& r, float aspect, glm::vec2 pivot) {
    if (aspect <= 0 || r.size.y <= 0) return r;
    UiRect out = r;
    if (r.size.x / r.size.y > aspect) {
        out.size.x = r.size.y * aspect;
        out.min.x += (r.size.x - out.size.x) * pivot.x;
    } else {
        out.size.y = r.size.x / aspect;
        out.min.y += (r.size.y - out.size.y) * pivot.y;
    }
    return out;
}

void Image::PopulateMesh(UiMeshBuilder& mesh, const UiRect& rect) {
    const Sprite* s = CurrentSprite();
    // Without a sprite the mesh still fills the rectangle, just untextured.
    mesh.SetTexture(s ? s->texture : kNoTexture);
    glm::vec2 uvMin = s ? s->uvMin : glm::vec2(0);
    glm::vec2 uvMax = s ? s->uvMax : glm::vec2(1);
    UiRect r = rect;
    if (preserveAspect && s && type != ImageType::Sliced) {
        // The rectangle starts at minus pivot times size, so the division recovers the pivot: -30
        // over 100 gives 0.3. An empty rectangle uses the middle instead of dividing by zero.
        glm::vec2 pivot = rect.size.x > 0 && rect.size.y > 0 ? -rect.min / rect.size : glm::vec2(0.5f);
        r = FitAspect(rect, s->Aspect(), pivot);
    }
    switch (type) {
        case ImageType::Sliced:
            if (s && s->border != glm::vec4(0) && s->size.x > 0 && s->size.y > 0) {
                // The lower bound keeps the border division below from meeting zero or a negative
                // value.
                float ppu = std::max(s->pixelsPerUnit * pixelsPerUnitMultiplier, kEpsilon);
                glm::vec2 uvPerPixel = (uvMax - uvMin) / s->size;
                // The border is measured in sprite pixels; this turns it into a share of the
                // texture, independent of its drawn size.
                glm::vec4 uvBorder = s->border * glm::vec4(uvPerPixel, uvPerPixel);
                BuildSliced(mesh, r, s->border / ppu, uvBorder, uvMin, uvMax, fillCenter);
                return;
            }
            // With no sprite, border or sprite size there is nothing to slice, so one quad
            // stretches over the rectangle.
            BuildSimple(mesh, r, uvMin, uvMax);
            return;
        case ImageType::Filled:
            BuildFilled(mesh, r, uvMin, uvMax, fillMethod, fillOrigin, fillAmount, fillClockwise);
            return;
        case ImageType::Simple:
            BuildSimple(mesh, r, uvMin, uvMax);
            return;
    }
}

}  // namespace eng
