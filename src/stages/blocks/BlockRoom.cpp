/*
 * Turns a room given as rows of characters into scene objects under one parent: floor, walls,
 * plates, gates, a lane around the rim, an optional guard, the blocks and the dressing. Build runs
 * the steps of one Layout in a fixed order, because later steps read what earlier ones leave in
 * it: Cells collects the plate and gate positions that Gate uses, and Lane sets the bounds that
 * Dressing and the result need. Column 0, row 0 is centred on the origin; columns run towards +x
 * and rows towards -z. What is drawn and what collides are added separately, so changing the look
 * of a piece leaves its collider as it was.
 */
#include "stages/blocks/BlockRoom.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "core/app/GameObjectUtil.h"
#include "core/data/LevelRecordTables.h"
#include "engine/animation/Animator.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "stages/actors/AnimationQueue.h"
#include "stages/actors/BlockStageNames.h"
#include "stages/actors/ContactCooldown.h"
#include "stages/actors/IndexedObjectToggle.h"
#include "stages/actors/NameContactFlag.h"
#include "stages/actors/NoiseShaker.h"
#include "stages/actors/ToggleColliderActor.h"
#include "stages/actors/TriggeredWalker.h"
#include "stages/blocks/PlateCoverMarker.h"
#include "stages/blocks/PushableBlock.h"
#include "stages/blocks/ZoneTarget.h"
#include "ui/framework/MenuButtonTarget.h"

namespace jiffy {

namespace names = block_names;

namespace {

// Takes a colour as 0xRRGGBB and gives each byte as a fraction of 255 with full alpha; 0xC99A62
// becomes about 0.79, 0.60, 0.38. Bits above the low 24 are masked away.
glm::vec4 Hex(unsigned rgb) {
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, 1.0f};
}

// The room's palette: a warm pine floor, painted skirting, tin posts, a dark lane belt.
const glm::vec4 kFloor = Hex(0xC99A62), kFloorSeam = Hex(0xA97A48), kRim = Hex(0x5B7F5A),
                kRimCap = Hex(0x7FA37A), kPost = Hex(0xB8BEC6), kPostCap = Hex(0x8A9098),
                kBench = Hex(0x8A5A34), kBenchTop = Hex(0xB07A48), kLane = Hex(0x3E342E),
                kLaneStripe = Hex(0xE8C24A), kGap = Hex(0xF2E2B8), kPlate = Hex(0x4FA3D9),
                kPlateLit = Hex(0x8FD8FF), kGate = Hex(0x2F78B8), kGateFrame = Hex(0x1F4E78),
                kTable = Hex(0x7A4E2C), kTableTop = Hex(0x9A6A3E), kCrate = Hex(0xB98B52),
                kMarker = Hex(0xFFF4C8), kArrow = Hex(0xFFD23E);

// Scales the colour alone and keeps alpha, so a factor below 1 darkens a part without making it
// transparent.
glm::vec4 Shade(const glm::vec4& c, float f) {
    return {glm::vec3(c) * f, c.a};
}

// What a part looks like, filled by position in the calls below, so reordering or inserting a
// field changes their meaning. Trailing values may be left out: a call that ends at the bevel
// keeps shadows on.
struct Look {
    eng::Shape shape = eng::Shape::Box;
    glm::vec3 size{1};
    glm::vec4 tint{1};
    float bevel = 0.06f;
    bool shadows = true;
};

// Positions here are relative to the parent, so moving the parent later carries the child along.
eng::GameObject& Make(eng::GameObject& parent, const std::string& name, const glm::vec3& local) {
    eng::GameObject& o = parent.GetWorld().CreateObject(name, &parent);
    o.GetTransform().SetLocalPosition(local);
    return o;
}

// Adds a renderer and no collider. Anything that must block or be sensed needs its own call to
// Box.
eng::GameObject& Part(eng::GameObject& parent, const std::string& name, const glm::vec3& local,
                      const Look& look) {
    eng::GameObject& o = Make(parent, name, local);
    auto& r = o.AddComponent<eng::MeshRenderer>();
    r.shape = look.shape;
    r.size = look.size;
    r.tint = look.tint;
    r.bevel = look.bevel;
    if (!look.shadows) r.castShadows = eng::ShadowCasting::Off;
    return o;
}

// The centre is relative to the object. Solid pieces pass half the height as its y, which puts the
// bottom of the box at the object's own level.
eng::BoxCollider& Box(eng::GameObject& o, const glm::vec3& size, const glm::vec3& centre, bool trigger) {
    auto& c = o.AddComponent<eng::BoxCollider>();
    c.size = size;
    c.center = centre;
    c.isTrigger = trigger;
    return c;
}

// Facing 0 is +z, 1 is -z, 2 is -x and 3 is +x. The order has to match FacingVector: facing 3
// gives a yaw of 90, which turns +z to +x, the vector listed there. Values out of range go to the
// nearest end, so 7 counts as 3.
float YawOfFacing(int facing) {
    static constexpr float kYaw[4] = {0, 180, 270, 90};
    return kYaw[std::clamp(facing, 0, 3)];
}

// Unit vectors in the same order as the yaws above. BlockAt also uses this order for its marker
// arrows, so the index of an arrow is a facing.
glm::vec3 FacingVector(int facing) {
    static const glm::vec3 kWay[4] = {{0, 0, 1}, {0, 0, -1}, {-1, 0, 0}, {1, 0, 0}};
    return kWay[std::clamp(facing, 0, 3)];
}

// Builds the room piece by piece and remembers cells and bounds between calls. It keeps references
// to the layout and the parent, so both must outlive it, and it relies on its caller for the order
// of the calls.
class Layout {
public:
    // The column count comes from the first row, so there must be a first row and the others need
    // at least as many characters. The four edges lie half a cell outside the centres of the
    // outermost cells, because cell centres, not corners, sit on multiples of the cell size.
    Layout(const BlockRoomLayout& room, eng::GameObject& parent) : room_(room), parent_(parent) {
        rows_ = static_cast<int>(room.rows.size());
        cols_ = static_cast<int>(room.rows[0].size());
        left_ = -BlockRoom::kCell / 2;
        right_ = (cols_ - 1) * BlockRoom::kCell + BlockRoom::kCell / 2;
        top_ = BlockRoom::kCell / 2;
        bottom_ = -(rows_ - 1) * BlockRoom::kCell - BlockRoom::kCell / 2;
    }

