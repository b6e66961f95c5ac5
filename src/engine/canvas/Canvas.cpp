/*
 * Finds the root of a canvas, and from it derives the sort order, camera, scale and coordinate
 * conversions that nested canvases share. The root, its scaler and the chain of objects in between
 * are cached until the tree version changes, so whatever reads them goes through CachedRoot first.
 * Layout and drawing are passed on to CanvasWalker. Woken canvases of all worlds stand in one
 * static list, which Awake and the destructor keep up to date.
 */
#include "engine/canvas/Canvas.h"

#include <algorithm>

#include "engine/canvas/CanvasPlacement.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/CanvasWalker.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TreeOrder.h"

namespace eng {

JIFFY_COMPONENT(Canvas)

namespace {

std::vector<Canvas*>& Woken() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

}  // namespace

Canvas::~Canvas() {
    std::erase(Woken(), this);
    // Other canvases may have this one cached as their root, and the canvas system holds it in its
    // sorted list; a new tree version makes them look again instead of using a dangling pointer.
    TouchTree();
}

void Canvas::Awake() {
    auto& all = Woken();
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
    TouchTree();  // the canvas system's sorted list of them is out of date
}

void Canvas::CollectWoken(const World& world, std::vector<Canvas*>& out) {
    for (Canvas* c : Woken())
        if (&c->GetWorld() == &world) out.push_back(c);
}

void Canvas::Fields(FieldList<Canvas>& f) {
    f.Enum("mode", &Canvas::mode, {{"overlay", CanvasMode::Overlay}, {"camera", CanvasMode::Camera}});
    f("sortOrder", &Canvas::sortOrder);
    f("overrideSorting", &Canvas::overrideSorting);
    f("planeDistance", &Canvas::planeDistance);
}

Canvas& Canvas::CachedRoot() const {
    if (rootVersion_ != TreeVersion()) {
        root_ = const_cast<Canvas*>(this);
        ancestry_.clear();
        size_t upToRoot = 0;  // what lies above the root is no part of this canvas
        // The walk does not stop at the first canvas, as a higher enabled one replaces it;
        // disabled ones are passed over. For a canvas under P, under the root R, under X, it
        // collects P, R, X, cuts back to P, R and reverses to R, P.
        for (GameObject* o = Object().Parent(); o; o = o->Parent()) {
            ancestry_.push_back({o, o->GetComponent<RectTransform>()});
            if (auto* c = o->GetComponent<Canvas>(); c && c->Enabled()) {
                root_ = c;
                upToRoot = ancestry_.size();
            }
        }
        ancestry_.resize(upToRoot);
        std::reverse(ancestry_.begin(), ancestry_.end());
        rootScaler_ = root_->Object().GetComponent<CanvasScaler>();
        rootVersion_ = TreeVersion();
    }
    return *root_;
}

const std::vector<Canvas::Link>& Canvas::Ancestry() const {
    CachedRoot();
    return ancestry_;
}

bool Canvas::IsRoot() const {
    return &CachedRoot() == this;
}

Canvas& Canvas::Root() {
    return CachedRoot();
}

int Canvas::EffectiveSortOrder() const {
    if (IsRoot() || overrideSorting) return sortOrder;
    return const_cast<Canvas*>(this)->Root().sortOrder;
}

void Canvas::SetWorldCamera(const Camera* camera, const Component* owner) {
    camera_ = camera;
    cameraOwner_ = const_cast<Component*>(owner);
    cameraOwned_ = owner != nullptr;
}

const Camera* Canvas::WorldCamera() const {
    // An empty handle alone could mean that there never was an owner, in which case the camera
    // pointer is the caller's to keep alive. The flag tells that apart from an owner that has been
    // destroyed.
    if (cameraOwned_ && !cameraOwner_) return nullptr;
    return camera_;
}

const Camera* Canvas::TargetCamera() const {
    const Canvas& root = const_cast<Canvas*>(this)->Root();
    // Null for an overlay root, but also for a camera root whose camera is unset or gone.
    return root.mode == CanvasMode::Camera ? root.WorldCamera() : nullptr;
}

glm::ivec2 Canvas::ScreenSize() const {
    if (const CanvasSystem* system = CanvasSystem::Of(GetWorld())) return system->ScreenSize();
    return kFallbackScreen;
}

float Canvas::ScaleFactor(glm::ivec2 screen) const {
    CachedRoot();
    if (rootScaler_ && rootScaler_->Enabled()) return rootScaler_->ScaleFactor(screen);
    // A target 1280 pixels wide gives 0.667, so 1280x720 is laid out as 1920x1080 units. A width
    // of zero gives 1, which keeps CanvasSize from dividing by zero.
    return screen.x > 0 ? screen.x / kDesignWidth : 1.0f;
}

glm::vec2 Canvas::CanvasSize(glm::ivec2 screen) const {
    return glm::vec2(screen) / ScaleFactor(screen);
}

UiRect Canvas::RootRect() const {
    glm::vec2 size = CanvasSize();
    return {-size * 0.5f, size};
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screen) const {
    glm::ivec2 s = ScreenSize();
    return PixelsToCanvasUnits(screen, ScaleFactor(s), s);
}

glm::vec2 Canvas::CanvasToScreen(glm::vec2 canvas) const {
    glm::ivec2 s = ScreenSize();
    return CanvasUnitsToPixels(canvas, ScaleFactor(s), s);
}

void Canvas::UpdateLayout() {
    CanvasWalker::Layout(*this, ScreenSize());
}

void Canvas::CollectBatches(glm::ivec2 target, std::vector<Batch2D>& out) {
    if (!IsActiveAndEnabled() || !IsDrawSource()) return;
    CanvasWalker::Draw(*this, target, out);
}

}  // namespace eng
