#pragma once
// The OpenGL 3.3 renderer. Needs a current context (the window's). Per frame: one shadow map for the
// key light, then every camera into a colour-and-depth target (sky, instanced opaque meshes,
// transparent meshes, sprites and billboards), smoothed by FXAA into the frame target before any
// canvas is drawn on top, so that text stays sharp. The frame target is what Present shows and
// ReadFrame returns.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/Renderer.h"

namespace eng {

struct GlRendererOptions {
    int shadowMapSize = 2048;
    bool antialias = true;  // FXAA over the 3D picture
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

private:
    struct State;
    explicit GlRenderer(GlRendererOptions options);
    std::unique_ptr<State> s_;
};

}  // namespace eng