    // Cells outside the grid read as wall, so a neighbour can be looked up at the edge without a
    // check; a bench in the last column simply finds no bench to join.
    char At(int c, int r) const {
        if (r < 0 || r >= rows_ || c < 0 || c >= cols_) return '#';
        return room_.rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
    }

    void Floor() {
        // The slab is 0.2 thick and centred at -0.1, so its top lies at y = 0, the level from
        // which the pieces in the room are measured.
        const float w = right_ - left_, h = top_ - bottom_;
        const glm::vec3 mid((left_ + right_) / 2, -0.1f, (top_ + bottom_) / 2);
        Part(parent_, "Floor", mid, {eng::Shape::Box, {w, 0.2f, h}, kFloor, 0.03f, true});
        // Plank seams along the rows.
        for (int r = 1; r < rows_ - 1; ++r)
            Part(parent_, "Seam", {mid.x, 0.004f, -r * BlockRoom::kCell + BlockRoom::kCell / 2},
                 {eng::Shape::Box, {w - 3.0f, 0.01f, 0.03f}, kFloorSeam, 0.0f, false});
    }

    // Builds fixed pieces at once, but only notes the gate cells, since a gate needs the sensor
    // zone that spans all plates and gates, and those are known only after the whole grid has been
    // read. A character not listed here leaves bare floor.
    void Cells() {
        for (int r = 0; r < rows_; ++r) {
            for (int c = 0; c < cols_; ++c) {
                const char k = At(c, r);
                const glm::vec3 p = BlockRoom::CellCentre(c, r);
                if (k == '#') Wall(p, names::kRimWall, c, r);
                if (k == 'o') PostAt(p);
                if (k == '=') BenchAt(p, c, r);
                if (k == '_') GapAt(p, c, r);
                if (k == '*') PlateAt(p);
                if (k == 'G') gateCells_.push_back(p);
            }
        }
    }

    void Wall(const glm::vec3& p, std::string_view name, int c, int r) {
        eng::GameObject& o = Make(parent_, std::string(name), p);
        Box(o, {BlockRoom::kCell, BlockRoom::kWallHeight, BlockRoom::kCell},
            {0, BlockRoom::kWallHeight / 2, 0}, false);
        // Painted skirting with a lighter cap; the corners a shade darker.
        const bool corner = (c == 0 || c == cols_ - 1) && (r == 0 || r == rows_ - 1);
        // Only the cells where an outer column meets an outer row are darkened; other cells on the
        // rim keep the plain colour.
        Part(o, "Board", {0, 0.45f, 0},
             {eng::Shape::Box, {1.5f, 0.9f, 1.5f}, corner ? Shade(kRim, 0.85f) : kRim, 0.05f});
        Part(o, "Cap", {0, 0.95f, 0}, {eng::Shape::Box, {1.56f, 0.12f, 1.56f}, kRimCap, 0.05f});
        (void)name;
    }

