/*
 * Each entry point fills one Context for a drawing source, and Visit then recurses through its
 * objects. A NodeState is passed down by value, so what a group or mask changes reaches its
 * descendants but no sibling. An element is laid out before its matrix is read, and matrices are
 * taken relative to the root canvas before they become target pixels. Drawing handles a parent
 * before its children; picking goes the opposite way and stops at the first hit. A nested source
 * first collects its state from the elements above it.
 */
#include "engine/canvas/CanvasWalker.h"

#include <cmath>
#include <optional>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasPlacement.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"

namespace eng {

namespace {

// What an element inherits from above it.
struct NodeState {
    float alpha = 1;
    bool blocks = true;
    // No value means unclipped; an empty rectangle instead hides everything below it.
    std::optional<UiRect> clip;  // target pixels
};

enum class Walk { Layout, Draw, Pick };

struct Context {
    Walk walk = Walk::Draw;
    Canvas* source = nullptr;
    glm::ivec2 target{0};
    float scale = 1;
    // World space to the root canvas's space, also when the source is a nested canvas.
    glm::mat4 rootInverse{1};
    // Draw
    std::vector<Batch2D>* out = nullptr;
    // Batches before this index were in the list before the walk and are never merged into.
    size_t firstBatch = 0;
    UiMeshBuilder mesh;
    // Pick
    glm::vec2 point{0};
    // The picked point in canvas units, for hit tests; masks are tested against the pixel point
    // above.
    glm::vec2 canvasPoint{0};
};

// The rectangle in the element's own space, with the pivot at the origin. Anchors 0 to 1 in a
// parent 200 wide with a sizeDelta of -20 give a width of 180, and a pivot of 0.5 puts the left
// edge at -90.
UiRect RectIn(const RectTransform& rt, const UiRect& parent) {
    glm::vec2 size = (rt.anchorMax - rt.anchorMin) * parent.size + rt.sizeDelta;
    return {-rt.pivot * size, size};
}

template <typename T>
T* Enabled(T* t) {
    return t && t->Enabled() ? t : nullptr;
}

// The element's parts: kept by its RectTransform, or looked up into `scratch` for a plain object.
const ElementParts& PartsOf(const GameObject& o, const RectTransform* rt, ElementParts& scratch) {
    // The result may refer to the caller's scratch, so it must not outlive it.
    if (rt) return rt->Parts();
    ElementParts::Find(o, scratch);
    return scratch;
}

// The upright box around the four transformed corners. A rotated mask therefore clips to this
// larger box, not to its own outline.
UiRect PixelBounds(const Context& c, const glm::mat4& m, const UiRect& r) {
    glm::vec2 lo = r.min, hi = r.Max();
    glm::vec2 pts[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
    glm::vec2 a(1e30f), b(-1e30f);
    for (glm::vec2 p : pts) {
        glm::vec2 px = CanvasUnitsToPixels(glm::vec2(m * glm::vec4(p, 0, 1)), c.scale, c.target);
        a = glm::min(a, px);
        b = glm::max(b, px);
    }
    return {a, b - a};
}

// Effects only accumulate: a group of alpha 0.5 inside another of 0.5 gives 0.25, a child cannot
// restore blocking that a parent removed, and a nested mask can only shrink the clip. The matrix
// is read for masks alone.
void ApplyGroupAndMask(const Context& c, const ElementParts& parts, const glm::mat4& m, const UiRect& rect,
                       bool hasRect, NodeState& s) {
    if (auto* g = Enabled(parts.group)) {
        s.alpha *= g->alpha;
        s.blocks = s.blocks && g->blocksRaycasts;
    }
    if (hasRect && Enabled(parts.mask)) {
        UiRect bounds = PixelBounds(c, m, rect);
        s.clip = s.clip ? UiRect::Intersect(*s.clip, bounds) : bounds;
    }
}

// The state a nested drawing source inherits from the elements above it, up to its root canvas, and
// the rectangle it is laid out in. Lays out those elements on the way down, as a walk from the root
// would.
NodeState Inherited(const Context& c, UiRect& parentRect) {
    NodeState s;
    glm::vec2 size = c.source->CanvasSize(c.target);
    UiRect rect;
    ElementParts scratch;
    bool top = true;  // the root canvas's object, which covers the target
    for (const Canvas::Link& link : c.source->Ancestry()) {
        RectTransform* rt = link.rect;
        if (top) {
            rect = {-size * 0.5f, size};
            top = false;
        } else if (rt) {
            // Layout must precede the matrix read below, and each rectangle is the parent of the
            // next one down.
            rt->ApplyLayout(rect);
            rect = RectIn(*rt, rect);
        }
        glm::mat4 m = c.rootInverse * link.object->GetTransform().LocalToWorld();
        // A plain object passes the rectangle on unchanged; its group counts, its mask does not.
        ApplyGroupAndMask(c, PartsOf(*link.object, rt, scratch), m, rt ? rect : UiRect{}, rt != nullptr, s);
    }
    parentRect = rect;
    return s;
}

glm::u8vec4 ToBytes(glm::vec4 c) {
    // The conversion to bytes truncates, so adding 0.5 rounds to nearest: 0.5 becomes 128.
    c = glm::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f;
    return glm::u8vec4(c);
}

// Rounds the edges, not the size, so clips that share an edge share its pixel: 10.4 to 20.6 starts
// at 10 and is 11 wide.
glm::ivec4 ClipPixels(const UiRect& r) {
    glm::ivec2 lo = glm::ivec2(glm::round(r.min));
    glm::ivec2 hi = glm::ivec2(glm::round(r.Max()));
    return {lo.x, lo.y, std::max(0, hi.x - lo.x), std::max(0, hi.y - lo.y)};
}

void Emit(Context& c, Graphic& g, const glm::mat4& m, const UiRect& rect, const NodeState& s) {
    float alpha = s.alpha * g.RendererAlpha();
    if (alpha <= 0 || !HasArea(m)) return;
    if (s.clip && s.clip->Empty()) return;
    c.mesh.Clear();
    // Set before the mesh step, which may depend on it.
    c.mesh.SetPixelScale(Graphic::PixelScaleOf(m, c.scale));
    g.PopulateMesh(c.mesh, rect);
    glm::vec2 snap(0);
    if (g.SnapsToPixels()) {
        glm::vec2 corner = CanvasUnitsToPixels(glm::vec2(m * glm::vec4(rect.min, 0, 1)), c.scale, c.target);
        // One offset of at most half a pixel per axis moves the whole mesh, so its shape is kept.
        snap = glm::round(corner) - corner;
    }
    glm::vec4 tint = g.MeshTint();
    tint.a *= alpha;
    bool clip = s.clip.has_value();
    glm::ivec4 clipRect = clip ? ClipPixels(*s.clip) : glm::ivec4(0);
    for (const auto& run : c.mesh.Runs()) {
        if (run.indices.empty()) continue;
        auto& out = *c.out;
        // Only the last batch may be extended; joining an earlier one would draw this graphic
        // beneath what came between.
        bool merge = out.size() > c.firstBatch && out.back().texture == run.texture &&
                     out.back().blend == BlendMode::Alpha && out.back().clip == clip &&
                     (!clip || out.back().clipRect == clipRect);
        if (!merge) {
            Batch2D b;
            b.texture = run.texture;
            b.clip = clip;
            b.clipRect = clipRect;
            out.push_back(std::move(b));
        }
        Batch2D& b = out.back();
        // A run's indices count from its own first vertex. With 4 vertices already in the batch,
        // index 2 becomes 6.
        auto base = static_cast<uint32_t>(b.vertices.size());
        for (const UiVertex& v : run.vertices) {
            glm::vec2 canvas = glm::vec2(m * glm::vec4(v.position, 0, 1));
            b.vertices.push_back(
                {CanvasUnitsToPixels(canvas, c.scale, c.target) + snap, v.uv, ToBytes(v.color * tint)});
        }
        for (uint32_t i : run.indices) b.indices.push_back(base + i);
    }
}

// Returns the graphic hit (Pick) or null.
Graphic* Visit(Context& c, GameObject& o, const UiRect& parentRect, NodeState s, bool isSource) {
    if (!o.ActiveInHierarchy()) return nullptr;
    auto* rt = o.GetComponent<RectTransform>();
    ElementParts scratch;
    const ElementParts& parts = PartsOf(o, rt, scratch);
    if (!isSource) {
        // A nested source is walked by its own call, so its whole subtree is left out here.
        // isSource keeps the walk from rejecting its own starting object.
        if (auto* nested = Enabled(parts.canvas); nested && nested->IsDrawSource()) return nullptr;
    }
    bool isRoot = &o == &c.source->Root().Object();
    UiRect rect = parentRect;
    // The root ignores anchors and covers the whole canvas, centred on its origin.
    if (isRoot) {
        glm::vec2 size = c.source->CanvasSize(c.target);
        rect = {-size * 0.5f, size};
    } else if (rt) {
        rt->ApplyLayout(parentRect);
        rect = RectIn(*rt, parentRect);
    }
    bool hasRect = isRoot || rt;
    if (c.walk == Walk::Pick) {
        // The element's matrix only where it is used (a mask, a graphic that takes the pointer): most
        // elements a pick passes hold neither. Children never move their parent, so it is the same
        // before or after them.
        auto matrix = [&] { return c.rootInverse * o.GetTransform().LocalToWorld(); };
        if (hasRect && Enabled(parts.mask)) {
            ApplyGroupAndMask(c, parts, matrix(), rect, hasRect, s);
        } else {
            // Without a mask only the group matters, so the identity matrix is never read.
            ApplyGroupAndMask(c, parts, glm::mat4(1), rect, false, s);
        }
        // Neither blocking nor clipping can be undone further down, so the whole subtree can be
        // skipped.
        if (!s.blocks) return nullptr;
        if (s.clip && !s.clip->Contains(c.point)) return nullptr;
        const auto& children = o.Children();
        // Later children are drawn over earlier ones, and all of them over this element's
        // graphics, so they are asked first and in reverse.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (Graphic* hit = Visit(c, **it, rect, s, false)) return hit;
        }
        if (!hasRect) return nullptr;
        std::optional<glm::mat4> m;
        for (size_t i = parts.graphics.size(); i-- > 0;) {
            Graphic* g = parts.graphics[i];
            if (!g->IsActiveAndEnabled() || !g->raycastTarget) continue;
            if (!m) {
                m = matrix();
                // An element without area cannot be hit itself; its children have already been
                // asked.
                if (!HasArea(*m)) return nullptr;
            }
            glm::vec2 local;
            if (CanvasPointToElement(*m, c.canvasPoint, local) && g->HitTest(local, rect)) return g;
        }
        return nullptr;
    }

    glm::mat4 m = c.rootInverse * o.GetTransform().LocalToWorld();
    ApplyGroupAndMask(c, parts, m, rect, hasRect, s);

    // Own graphics go out before the children, which therefore cover them.
    if (c.walk == Walk::Draw && hasRect) {
        // By index: a graphic's mesh step may look the parts up again.
        for (size_t i = 0; i < parts.graphics.size(); ++i) {
            Graphic* g = parts.graphics[i];
            if (g->IsActiveAndEnabled()) Emit(c, *g, m, rect, s);
        }
    }
    // Children may remove or add siblings only in their own code, never during a walk.
    for (const auto& child : o.Children()) Visit(c, *child, rect, s, false);
    return nullptr;
}

Context Begin(Canvas& source, glm::ivec2 target, Walk walk) {
    Context c;
    c.walk = walk;
    c.source = &source;
    c.target = target;
    c.scale = source.ScaleFactor(target);
    // Inverting once is enough because the walk never applies layout to the root itself.
    c.rootInverse = glm::inverse(source.Root().GetTransform().LocalToWorld());
    return c;
}

Graphic* Run(Context& c) {
    Canvas& source = *c.source;
    NodeState s;
    UiRect parent;
    if (!source.IsRoot()) {
        s = Inherited(c, parent);
        // A nested source without a RectTransform starts from a default rectangle instead of its
        // ancestors' one.
        if (!source.Object().GetComponent<RectTransform>()) parent = {};
    }
    return Visit(c, source.Object(), parent, s, true);
}

}  // namespace

void CanvasWalker::Layout(Canvas& source, glm::ivec2 target) {
    Context c = Begin(source, target, Walk::Layout);
    Run(c);
}

void CanvasWalker::Draw(Canvas& source, glm::ivec2 target, std::vector<Batch2D>& out) {
    Context c = Begin(source, target, Walk::Draw);
    c.out = &out;
    c.firstBatch = out.size();
    Run(c);
}

// Lays out the elements it passes, so it does not depend on an earlier Layout or Draw.
Graphic* CanvasWalker::Pick(Canvas& source, glm::ivec2 target, glm::vec2 point) {
    Context c = Begin(source, target, Walk::Pick);
    c.point = point;
    c.canvasPoint = PixelsToCanvasUnits(point, c.scale, target);
    return Run(c);
}

}  // namespace eng
