#pragma once
// Draws a world: every camera in depth order with its meshes, sprites and billboards, the camera-space
// canvases right after their camera and the screen canvases last, into a frame that can be shown in
// the window or read back. GlRenderer draws with OpenGL; NullRenderer is its twin for running without
// a display. Textures named by key (in mesh and sprite fields) come from the installed loader.
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/RenderWarmup.h"

namespace eng {

class World;

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    int meshes = 0;                // mesh renderers drawn, over all cameras
    int instanced = 0;             // of which drawn as instances of a shared call
    float shadowTexel = 0;         // world size of one shadow-map texel, 0 without shadows
    bool shadowReused = false;     // no caster moved and the light's view held: last frame's map served
    bool shadowStillKept = false;  // the casters standing still came from their own map, kept as it was
    float redrawn = 0;             // share of the last camera's 3D picture drawn anew (1: all of it)
    float frameRedrawn = 1;        // share of the frame composed anew from the picture and canvases
};

// How a renderer is set up, as the diagnostic tools show it.
struct RendererSettings {
    std::string name = "none";
    int shadowMapSize = 0;  // texels along a side of the key light's shadow map; 0 without shadows
    bool antialias = false;
};

class Renderer : public TextureStore {
public:
    // Reads the picture for a texture key; false (with a message) when there is none.
    using TextureLoader = std::function<bool(const std::string& key, Picture& out, std::string& error)>;

    void AddCanvasSource(CanvasDrawSource* source);
    void RemoveCanvasSource(CanvasDrawSource* source);
    void AddBillboardSource(BillboardSource* source);
    void RemoveBillboardSource(BillboardSource* source);

    void SetTextureLoader(TextureLoader loader) { loader_ = std::move(loader); }
    // The texture of a key, loaded on first use (repeating, with mipmaps); kNoTexture when it cannot
    // be loaded, which is logged once per key.
    TextureId TextureForKey(const std::string& key);
    // How many keys have been asked for so far (each is read once).
    size_t KeyedTextureCount() const { return keyed_.size(); }
    TextureId CreateTexture(const Picture& image, TextureDesc desc = {});
    using TextureStore::CreateTexture;

    // Draws one frame of `size` pixels. Cameras are told the size, so that their screen queries agree.
    virtual void Render(World& world, glm::ivec2 size) = 0;
    // For the world's current frame, the screen canvas of `sortKey` covers the whole screen with an
    // opaque colour (a screen fade at its darkest): that frame's drawing leaves out the cameras and
    // every canvas beneath it, none of which would show. It serves one drawing: asked again each
    // frame while it holds.
    void CoverFrom(const World& world, int sortKey);
    // Called once per drawing, before anything is drawn: the sort key the frame is covered from, if it
    // is. The hidden canvases are still asked for their batches, so that what they load on first use
    // (sprites, text) is at hand by the time the cover lifts.
    std::optional<int> BeginCover(const World& world);

    // Copies the last frame to the window's surface of `windowSize` pixels.
    virtual void Present(glm::ivec2 windowSize) {}
    // The last frame, rows from the top; false when nothing was drawn.
    virtual bool ReadFrame(Picture& out) = 0;
    const FrameStats& Stats() const { return stats_; }
    // The null renderer draws nothing and keeps the defaults.
    virtual RendererSettings Settings() const { return {}; }

    // Frames drawn so far (the null renderer draws none).
    virtual long long FramesDrawn() const { return 0; }
    // Every state the renderer has drawn with since it was made, warm-up included, in the order met.
    virtual std::vector<DrawState> DrawStatesSeen() const { return {}; }
    // Draws once with that state into small targets of its own, so that the driver has built what it
    // needs before a frame does; false when there is nothing to build (the null renderer).
    virtual bool WarmUp(const DrawState& state) { return false; }
    // The states queued to be drawn ahead of need, stepped by whoever owns the moments that may take
    // the time (the boot and the title's opening).
    RenderWarmup& Warmup() { return warmup_; }

protected:
    // Calls every source; screen canvases sorted by key, the order of adding kept between equals;
    // under a cover only those at or above it.
    std::vector<CanvasDrawSource*> ScreenCanvases() const;
    const std::vector<CanvasDrawSource*>& Canvases() const { return canvases_; }
    const std::vector<BillboardSource*>& BillboardSources() const { return billboards_; }
    // Gives every camera of the world the frame size (both renderers do this the same way).
    void SizeCameras(World& world, glm::ivec2 size);
    FrameStats stats_;

private:
    std::vector<CanvasDrawSource*> canvases_;
    std::vector<BillboardSource*> billboards_;
    TextureLoader loader_;
    RenderWarmup warmup_;
    struct Cover {
        long long frame = -1;
        int sortKey = 0;
    };
    Cover cover_;                     // as asked, for one world frame
    std::optional<int> activeCover_;  // of the frame being drawn
    glm::ivec2 frameSize_{0};
    std::vector<Batch2D> coveredBatches_;
    std::unordered_map<std::string, TextureId> keyed_;
};

}  // namespace eng