    void PostAt(const glm::vec3& p) {
        eng::GameObject& o = Make(parent_, std::string(names::kPost), p);
        Box(o, {BlockRoom::kCell, BlockRoom::kWallHeight, BlockRoom::kCell},
            {0, BlockRoom::kWallHeight / 2, 0}, false);
        // A tin of paint standing in the room.
        Part(o, "Tin", {0, 0.5f, 0}, {eng::Shape::Cylinder, {1.25f, 1.0f, 1.25f}, kPost, 0.05f});
        Part(o, "Lid", {0, 1.02f, 0}, {eng::Shape::Cylinder, {1.3f, 0.06f, 1.3f}, kPostCap, 0.02f});
        Part(o, "Label", {0, 0.5f, 0}, {eng::Shape::Cylinder, {1.27f, 0.45f, 1.27f}, Hex(0xD9534F), 0.01f});
    }

    // The collider fills the whole cell whatever the neighbours are; only the top changes shape to
    // close the seam between joined benches.
    void BenchAt(const glm::vec3& p, int c, int r) {
        eng::GameObject& o = Make(parent_, std::string(names::kBench), p);
        Box(o, {BlockRoom::kCell, BlockRoom::kWallHeight, BlockRoom::kCell},
            {0, BlockRoom::kWallHeight / 2, 0}, false);
        // A workbench: a top that runs on into its neighbours, and legs.
        const bool eastJoin = At(c + 1, r) == '=', southJoin = At(c, r + 1) == '=';
        // Each bench looks only east and south, so a shared seam is bridged once, by the bench on
        // its west or north side. Joined to the east, the top is 1.55 wide and shifted by 0.03, so
        // it reaches 0.805 east of the centre instead of 0.725. The southward shift is negative
        // because rows run towards -z.
        const glm::vec3 top(eastJoin ? 1.5f + 0.05f : 1.45f, 0.18f, southJoin ? 1.5f + 0.05f : 1.45f);
        Part(o, "Top", {eastJoin ? 0.03f : 0, 0.95f, southJoin ? -0.03f : 0},
             {eng::Shape::Box, top, kBenchTop, 0.04f});
        for (float x : {-0.55f, 0.55f})
            for (float z : {-0.55f, 0.55f})
                Part(o, "Leg", {x, 0.43f, z}, {eng::Shape::Box, {0.18f, 0.86f, 0.18f}, kBench, 0.03f});
        Part(o, "Shelf", {0, 0.3f, 0}, {eng::Shape::Box, {1.3f, 0.08f, 1.3f}, kBench, 0.02f});
    }

    // The columns are tested before the rows, so a gap in a corner points sideways. A gap gets no
    // collider, which is what leaves the way open between the walls.
    void GapAt(const glm::vec3& p, int c, int r) {
        // A threshold: a pale ramp down to the lane, with chevrons pointing out.
        const glm::vec3 out = c == 0           ? glm::vec3(-1, 0, 0)
                              : c == cols_ - 1 ? glm::vec3(1, 0, 0)
                              : r == 0         ? glm::vec3(0, 0, 1)
                                               : glm::vec3(0, 0, -1);
        eng::GameObject& o = Part(parent_, "Threshold", p + glm::vec3(0, 0.01f, 0),
                                  {eng::Shape::Box, {1.4f, 0.02f, 1.4f}, kGap, 0.01f, false});
        // Turns the threshold's own +z outwards, so the chevrons, placed along that axis, need no
        // case for each side.
        o.GetTransform().SetLocalRotation(glm::quatLookAtLH(out, glm::vec3(0, 1, 0)));
        for (float z : {-0.25f, 0.25f}) {
            eng::GameObject& chevron =
                Part(o, "Chevron", {0, 0.02f, z},
                     {eng::Shape::Wedge, {0.7f, 0.02f, 0.3f}, kLaneStripe, 0.0f, false});
            chevron.GetTransform().SetLocalEuler({90, 0, 0});
        }
    }

    // Draws the plate and notes its cell; its sensor and cover are made later, in Gate.
    void PlateAt(const glm::vec3& p) {
        zoneCells_.push_back(p);
        Part(parent_, "Plate", p + glm::vec3(0, 0.03f, 0),
             {eng::Shape::Box, {1.3f, 0.06f, 1.3f}, kPlate, 0.03f, false});
        Part(parent_, "PlateRing", p + glm::vec3(0, 0.065f, 0),
             {eng::Shape::Torus, {0.9f, 0.05f, 0.9f}, Hex(0xFFFFFF), 0.0f, false});
    }

