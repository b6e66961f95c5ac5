#pragma once
// The root of a tree of interface elements and one drawing source of the renderer. A root canvas is
// laid out over the whole target (1920 units wide unless a CanvasScaler says otherwise, the height
// following the target's aspect) and is drawn either over everything (overlay) or right after one
// camera's 3D content (camera space, at a plane distance). A canvas nested inside another is part of it,
// unless it overrides sorting: then it is a drawing source of its own, sorted by its own order.
#include <glm/glm.hpp>

#include <vector>

#include "engine/canvas/UiRect.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace eng {

class CanvasScaler;
class CanvasSystem;
class RectTransform;

enum class CanvasMode : uint8_t { Overlay, Camera };

class Canvas : public Component, public CanvasDrawSource {
public:
    static constexpr float kDesignWidth = 1920;
    static constexpr glm::ivec2 kFallbackScreen{1920, 1080};

    CanvasMode mode = CanvasMode::Overlay;
    int sortOrder = 0;
    bool overrideSorting = false;  // nested canvases only
    float planeDistance = 100;     // camera space: distance in front of the camera

    static void Fields(FieldList<Canvas>& f);
    ~Canvas() override;
    void Awake() override;
    // Every canvas of the world that has woken, active or not, in no particular order: the canvas
    // system asks for them several times a frame, which a walk of the whole tree made costly.
    static void CollectWoken(const World& world, std::vector<Canvas*>& out);

    // --- tree
    bool IsRoot() const;  // no enabled canvas above it
    Canvas& Root();
    // A root canvas, or a nested one that overrides sorting.
    bool IsDrawSource() const { return IsRoot() || overrideSorting; }
    int EffectiveSortOrder() const;
    // The objects from the root canvas's down to this canvas's parent (none for a root), each with
    // its RectTransform or null: what a nested source inherits from.
    struct Link {
        GameObject* object;
        RectTransform* rect;
    };
    const std::vector<Link>& Ancestry() const;

    // --- camera space: the camera whose 3D content this canvas is drawn after. `owner` is the
    // camera's component when it is one, so that the canvas forgets a destroyed camera.
    void SetWorldCamera(const Camera* camera, const Component* owner);
    template <typename C>
    requires std::is_base_of_v<Component, C>
    void SetWorldCamera(const C* camera) { SetWorldCamera(camera, camera); }
    const Camera* WorldCamera() const;

    // --- size and scale, for the screen this canvas is shown on
    glm::ivec2 ScreenSize() const;
    float ScaleFactor(glm::ivec2 screen) const;  // target pixels per canvas unit
    float ScaleFactor() const { return ScaleFactor(ScreenSize()); }
    glm::vec2 CanvasSize(glm::ivec2 screen) const;
    glm::vec2 CanvasSize() const { return CanvasSize(ScreenSize()); }
    // The root canvas's rectangle in its own units, centred on the origin.
    UiRect RootRect() const;
    glm::vec2 ScreenToCanvas(glm::vec2 screen) const;  // target pixels, y up -> root canvas units
    glm::vec2 CanvasToScreen(glm::vec2 canvas) const;

    // Runs the layout pass over this canvas's tree (drawing and picking run it themselves).
    void UpdateLayout();

    // --- CanvasDrawSource
    const Camera* TargetCamera() const override;
    int SortKey() const override { return EffectiveSortOrder(); }
    void CollectBatches(glm::ivec2 target, std::vector<Batch2D>& out) override;

private:
    // The topmost enabled canvas from here up and the scaler on its object, kept while the tree
    // stays the same: every element's layout asks for them.
    Canvas& CachedRoot() const;

    const Camera* camera_ = nullptr;
    mutable Canvas* root_ = nullptr;
    mutable const CanvasScaler* rootScaler_ = nullptr;
    mutable std::vector<Link> ancestry_;
    mutable unsigned long long rootVersion_ = 0;
    Handle<Component> cameraOwner_;
    bool cameraOwned_ = false;
};

}  // namespace eng
