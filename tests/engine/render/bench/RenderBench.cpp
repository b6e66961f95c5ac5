// Frame cost of a busy stage: the toy workshop plus a few hundred blocks, at 1280x720 with shadows
// and smoothing, drawn with the OpenGL renderer in a hidden window. Prints one JSON line.
//   render_bench [frames]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <epoxy/gl.h>
#include "../ToyScene.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

int main(int argc, char** argv) {
    int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;
    std::string error;
    eng::WindowConfig config;
    config.hidden = true;
    config.vsync = false;
    auto window = eng::Window::Create(config, error);
    if (!window) return std::fprintf(stderr, "%s\n", error.c_str()), 1;
    eng::GlRendererOptions options;
    if (std::getenv("BENCH_NOAA")) options.antialias = false;
    if (std::getenv("BENCH_SHADOW")) options.shadowMapSize = std::atoi(std::getenv("BENCH_SHADOW"));
    auto renderer = eng::GlRenderer::Create(error, options);
    if (!renderer) return std::fprintf(stderr, "%s\n", error.c_str()), 1;

    eng::World world;
    toy::ToyScene scene = toy::BuildToyScene(world);
    const eng::Shape shapes[] = {eng::Shape::Box, eng::Shape::Cylinder, eng::Shape::Wedge};
    int blocks = std::getenv("BENCH_BLOCKS") ? std::atoi(std::getenv("BENCH_BLOCKS")) : 360;
    for (int i = 0; i < blocks; ++i) {
        auto& o = world.CreateObject("block", scene.root);
        o.GetTransform().SetLocalPosition(
            {float(i % 24) * 0.45f - 5.4f, 0.15f + float(i / 120) * 0.3f, 1.5f + float(i / 24 % 5) * 0.45f});
        auto& r = o.AddComponent<eng::MeshRenderer>();
        r.shape = shapes[i % 3];
        r.size = {0.3f, 0.3f, 0.3f};
        r.tint = {0.3f + 0.2f * float(i % 4), 0.5f, 0.8f - 0.15f * float(i % 5), 1};
    }
    if (std::getenv("BENCH_NOSHADOW")) world.FindFirst<eng::Light>()->shadows = false;
    std::vector<double> ms;
    for (int f = 0; f < frames; ++f) {
        scene.figure->GetTransform().SetLocalEuler({0, float(f), 0});
        auto t0 = std::chrono::steady_clock::now();
        renderer->Render(world, {1280, 720});
        if (!std::getenv("BENCH_NOSWAP")) {
            renderer->Present(window->DrawableSize());
            window->SwapBuffers();
        }
        if (std::getenv("BENCH_FINISH")) glFinish();
        auto t1 = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    ms.erase(ms.begin(), ms.begin() + 5);  // first frames upload meshes and compile shader variants
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    double mean = 0;
    for (double v : ms) mean += v;
    mean /= double(ms.size());
    double p99 = sorted[std::min(sorted.size() - 1, size_t(double(sorted.size()) * 0.99))];
    std::printf(
        "{\"what\": \"render\", \"frames\": %zu, \"meshes\": %d, \"draw_calls\": %d, \"triangles\": %d, "
        "\"mean_ms\": %.2f, \"p99_ms\": %.2f, \"max_ms\": %.2f, \"budget_p99_ms\": 16.7}\n",
        ms.size(), renderer->Stats().meshes, renderer->Stats().drawCalls, renderer->Stats().triangles, mean,
        p99, sorted.back());
    return 0;
}