    // Must run after Cells. Without a gate cell it makes nothing, so the plates then get no
    // sensors or covers either.
    void Gate() {
        if (gateCells_.empty()) return;
        // The zone: plates and the gate's own cells; one flag, with a part on each cell.
        eng::GameObject& zone = Make(parent_, "GateZone", {0, 0, 0});
        auto& flag = zone.AddComponent<NameContactFlag>();
        // Plates go in first, so an index below their count means a plate. With 3 plates and 2
        // gates, parts 0 to 2 get a cover and parts 3 and 4 do not.
        std::vector<glm::vec3> cells = zoneCells_;
        cells.insert(cells.end(), gateCells_.begin(), gateCells_.end());
        for (size_t i = 0; i < cells.size(); ++i) {
            eng::GameObject& part = Make(zone, "GateZonePart", cells[i]);
            // The trigger is 1.2 wide and only 0.3 high, standing on the floor. Each part carries
            // its own flag, so a cover can answer to its one plate while the gates share the flag
            // that lists all the parts.
            Box(part, {1.2f, 0.3f, 1.2f}, {0, 0.15f, 0}, true);
            NameContactFlag& cell = part.AddComponent<NameContactFlag>();
            flag.Parts.push_back(&cell);
            if (i < zoneCells_.size()) PlateCover(cells[i], cell);
        }
        for (const glm::vec3& p : gateCells_) {
            eng::GameObject& g = Make(parent_, std::string(names::kGate), p);
            // The gate stays inactive while it is put together and is switched on after its Sensor
            // is set, so it is never active half built. Keep new components and settings between
            // the two calls.
            g.SetActive(false);
            Box(g, {BlockRoom::kCell, BlockRoom::kWallHeight, BlockRoom::kCell},
                {0, BlockRoom::kWallHeight / 2, 0}, false);
            auto& animator = g.AddComponent<eng::Animator>();
            animator.controllerKey = "animations/blocks/gate";
            g.AddComponent<AnimationQueue>();
            // A frame of two posts and a lintel, and a painted door that is lifted up to the lintel when
            // open, so that an open gate still reads as a gate and shows its way through.
            const bool across = IsRimColumn(p);
            // In the left or right column the way through runs along x, so the posts stand 0.62 to
            // either side along z. Elsewhere they stand apart along x. Lintel and door swap their
            // sizes by the same test.
            const glm::vec3 side = across ? glm::vec3(0, 0, 0.62f) : glm::vec3(0.62f, 0, 0);
            for (float s : {-1.0f, 1.0f})
                Part(g, "Post", side * s + glm::vec3(0, 1.05f, 0),
                     {eng::Shape::Box, {0.26f, 2.1f, 0.26f}, kGateFrame, 0.05f});
            Part(g, "Lintel", {0, 2.02f, 0},
                 {eng::Shape::Box, across ? glm::vec3(0.3f, 0.2f, 1.5f) : glm::vec3(1.5f, 0.2f, 0.3f),
                  kGateFrame, 0.05f});
            eng::GameObject& door = Make(g, "Door", {0, 0, 0});
            const glm::vec3 size = across ? glm::vec3(0.3f, 0.95f, 1.0f) : glm::vec3(1.0f, 0.95f, 0.3f);
            Part(door, "Panel", {0, 0.5f, 0}, {eng::Shape::Box, size, kGate, 0.06f});
            // Five percent larger than the panel across its width and depth, so the stripe stands
            // just proud of both faces instead of sharing their surface.
            Part(door, "Stripe", {0, 0.5f, 0},
                 {eng::Shape::Box, size * glm::vec3(1.05f, 0.2f, 1.05f), Hex(0xF4F1E8), 0.02f});
            auto& gate = g.AddComponent<ToggleColliderActor>();
            gate.Sensor = &flag;
            g.SetActive(true);
        }
    }

    // A block hides the plate it stands on: the plate's ring is raised onto the block's top.
    void PlateCover(const glm::vec3& p, NameContactFlag& sensor) {
        // The marker sits on the outer object and the ring is a child, so the ring can be hidden
        // while the marker's own object stays active. The ring starts hidden.
        eng::GameObject& o = Make(parent_, "PlateCover", p);
        eng::GameObject& ring = Make(o, "Ring", {0, 0, 0});
        const float top = PushableBlock::kHeight + 0.05f;
        Part(ring, "Glow", {0, top, 0}, {eng::Shape::Torus, {1.12f, 0.1f, 1.12f}, kPlateLit, 0.0f, false});
        Part(ring, "Core", {0, top + 0.02f, 0},
             {eng::Shape::Torus, {0.96f, 0.05f, 0.96f}, Hex(0xFFFFFF), 0.0f, false});
        ring.SetActive(false);
        auto& marker = o.AddComponent<PlateCoverMarker>();
        marker.Sensor = &sensor;
        marker.Covered = &ring;
    }

    // Gets the column back from a position. Rounding matters: a quotient of 2.9999 must give 3,
    // where a plain cast would give 2.
    bool IsRimColumn(const glm::vec3& p) const {
        const int c = static_cast<int>(std::lround(p.x / BlockRoom::kCell));
        return c == 0 || c == cols_ - 1;
    }

