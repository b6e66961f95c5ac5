#include "engine/render/SceneDamage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace eng {

namespace {

void CornersOf(const Bounds& b, std::vector<glm::vec3>& out) {
    out.clear();
    for (int i = 0; i < 8; ++i)
        out.emplace_back(i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y, i & 4 ? b.max.z : b.min.z);
}

}  // namespace

SceneDamage::Box SceneDamage::Box::Joined(const Box& o) const {
    if (Empty()) return o;
    if (o.Empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

SceneDamage::Box SceneDamage::Box::Clipped(const Box& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

uint64_t SceneDamage::Hash(std::span<const uint32_t> words) {
    // FNV-1a over words, then a final mix: a changed bit anywhere changes the whole value.
    uint64_t h = 1469598103934665603ull;
    for (uint32_t w : words) h = (h ^ w) * 1099511628211ull;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return h;
}

SceneDamage::Box SceneDamage::ScreenBox(const glm::mat4& viewProjection, glm::ivec4 viewport,
                                        std::span<const glm::vec3> points) {
    const Box whole{viewport.x, viewport.y, viewport.x + viewport.z, viewport.y + viewport.w};
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const glm::vec3& p : points) {
        glm::vec4 c = viewProjection * glm::vec4(p, 1);
        if (c.w <= 1e-5f) return whole;  // behind the eye: its projection is unbounded
        glm::vec2 ndc = glm::vec2(c) / c.w;
        lo = glm::min(lo, ndc);
        hi = glm::max(hi, ndc);
    }
    if (points.empty()) return {};
    auto toPixels = [&](glm::vec2 ndc) {
        return glm::vec2(viewport.x, viewport.y) + (ndc * 0.5f + 0.5f) * glm::vec2(viewport.z, viewport.w);
    };
    // Out to whole pixels and one more: a triangle's edge may touch the pixel beside its box.
    glm::vec2 a = glm::floor(toPixels(glm::max(lo, glm::vec2(-2)))) - 1.f;
    glm::vec2 b = glm::ceil(toPixels(glm::min(hi, glm::vec2(2)))) + 1.f;
    return Box{int(a.x), int(a.y), int(b.x), int(b.y)}.Clipped(whole);
}

void SceneDamage::Begin(std::span<const uint32_t> everywhere, glm::ivec4 viewport,
                        const glm::mat4& viewProjection, const glm::mat4* light) {
    ++frame_;
    uint64_t h = Hash(everywhere);
    uint32_t extra[37];
    std::memcpy(extra, &viewport, sizeof(viewport));
    std::memcpy(extra + 4, &viewProjection, sizeof(viewProjection));
    glm::mat4 l = light ? *light : glm::mat4(0);
    std::memcpy(extra + 20, &l, sizeof(l));
    extra[36] = light ? 1 : 0;
    h ^= Hash(std::span<const uint32_t>(extra, 37)) * 31;
    whole_ = !valid_ || h != everywhere_;
    everywhere_ = h;
    viewport_ = viewport;
    viewProjection_ = viewProjection;
    lit_ = light != nullptr;
    if (lit_) {
        light_ = *light;
        lightInverse_ = glm::inverse(light_);
    }
    receivers_.clear();
    damage_.clear();
    changedCasters_.clear();
}

bool SceneDamage::Changed(std::unordered_map<uintptr_t, Seen>& seen, uintptr_t key, uint64_t look,
                          long long frame, Seen*& entry) {
    auto [it, added] = seen.try_emplace(key);
    entry = &it->second;
    const bool changed = added || it->second.look != look || it->second.frame != frame - 1;
    it->second.look = look;
    it->second.frame = frame;
    return changed;
}

void SceneDamage::Drawn(uintptr_t key, std::span<const uint32_t> look, const Bounds& bounds, bool receives) {
    CornersOf(bounds, corners_);
    if (receives && lit_) receivers_.push_back(bounds);
    DrawnPoints(key, look, corners_);
}

void SceneDamage::DrawnPoints(uintptr_t key, std::span<const uint32_t> look,
                              std::span<const glm::vec3> points) {
    Seen* entry = nullptr;
    const Box was = [&] {
        auto it = drawn_.find(key);
        return it == drawn_.end() ? Box{} : it->second.box;
    }();
    const bool changed = Changed(drawn_, key, Hash(look), frame_, entry);
    if (!changed && !whole_) return;
    entry->box = ScreenBox(viewProjection_, viewport_, points);
    if (whole_) return;
    damage_.push_back(entry->box);
    damage_.push_back(was);  // empty when it is new
}

void SceneDamage::Caster(uintptr_t key, std::span<const uint32_t> look, const Bounds& bounds) {
    auto it = casters_.find(key);
    const bool seenBefore = it != casters_.end() && it->second.frame == frame_ - 1;
    const Bounds was = it != casters_.end() ? it->second.bounds : bounds;
    Seen* entry = nullptr;
    if (!Changed(casters_, key, Hash(look), frame_, entry)) return;
    entry->bounds = bounds;
    if (whole_) return;
    changedCasters_.push_back(bounds);
    if (seenBefore) changedCasters_.push_back(was);
}

void SceneDamage::AddShadowOf(const Bounds& caster, float reach) {
    // The column of the light's view under the caster (its box there, grown by the filter's reach,
    // from its side nearest the light on): a receiver's point whose shadow lookup may read a texel
    // the caster covers lies inside it. Each receiver's box is damaged where it meets the column.
    glm::vec3 lo = caster.min, hi = caster.max;
    lo -= glm::vec3(reach, reach, 0);
    hi += glm::vec3(reach, reach, 0);
    hi.z = 1;  // the far end of the light's box
    const Bounds column{lo, hi};
    auto toLight = [&](const glm::vec3& p) { return glm::vec3(light_ * glm::vec4(p, 1)); };
    auto toWorld = [&](const glm::vec3& p) {
        glm::vec4 w = lightInverse_ * glm::vec4(p, 1);
        return glm::vec3(w) / w.w;
    };
    auto inside = [](const Bounds& b, const glm::vec3& p, float slack) {
        return glm::all(glm::greaterThanEqual(p, b.min - slack)) &&
               glm::all(glm::lessThanEqual(p, b.max + slack));
    };
    // The corners of a box and its twelve edges, as pairs of corner numbers.
    static constexpr int kEdges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                                          {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    glm::vec3 columnWorld[8], columnLight[8];
    for (int i = 0; i < 8; ++i) {
        columnLight[i] = {i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
        columnWorld[i] = toWorld(columnLight[i]);
    }
    std::vector<glm::vec3> meet;
    // Where the edges of `a` (given in both spaces) cross the faces of box `b` (in `b`'s space).
    auto crossings = [&](const glm::vec3* edgesIn, const glm::vec3* edgesWorld, const Bounds& b) {
        for (const auto& e : kEdges) {
            const glm::vec3 p = edgesIn[e[0]], q = edgesIn[e[1]];
            for (int axis = 0; axis < 3; ++axis) {
                const float d = q[axis] - p[axis];
                if (std::abs(d) < 1e-12f) continue;
                for (float plane : {b.min[axis], b.max[axis]}) {
                    const float t = (plane - p[axis]) / d;
                    if (t < 0 || t > 1) continue;
                    const glm::vec3 x = p + (q - p) * t;
                    if (inside(b, x, 1e-4f * (1 + std::abs(plane))))
                        meet.push_back(edgesWorld[e[0]] + (edgesWorld[e[1]] - edgesWorld[e[0]]) * t);
                }
            }
        }
    };
    glm::vec3 boxWorld[8], boxLight[8];
    for (const Bounds& r : receivers_) {
        glm::vec3 near(std::numeric_limits<float>::max()), far(std::numeric_limits<float>::lowest());
        for (int i = 0; i < 8; ++i) {
            boxWorld[i] = {i & 1 ? r.max.x : r.min.x, i & 2 ? r.max.y : r.min.y, i & 4 ? r.max.z : r.min.z};
            boxLight[i] = toLight(boxWorld[i]);
            near = glm::min(near, boxLight[i]);
            far = glm::max(far, boxLight[i]);
        }
        // The receiver lies inside its box in the light's view: when that box misses the column, so
        // does the receiver, and most receivers are met by few columns.
        if (glm::any(glm::lessThan(far, lo - 1e-5f)) || glm::any(glm::greaterThan(near, hi + 1e-5f)))
            continue;
        meet.clear();
        for (int i = 0; i < 8; ++i) {
            if (inside(r, columnWorld[i], 1e-4f)) meet.push_back(columnWorld[i]);
            if (inside(column, boxLight[i], 1e-5f)) meet.push_back(boxWorld[i]);
        }
        crossings(columnWorld, columnWorld, r);  // the column's edges through the receiver's faces
        crossings(boxLight, boxWorld, column);   // the receiver's edges through the column's sides
        if (meet.empty()) continue;
        damage_.push_back(ScreenBox(viewProjection_, viewport_, meet));
    }
}

bool SceneDamage::End(std::vector<Box>& boxes, float shadowReach) {
    boxes.clear();
    // What was seen last frame and not in this one has gone: its old place is damaged.
    auto sweep = [&](std::unordered_map<uintptr_t, Seen>& seen, bool caster) {
        for (auto it = seen.begin(); it != seen.end();) {
            if (it->second.frame == frame_) {
                ++it;
                continue;
            }
            if (caster) {
                changedCasters_.push_back(it->second.bounds);
            } else {
                damage_.push_back(it->second.box);
            }
            it = seen.erase(it);
        }
    };
    sweep(drawn_, false);
    sweep(casters_, true);
    const bool whole = whole_;
    valid_ = true;
    if (whole) return false;
    // Many changes at once (a burst of pieces) would cost more to box than to draw: the whole
    // picture is drawn.
    if (damage_.size() > size_t(kMaxChanged) * 2) return false;
    if (lit_) {
        // Each changed caster in the light's view; past a few, neighbours along the light's x are
        // taken together, so that the receivers are met a bounded number of times.
        std::vector<Bounds> columns;
        columns.reserve(changedCasters_.size());
        for (const Bounds& b : changedCasters_) {
            CornersOf(b, corners_);
            Bounds l{glm::vec3(std::numeric_limits<float>::max()),
                     glm::vec3(std::numeric_limits<float>::lowest())};
            for (const glm::vec3& c : corners_) {
                const glm::vec3 p = glm::vec3(light_ * glm::vec4(c, 1));
                l.min = glm::min(l.min, p);
                l.max = glm::max(l.max, p);
            }
            columns.push_back(l);
        }
        if (columns.size() > size_t(kMaxShadowColumns)) {
            // Along x, neighbours join in turn where their joint box grows least, until few are left.
            std::sort(columns.begin(), columns.end(),
                      [](const Bounds& a, const Bounds& b) { return a.min.x < b.min.x; });
            auto area = [](const Bounds& b) { return (b.max.x - b.min.x) * (b.max.y - b.min.y); };
            auto join = [](const Bounds& a, const Bounds& b) {
                return Bounds{glm::min(a.min, b.min), glm::max(a.max, b.max)};
            };
            while (columns.size() > size_t(kMaxShadowColumns)) {
                size_t best = 0;
                float bestGrowth = std::numeric_limits<float>::max();
                for (size_t i = 0; i + 1 < columns.size(); ++i) {
                    const float growth =
                        area(join(columns[i], columns[i + 1])) - area(columns[i]) - area(columns[i + 1]);
                    if (growth < bestGrowth) {
                        bestGrowth = growth;
                        best = i;
                    }
                }
                columns[best] = join(columns[best], columns[best + 1]);
                columns.erase(columns.begin() + long(best) + 1);
            }
        }
        for (const Bounds& c : columns) AddShadowOf(c, shadowReach);
    }

    const Box view{viewport_.x, viewport_.y, viewport_.x + viewport_.z, viewport_.y + viewport_.w};
    std::vector<Box> parts;
    for (const Box& b : damage_) {
        Box c = b.Clipped(view);
        if (!c.Empty()) parts.push_back(c);
    }
    if (!Join(parts, view)) return false;
    boxes = std::move(parts);
    return true;
}

bool SceneDamage::Join(std::vector<Box>& parts, const Box& view) {
    std::erase_if(parts, [](const Box& b) { return b.Empty(); });
    if (parts.size() > 64) {
        // Too many to pair up: one box round them all.
        Box all;
        for (const Box& b : parts) all = all.Joined(b);
        parts = {all};
    }
    // Join boxes that overlap, or whose joint box costs no more than the two apart; then, while there
    // are too many, the pair whose joint box adds the least.
    auto joinOnce = [&](bool anyPair) {
        long long bestCost = std::numeric_limits<long long>::max();
        size_t bi = 0, bj = 0;
        for (size_t i = 0; i < parts.size(); ++i)
            for (size_t j = i + 1; j < parts.size(); ++j) {
                const Box u = parts[i].Joined(parts[j]);
                const long long cost = u.Area() - parts[i].Area() - parts[j].Area();
                if (!anyPair && !parts[i].Overlaps(parts[j]) && cost > 0) continue;
                if (cost < bestCost) {
                    bestCost = cost;
                    bi = i;
                    bj = j;
                }
            }
        if (bestCost == std::numeric_limits<long long>::max()) return false;
        parts[bi] = parts[bi].Joined(parts[bj]);
        parts.erase(parts.begin() + long(bj));
        return true;
    };
    for (;;) {
        while (parts.size() > 1 && joinOnce(false)) {
        }
        if (parts.size() <= size_t(kMaxBoxes)) break;
        joinOnce(true);
    }
    long long area = 0;
    for (const Box& b : parts) area += b.Area();
    return float(area) <= kWholeShare * float(view.Area());
}

void SceneDamage::Reset() {
    valid_ = false;
    drawn_.clear();
    casters_.clear();
}

}  // namespace eng
