#pragma once
// Which parts of a camera's 3D picture must be drawn again. While the camera, the lights and the rest
// of what touches every pixel hold from one frame to the next, the last picture stays right except
// where something changed: the places on screen of whatever moved, came, went or changed its look
// (in both frames), and the places where a changed caster's shadow may fall or have fallen. On the
// software rasteriser pixels are what cost, so a still stage redraws a few boxes in place of the
// whole picture.
//
// A frame: Begin with what touches every pixel, then Drawn for each thing the camera draws and Caster
// for each thing in the shadow map, then End, which says whether the whole picture must be drawn
// and, if not, the boxes to draw.
#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/Mesh.h"

namespace eng {

class SceneDamage {
public:
    // Pixels [x0, x1) x [y0, y1) of the picture, y up.
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool Empty() const { return x1 <= x0 || y1 <= y0; }
        long long Area() const { return Empty() ? 0 : (long long)(x1 - x0) * (y1 - y0); }
        bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
        Box Grown(int by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
        Box Joined(const Box& o) const;
        Box Clipped(const Box& o) const;
        bool operator==(const Box&) const = default;
    };

    // At most this many boxes: each costs another pass over what overlaps it.
    static constexpr int kMaxBoxes = 4;
    // Past this share of the picture, drawing it all costs no more than the boxes.
    static constexpr float kWholeShare = 0.6f;
    // Past this many changed things drawn in one frame, the whole picture is drawn: so many boxes
    // would join into most of it anyway. Changed casters are met with every receiver in at most
    // this many columns of the light's view.
    static constexpr int kMaxChanged = 256;
    static constexpr int kMaxShadowColumns = 8;

    // `everywhere`: all that touches every pixel (camera, lights, fog, target size and the like), as
    // words; any change draws the whole picture. `viewport` is the camera's rectangle in the picture
    // (x, y, width, height). `light`, when shadows are on, is the key light's view-projection: a
    // caster's shadow falls along its depth axis.
    void Begin(std::span<const uint32_t> everywhere, glm::ivec4 viewport, const glm::mat4& viewProjection,
               const glm::mat4* light);
    // Something the camera draws, followed from frame to frame by `key`; `look` is all that decides
    // its pixels (mesh, texture, place, tint and the rest), `bounds` its world box. `receives`: its
    // pixels depend on the shadow map.
    // Keys are the addresses of what things stand for; odd numbers are free for things without an
    // object of their own (a run of billboards by its place in the frame).
    void Drawn(uintptr_t key, std::span<const uint32_t> look, const Bounds& bounds, bool receives);
    // A thing drawn by its own corners (a sprite, a run of billboards): the same, with the world
    // points it covers in place of a box. Quads take no shadows.
    void DrawnPoints(uintptr_t key, std::span<const uint32_t> look, std::span<const glm::vec3> points);
    // Something drawn into the shadow map, with what decides its texels.
    void Caster(uintptr_t key, std::span<const uint32_t> look, const Bounds& bounds);
    // False when the whole picture must be drawn; else the boxes to draw (none when nothing changed),
    // inside the viewport, apart from each other. `shadowReach` grows a caster's box in the light's
    // view (in its -1..1 units) by what the shadow filter reads around a texel.
    bool End(std::vector<Box>& boxes, float shadowReach = 0);
    // Forgets the last frame: the next End draws the whole picture.
    void Reset();

    // Joins `parts` (all inside `view`) into at most kMaxBoxes boxes apart from each other; false
    // when they would cover more than kWholeShare of the view, which is then best drawn whole.
    static bool Join(std::vector<Box>& parts, const Box& view);
    // A word hash of a look.
    static uint64_t Hash(std::span<const uint32_t> words);

    // The screen box of a world box seen through `viewProjection` into `viewport`; the whole
    // viewport when part of it is behind the eye.
    static Box ScreenBox(const glm::mat4& viewProjection, glm::ivec4 viewport,
                         std::span<const glm::vec3> points);

private:
    struct Seen {
        uint64_t look = 0;
        Box box;        // on screen (drawn things)
        Bounds bounds;  // world box (casters)
        long long frame = 0;
    };
    // Whether `key` is new or looks otherwise than last frame; notes it as seen either way.
    static bool Changed(std::unordered_map<uintptr_t, Seen>& seen, uintptr_t key, uint64_t look,
                        long long frame, Seen*& entry);
    void AddShadowOf(const Bounds& column, float reach);  // `column` in the light's view

    std::unordered_map<uintptr_t, Seen> drawn_, casters_;
    uint64_t everywhere_ = 0;
    bool whole_ = true, valid_ = false;
    long long frame_ = 0;
    glm::ivec4 viewport_{0};
    glm::mat4 viewProjection_{1}, light_{1}, lightInverse_{1};
    bool lit_ = false;
    std::vector<Bounds> receivers_;  // this frame's shadow receivers, boxed in the light's view
    std::vector<Box> damage_;
    std::vector<Bounds> changedCasters_;
    std::vector<glm::vec3> corners_;
};

}  // namespace eng