    // The lane: a belt around the rim, its four zones, their steering points and the delivery crate.
    void Lane() {
        // The lines xl, xr, zt and zb run down the middle of the belt on each side; the belts,
        // arrows, zones and crate are all placed from them. Changing the lane offset therefore
        // moves them together.
        const float o = BlockRoom::kLaneOffset, s = BlockRoom::kZoneStart, d = BlockRoom::kZoneDepth;
        const float xl = left_ - o, xr = right_ + o, zt = top_ + o, zb = bottom_ - o;
        const float far = s + d;
        // The belt.
        const float beltW = 1.7f;
        // The top and bottom belts are longer by one belt width, half at each end, so they fill
        // the corners; the side belts only need to run from one centre line to the other.
        Part(parent_, "Belt", {(xl + xr) / 2, -0.12f, zt},
             {eng::Shape::Box, {xr - xl + beltW, 0.1f, beltW}, kLane, 0.03f});
        Part(parent_, "Belt", {(xl + xr) / 2, -0.12f, zb},
             {eng::Shape::Box, {xr - xl + beltW, 0.1f, beltW}, kLane, 0.03f});
        Part(parent_, "Belt", {xl, -0.12f, (zt + zb) / 2},
             {eng::Shape::Box, {beltW, 0.1f, zt - zb}, kLane, 0.03f});
        Part(parent_, "Belt", {xr, -0.12f, (zt + zb) / 2},
             {eng::Shape::Box, {beltW, 0.1f, zt - zb}, kLane, 0.03f});
        // Arrows painted on the belt, in the way it runs.
        auto arrows = [&](glm::vec3 from, glm::vec3 to, glm::vec3 way) {
            // Splits the run into equal shares and puts an arrow in the middle of each. A run of
            // 10 gives 5 arrows, at 1, 3, 5, 7 and 9; a run shorter than 1.8 still gets one.
            const float length = glm::length(to - from);
            // Broad and bright enough to be read from the tilted camera at a glance.
            const int n = std::max(1, static_cast<int>(length / 1.8f));
            for (int i = 0; i < n; ++i) {
                const glm::vec3 p = from + (to - from) * ((i + 0.5f) / static_cast<float>(n));
                eng::GameObject& a = Part(parent_, "BeltArrow", p + glm::vec3(0, -0.06f, 0),
                                          {eng::Shape::Wedge, {0.95f, 0.03f, 0.7f}, kArrow, 0.0f, false});
                a.GetTransform().SetLocalRotation(glm::quatLookAtLH(way, glm::vec3(0, 1, 0)) *
                                                  glm::quat(glm::radians(glm::vec3(90, 0, 0))));
            }
        };
        // Seen from above with +z up, the four runs go clockwise: right along the top, down, left,
        // then up to the crate. The order of the steering points below has to agree with this.
        arrows({xl + 1.2f, 0, zt}, {xr - 0.6f, 0, zt}, {1, 0, 0});
        arrows({xr, 0, zt - 0.6f}, {xr, 0, zb + 0.6f}, {0, 0, -1});
        arrows({xr - 0.6f, 0, zb}, {xl + 0.6f, 0, zb}, {-1, 0, 0});
        arrows({xl, 0, zb + 0.6f}, {xl, 0, zt - 0.6f}, {0, 0, 1});

        // Makes a trigger box between two corners and a separate object for its steering point.
        // The zone sits at the middle of the box, so the collider needs no offset. The point is a
        // child of the room, not of the zone, so its position is given in the room's terms.
        auto zone = [&](std::string_view name, glm::vec3 min, glm::vec3 max, glm::vec3 point) {
            eng::GameObject& z = Make(parent_, std::string(name), (min + max) * 0.5f);
            z.SetLayer(names::kZoneLayer);
            Box(z, max - min, {0, 0, 0}, true);
            eng::GameObject& target = Make(parent_, std::string(name) + "Point", point);
            z.AddComponent<ZoneTarget>().Point = &target;
        };
        const float lo = 0.0f, hi = 1.0f;
        // Each of the first three zones steers to the corner at the end of its side, where the
        // next zone takes over. This one starts at the room's left edge and not beyond it, which
        // keeps it out of the strip to the left, where blocks come up to be delivered.
        zone(names::kZoneTop, {left_, lo, top_ + s}, {xr + 1.0f, hi, top_ + far}, {xr, 0, zt});
        zone(names::kZoneRight, {right_ + s, lo, zb - 1.0f}, {right_ + far, hi, zt + 1.0f}, {xr, 0, zb});
        zone(names::kZoneBottom, {xl - 1.0f, lo, bottom_ - far}, {xr + 1.0f, hi, bottom_ - s}, {xl, 0, zb});
        // The last point lies 2.0 past the top line instead of on the corner, so a block here is
        // led on into the delivery and not round again.
        zone(names::kZoneLeft, {left_ - far, lo, zb - 1.0f}, {left_ - s, hi, zt + 0.2f}, {xl, 0, zt + 2.0f});
        // The delivery: a crate beyond the top-left corner that takes the blocks in.
        const glm::vec3 crate(xl, 0, zt + 1.6f);
        // The trigger's centre is 1.9 past the top line and it is 0.6 deep, so it spans 1.6 to 2.2
        // and holds the left zone's point at 2.0. Move one and the other must follow.
        eng::GameObject& delivery =
            Make(parent_, std::string(names::kDelivery), crate + glm::vec3(0, 0, 0.3f));
        delivery.SetLayer(names::kZoneLayer);
        Box(delivery, {1.6f, 1.0f, 0.6f}, {0, 0.5f, 0}, true);
        eng::GameObject& box = Make(parent_, "Crate", crate + glm::vec3(0, 0, 0.9f));
        Part(box, "Base", {0, 0.05f, 0}, {eng::Shape::Box, {2.2f, 0.1f, 1.9f}, Shade(kCrate, 0.8f), 0.03f});
        for (float x : {-1.05f, 1.05f})
            Part(box, "Side", {x, 0.45f, 0}, {eng::Shape::Box, {0.1f, 0.8f, 1.9f}, kCrate, 0.03f});
        Part(box, "Back", {0, 0.45f, 0.9f}, {eng::Shape::Box, {2.2f, 0.8f, 0.1f}, kCrate, 0.03f});
        Part(box, "Front", {0, 0.2f, -0.9f}, {eng::Shape::Box, {2.2f, 0.3f, 0.1f}, kCrate, 0.03f});
        // The margin is 1.2 on three sides and 2.8 at the top, where the crate stands. Dressing
        // reads these bounds, so they must be set before it runs.
        bounds_.min = {xl - 1.2f, 0, zb - 1.2f};
        bounds_.max = {xr + 1.2f, 0, zt + 2.8f};
    }

