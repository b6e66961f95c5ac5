#pragma once
// The OpenGL 3.3 renderer. Needs a current context (the window's). Per frame: one shadow map for the
// key light, then every camera into a colour-and-depth target (instanced opaque meshes near to far,
// the sky where nothing was drawn, transparent meshes, sprites and billboards), smoothed by FXAA into
// the frame target before any canvas is drawn on top, so that text stays sharp. The frame target is
// what Present shows and ReadFrame returns.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/Renderer.h"

namespace eng {

// The defaults keep a busy stage within a frame at 1280x720 on the software rasteriser: shading
// pixels is what costs there, so the 3D picture is drawn at 0.75 of the frame's size in each direction
// (the smoothing pass brings it up; canvases are drawn at full size) and the shadow map is 1024 texels.
struct GlRendererOptions {
    int shadowMapSize = 1024;
    bool antialias = true;      // FXAA over the 3D picture
    float sceneScale = 0.75f;   // the 3D picture's resolution as a fraction of the frame's, 0.25 to 1
    bool partialRedraw = true;  // keep the 3D picture and draw again only what changed (SceneDamage)
    // Profiling: when set, every pass is finished on the GPU and then named here, so that a caller
    // with a clock can tell where a frame's time goes. Costs the overlap of CPU and GPU work.
    std::function<void(const char* pass)> passDone;
};

class GlRenderer : public Renderer {
public:
    // Null with `error` set when the context lacks what is needed or a program does not build.
    static std::unique_ptr<GlRenderer> Create(std::string& error, GlRendererOptions options = {});
    ~GlRenderer() override;

    TextureId CreateTexture(const TextureDesc& desc, const void* pixels) override;
    using Renderer::CreateTexture;
    void UpdateTexture(TextureId id, int x, int y, int width, int height, const void* pixels) override;
    void DestroyTexture(TextureId id) override;
    glm::ivec2 TextureSize(TextureId id) const override;

    void Render(World& world, glm::ivec2 size) override;
    void Present(glm::ivec2 windowSize) override;
    bool ReadFrame(Picture& out) override;
    RendererSettings Settings() const override;
    long long FramesDrawn() const override;
    std::vector<DrawState> DrawStatesSeen() const override;
    bool WarmUp(const DrawState& state) override;

private:
    struct State;
    explicit GlRenderer(GlRendererOptions options);
    std::unique_ptr<State> s_;
};

}  // namespace eng