    // Does nothing unless the room has a hazard and there is a prefab; the beat is then not
    // painted either. A spawned figure without a TriggeredWalker is still placed and turned, but
    // gets no walk settings.
    void Guard(const eng::Prefab* prefab) {
        if (!room_.hasHazard || !prefab) return;
        const glm::vec3 from = BlockRoom::CellCentre(room_.hazardFrom[0], room_.hazardFrom[1]);
        const glm::vec3 to = BlockRoom::CellCentre(room_.hazardTo[0], room_.hazardTo[1]);
        eng::GameObject* g = GameObjectUtil::Spawn(prefab, &parent_);
        if (!g) return;
        g->SetName(std::string(names::kHazard));
        // When both ends are the same cell there is no direction, and normalising a zero vector
        // would give invalid numbers, so the guard then faces +z.
        const glm::vec3 way = glm::length(to - from) > 1e-4f ? glm::normalize(to - from) : glm::vec3(0, 0, 1);
        g->GetTransform().SetPosition(from);
        g->GetTransform().SetRotation(glm::quatLookAtLH(way, glm::vec3(0, 1, 0)));
        // The beat, painted on the floor so that it can be seen at a glance.
        const int n = static_cast<int>(std::lround(glm::length(to - from) / BlockRoom::kCell));
        for (int i = 0; i <= n; ++i)
            Part(parent_, "Beat", from + way * (i * BlockRoom::kCell) + glm::vec3(0, 0.012f, 0),
                 {eng::Shape::Box, {1.34f, 0.02f, 1.34f}, Hex(0xE0483E), 0.02f, false});
        if (auto* walker = g->GetComponent<TriggeredWalker>()) {
            walker->HomePosition = from;
            walker->HomeForward = way;
            walker->MoveSpeed = BlockRoom::kGuardSpeed;
            // The walker stops by time and not by place, so the time is worked out from the
            // distance: 12 units at a speed of 1.5 would take 8 seconds. Keep speed and time in
            // step, or the walk ends short of the far cell or beyond it.
            walker->WalkTime = glm::length(to - from) / BlockRoom::kGuardSpeed;
        }
    }

    // Builds one block with its collider, model, marker and sensors, and returns the component on
    // it. The object is inactive until all its references are set.
    PushableBlock* BlockAt(const BlockRoomBlock& placed) {
        static const std::string_view kNames[4] = {names::kPlainBlock, names::kPlainBlock,
                                                   names::kStripedBlock, names::kDottedBlock};
        static const glm::vec4 kPaint[4] = {Hex(0xD64541), Hex(0xD64541), Hex(0x2F6FB5), Hex(0xF2C230)};
        // Identities run from 1 to 3 and others go to the nearest end. Entry 0 of the two tables
        // is there only so that the identity can be the index.
        const int id = std::clamp(placed.identity, 1, 3);
        eng::GameObject& b =
            Make(parent_, std::string(kNames[id]), BlockRoom::CellCentre(placed.column, placed.row));
        b.SetActive(false);
        b.GetTransform().SetLocalEuler({0, YawOfFacing(placed.facing), 0});
        auto& body = b.AddComponent<eng::Rigidbody>();
        // Without gravity and with its constraints set to kAll, the body is not left to fall or
        // tip over.
        body.useGravity = false;
        body.constraints = eng::freeze::kAll;
        const float side = 2 * PushableBlock::kHalfSide, height = PushableBlock::kHeight;
        Box(b, {side, height, side}, {0, height / 2, 0}, false);
        b.AddComponent<MenuButtonTarget>();
        // The painted block: a bevelled body, a lighter top panel and a nose that shows its axis.
        eng::GameObject& model = Make(b, "Model", {0, 0, 0});
        const glm::vec4 paint = kPaint[id];
        // All visible parts hang under the model, which is what the shaker gets as its target; the
        // collider and sensors sit outside it and do not shake along.
        Part(model, "Body", {0, height / 2, 0}, {eng::Shape::Box, {side, height, side}, paint, 0.14f});
        // The panel's face stands a hair above the stripes' (which reach 0.015 over the body), so that
        // it covers them however the two happen to be ordered in a frame, rather than fighting them
        // at one depth.
        Part(model, "Top", {0, height + 0.008f, 0},
             {eng::Shape::Box,
              {side - 0.3f, 0.02f, side - 0.3f},
              glm::mix(paint, glm::vec4(1), 0.3f),
              0.05f,
              false});
        // A painted arrow on the top shows the block's axis and its front.
        const glm::vec4 ink = id == 3 ? Hex(0x5A3A1A) : Hex(0xFFF8E8);
        // The quarter turn lays the cone flat with its tip to the front. The head starts at z =
        // -0.01 and the shaft ends at 0.03, so they overlap slightly and show no gap.
        eng::GameObject& head = Part(model, "ArrowHead", {0, height + 0.03f, 0.2f},
                                     {eng::Shape::Cone, {0.62f, 0.42f, 0.08f}, ink, 0.0f, false});
        head.GetTransform().SetLocalEuler({90, 0, 0});
        Part(model, "ArrowShaft", {0, height + 0.03f, -0.22f},
             {eng::Shape::Box, {0.2f, 0.06f, 0.5f}, ink, 0.02f, false});
        if (id == 2)
            for (float x : {-0.45f, 0.45f})
                Part(model, "Stripe", {x, height / 2, 0},
                     {eng::Shape::Box, {0.16f, height + 0.03f, side + 0.03f}, Hex(0xF4F1E8), 0.05f});
        if (id == 3) {
            for (float x : {-0.42f, 0.42f})
                for (float z : {-0.42f, 0.42f})
                    Part(model, "Dot", {x, height + 0.02f, z},
                         {eng::Shape::Cylinder, {0.2f, 0.03f, 0.2f}, Hex(0x5A3A1A), 0.0f, false});
            for (float x : {-0.35f, 0.35f})
                for (float z : {-1.0f, 1.0f}) {
                    // These dots lie on the front and back faces. Turned on edge, a disc 0.02
                    // thick centred 0.005 outside the face stands out by 0.015.
                    eng::GameObject& dot =
                        Part(model, "Dot", {x, height / 2, z * (side / 2 + 0.005f)},
                             {eng::Shape::Cylinder, {0.22f, 0.02f, 0.22f}, Hex(0x5A3A1A), 0.0f, false});
                    dot.GetTransform().SetLocalEuler({90, 0, 0});
                }
        }
        auto& shaker = b.AddComponent<NoiseShaker>();
        shaker.Target = &model;
        // The selection marker: a ring under the block, and four arrows laid in the room's directions.
        eng::GameObject& marker = Make(b, "BlockMarker", {0, 0, 0});
        Part(marker, "Ring", {0, 0.04f, 0}, {eng::Shape::Torus, {2.15f, 0.2f, 2.15f}, kMarker, 0.0f, false});
        eng::GameObject& pointer = Part(marker, "Pointer", {0, height + 0.95f, 0},
                                        {eng::Shape::Cone, {0.45f, 0.5f, 0.45f}, kArrow, 0.0f});
        pointer.GetTransform().SetLocalEuler({180, 0, 0});
        auto& toggle = marker.AddComponent<IndexedObjectToggle>();
        // The marker turns with the block, so the room's directions are turned back into the
        // block's own. On a block with yaw 90 the room's +x becomes local +z. This needs the
        // rotation set above, so keep it after that step.
        const glm::quat toLocal = glm::inverse(b.GetTransform().Rotation());
        for (int i = 0; i < 4; ++i) {
            const glm::vec3 way = toLocal * FacingVector(i);
            // Above the walls and neighbours, so that both arrows of the axis can be seen.
            eng::GameObject& a = Part(marker, "Arrow", way * 1.05f + glm::vec3(0, height + 0.35f, 0),
                                      {eng::Shape::Cone, {0.6f, 0.6f, 0.3f}, kArrow, 0.0f});
            a.GetTransform().SetLocalRotation(glm::quatLookAtLH(way, glm::vec3(0, 1, 0)) *
                                              glm::quat(glm::radians(glm::vec3(90, 0, 0))));
            // The arrows are added in facing order, so entry 2 is the one towards -x whichever way
            // the block is turned.
            toggle.Objects.push_back(&a);
        }
        marker.SetActive(false);
        auto sensor = [&](const char* name, float z) -> ContactCooldown* {
            eng::GameObject& s = Make(b, name, {0, 0, 0});
            s.SetLayer(names::kSensorLayer);
            // At an offset of 0.12 past the face, a box 0.2 deep spans 0.02 to 0.22 outside it,
            // just clear of the block's own collider. It is also 0.25 short of each side edge, so
            // it senses what lies ahead and not what stands beside the block.
            Box(s, {side - 0.5f, 0.4f, 0.2f}, {0, height / 2, z}, true);
            return &s.AddComponent<ContactCooldown>();
        };
        auto& block = b.AddComponent<PushableBlock>();
        block.FrontSensor = sensor("FrontSensor", side / 2 + 0.12f);
        block.BackSensor = sensor("BackSensor", -side / 2 - 0.12f);
        block.EffectHolder = &Make(b, "EffectHolder", {0, 0.2f, 0});
        block.Marker = &marker;
        b.SetActive(true);
        return &block;
    }

    void Dressing() {
        // The workbench the room stands on, filling the frame, with a few tools and tins about it.
        const glm::vec3 mid = (bounds_.min + bounds_.max) * 0.5f;
        // Everything here is placed from the lane's bounds, so it moves outwards as rooms grow.
        // The table's top is at -0.2, below the belt and the floor.
        const glm::vec3 span = bounds_.max - bounds_.min;
        Part(parent_, "Table", {mid.x, -0.45f, mid.z},
             {eng::Shape::Box, {span.x + 30, 0.5f, span.z + 24}, kTableTop, 0.05f});
        for (int i = -8; i <= 8; ++i)
            Part(parent_, "Grain", {mid.x + i * 2.3f, -0.195f, mid.z},
                 {eng::Shape::Box, {0.04f, 0.01f, span.z + 24}, kTable, 0.0f, false});
        const float x0 = bounds_.min.x - 2.2f, x1 = bounds_.max.x + 2.2f;
        Part(parent_, "TinA", {x0, 0.4f, mid.z + 1.5f},
             {eng::Shape::Cylinder, {1.1f, 1.2f, 1.1f}, Hex(0x4FA36B), 0.05f});
        Part(parent_, "TinB", {x0 - 0.3f, 0.3f, mid.z - 1.2f},
             {eng::Shape::Cylinder, {0.9f, 1.0f, 0.9f}, Hex(0xE0A03A), 0.05f});
        Part(parent_, "Brush", {x1, 0.1f, mid.z + 0.5f},
             {eng::Shape::Capsule, {0.3f, 2.8f, 0.3f}, Hex(0x8A5A34), 0.05f})
            .GetTransform()
            .SetLocalEuler({90, 20, 0});
        Part(parent_, "Spool", {x1 + 0.2f, 0.35f, mid.z - 2.0f},
             {eng::Shape::Cylinder, {0.9f, 0.7f, 0.9f}, Hex(0xC9504A), 0.05f});
        Part(parent_, "Ruler", {mid.x, -0.15f, bounds_.min.z - 0.9f},
             {eng::Shape::Box, {span.x * 0.8f, 0.06f, 0.5f}, Hex(0xE8D49A), 0.02f});
    }

    const BlockRoom::Bounds& Result() const { return bounds_; }

private:
    const BlockRoomLayout& room_;
    eng::GameObject& parent_;
    int rows_ = 0, cols_ = 0;
    float left_ = 0, right_ = 0, top_ = 0, bottom_ = 0;
    std::vector<glm::vec3> zoneCells_, gateCells_;
    BlockRoom::Bounds bounds_;
};

}  // namespace

// Rounds x and z to the nearest cell centre and leaves the height alone. 1.4 cells goes to 1 and
// 1.6 to 2; exact halves go away from zero. This works without an offset because cell 0, 0 is
// centred on the origin.
glm::vec3 BlockRoom::SnapToCell(const glm::vec3& p) {
    return {std::round(p.x / kCell) * kCell, p.y, std::round(p.z / kCell) * kCell};
}

BlockRoom::Bounds BlockRoom::Build(const BlockRoomLayout& room, const BlockRoomPrefabs& prefabs,
                                   eng::GameObject& parent, std::vector<PushableBlock*>& blocks) {
    // Layout reads the first row in its constructor, so an empty room has to leave before that.
    // The list of blocks is then untouched.
    if (room.rows.empty()) return {};
    Layout layout(room, parent);
    layout.Floor();
    layout.Cells();
    layout.Gate();
    layout.Lane();
    layout.Guard(prefabs.guard);
    // Blocks are appended in the order of the layout, after whatever the list already holds;
    // clearing it is up to the caller.
    for (const BlockRoomBlock& b : room.blocks) blocks.push_back(layout.BlockAt(b));
    layout.Dressing();
    return layout.Result();
}

}  // namespace jiffy
