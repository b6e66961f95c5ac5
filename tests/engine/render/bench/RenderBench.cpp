// Frame cost of the renderer at 1280x720 with shadows and smoothing, drawn with the OpenGL renderer in a
// hidden window. Prints one JSON line.
//   render_bench [--scene toy|blocks|canvas] [--frames N] [--profile] [--shot out.png]
// toy: the workshop and its figure; blocks: the same with a few hundred blocks, like a busy stage;
// canvas: the blocks behind a full-screen interface of a dozen panels with text.
// --profile finishes every pass and adds the mean time per pass. BENCH_NOAA, BENCH_NOSHADOW,
// BENCH_SHADOW=size, BENCH_BLOCKS=n, BENCH_NOSWAP and BENCH_SCALE=f switch parts off for experiments;
// BENCH_STILL keeps the figure still (nothing moves, as on a screen that only waits).
// BENCH_SIZE=WxH draws at another size (a tiny one leaves the work that does not grow with pixels).
// BENCH_CPUTIME times the passes in CPU time of this thread: with LP_NUM_THREADS=0 the software
// rasteriser does all its work here, so the figures are the work itself, whatever else the machine runs.
// Under callgrind (`valgrind --tool=callgrind`, with LP_NUM_THREADS=0) BENCH_CALLGRIND writes one dump per
// pass, named after it, so that each pass can be counted in instructions.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include <epoxy/gl.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define BENCH_DUMP_PASS(name) CALLGRIND_DUMP_STATS_AT(name)
#else
#define BENCH_DUMP_PASS(name) ((void)(name))
#endif
#include "../ToyScene.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/FontTable.h"
#include "engine/text/TextEngine.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

void AddBlocks(eng::World& world, eng::GameObject* root, int blocks) {
    const eng::Shape shapes[] = {eng::Shape::Box, eng::Shape::Cylinder, eng::Shape::Wedge};
    for (int i = 0; i < blocks; ++i) {
        auto& o = world.CreateObject("block", root);
        o.GetTransform().SetLocalPosition(
            {float(i % 24) * 0.45f - 5.4f, 0.15f + float(i / 120) * 0.3f, 1.5f + float(i / 24 % 5) * 0.45f});
        auto& r = o.AddComponent<eng::MeshRenderer>();
        r.shape = shapes[i % 3];
        r.size = {0.3f, 0.3f, 0.3f};
        r.tint = {0.3f + 0.2f * float(i % 4), 0.5f, 0.8f - 0.15f * float(i % 5), 1};
    }
}

// A screen of a dozen rounded panels with a drop shadow, a heading and two lines of body text each, laid
// out every frame the way a canvas would (the text engine's cache makes unchanged text cheap).
class PanelScreen : public eng::CanvasDrawSource {
public:
    explicit PanelScreen(eng::TextEngine& text) : text_(text) {}

    void CollectBatches(glm::ivec2 target, std::vector<eng::Batch2D>& out) override {
        const float scale = float(target.x) / 1920.f;
        const glm::vec2 panel{560, 230};
        for (int i = 0; i < 12; ++i) {
            glm::vec2 corner{60.f + float(i % 3) * 620.f, 40.f + float(i / 3) * 250.f};
            glm::vec2 p0 = glm::floor(corner * scale), size = panel * scale;
            eng::Batch2D shapes;
            RoundedRect(shapes, p0 + glm::vec2(6, -6), size, 18 * scale, {40, 24, 16, 90});
            RoundedRect(shapes, p0, size, 18 * scale, {255, 248, 236, 235});
            RoundedRect(shapes, p0 + glm::vec2(12, size.y - 64 * scale), {size.x - 24, 52 * scale},
                        12 * scale, {214, 96, 60, 255});
            out.push_back(std::move(shapes));
            eng::TextStyle heading;
            heading.font = "heading";
            heading.size = 40;
            heading.margins = {28, 14, 28, 0};
            heading.color = {1, 0.97f, 0.92f, 1};
            Text(out, "Workshop " + std::to_string(i + 1), heading, panel, p0, scale);
            eng::TextStyle body;
            body.size = 30;
            body.margins = {28, 84, 28, 12};
            body.color = {0.22f, 0.16f, 0.12f, 1};
            Text(out, "Wind up your toys and beat the clock. Best time 0:12.34, medals 3 of 3.", body, panel,
                 p0, scale);
        }
    }

private:
    static void RoundedRect(eng::Batch2D& b, glm::vec2 p, glm::vec2 size, float r, glm::u8vec4 color) {
        constexpr int kSteps = 6;
        auto centre = uint32_t(b.vertices.size());
        b.vertices.push_back({p + size * 0.5f, {0, 0}, color});
        const glm::vec2 corners[4] = {p + glm::vec2(size.x - r, size.y - r), p + glm::vec2(r, size.y - r),
                                      p + glm::vec2(r, r), p + glm::vec2(size.x - r, r)};
        for (int c = 0; c < 4; ++c) {
            for (int k = 0; k <= kSteps; ++k) {
                float a = (float(c) + float(k) / kSteps) * 1.5707964f;
                b.vertices.push_back({corners[c] + glm::vec2(std::cos(a), std::sin(a)) * r, {0, 0}, color});
            }
        }
        auto count = uint32_t(b.vertices.size()) - centre - 1;
        for (uint32_t k = 0; k < count; ++k)
            b.indices.insert(b.indices.end(), {centre, centre + 1 + k, centre + 1 + (k + 1) % count});
    }

    void Text(std::vector<eng::Batch2D>& out, const std::string& s, const eng::TextStyle& style,
              glm::vec2 box, glm::vec2 origin, float scale) {
        auto layout = text_.Layout(s, style, box, scale);
        std::map<eng::TextureId, eng::Batch2D*> byTexture;
        for (const auto& q : layout->quads) {
            auto& slot = byTexture[q.texture];
            if (!slot) {
                out.emplace_back().texture = q.texture;
                slot = &out.back();
            }
            eng::Batch2D& b = *slot;
            glm::vec2 a = origin + q.min * scale, z = origin + q.max * scale;
            auto base = uint32_t(b.vertices.size());
            b.vertices.push_back({a, q.uvMin, q.color});
            b.vertices.push_back({{z.x, a.y}, {q.uvMax.x, q.uvMin.y}, q.color});
            b.vertices.push_back({z, q.uvMax, q.color});
            b.vertices.push_back({{a.x, z.y}, {q.uvMin.x, q.uvMax.y}, q.color});
            b.indices.insert(b.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }

    eng::TextEngine& text_;
};

}  // namespace

int main(int argc, char** argv) {
    int frames = 300;
    std::string sceneName = "blocks", shot;
    bool profile = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--frames" && i + 1 < argc)
            frames = std::max(10, std::atoi(argv[++i]));
        else if (a == "--scene" && i + 1 < argc)
            sceneName = argv[++i];
        else if (a == "--shot" && i + 1 < argc)
            shot = argv[++i];
        else if (a == "--profile")
            profile = true;
        else if (std::isdigit(static_cast<unsigned char>(a[0])))
            frames = std::max(10, std::atoi(a.c_str()));
        else
            return std::fprintf(stderr, "unknown argument %s\n", a.c_str()), 2;
    }
    if (sceneName != "toy" && sceneName != "blocks" && sceneName != "canvas")
        return std::fprintf(stderr, "unknown scene %s\n", sceneName.c_str()), 2;

    std::string error;
    eng::WindowConfig config;
    config.hidden = true;
    config.vsync = false;
    auto window = eng::Window::Create(config, error);
    if (!window) return std::fprintf(stderr, "%s\n", error.c_str()), 1;
    eng::GlRendererOptions options;
    if (std::getenv("BENCH_NOAA")) options.antialias = false;
    if (std::getenv("BENCH_SHADOW")) options.shadowMapSize = std::atoi(std::getenv("BENCH_SHADOW"));
    if (std::getenv("BENCH_SCALE")) options.sceneScale = float(std::atof(std::getenv("BENCH_SCALE")));
    std::map<std::string, double> passTotal;
    std::vector<std::string> passOrder;
    const bool cpuTime = std::getenv("BENCH_CPUTIME") != nullptr;
    auto now = [&] { return cpuTime ? ThreadCpuMs() : Ms(Clock::time_point(), Clock::now()); };
    double passStart = 0;
    const bool dumpPasses = std::getenv("BENCH_CALLGRIND") != nullptr;
    if (profile) {
        options.passDone = [&](const char* pass) {
            if (dumpPasses) BENCH_DUMP_PASS(pass);
            double t = now();
            if (!passTotal.count(pass)) passOrder.push_back(pass);
            passTotal[pass] += t - passStart;
            passStart = t;
        };
    }
    auto renderer = eng::GlRenderer::Create(error, options);
    if (!renderer) return std::fprintf(stderr, "%s\n", error.c_str()), 1;

    eng::World world;
    toy::ToyScene scene = toy::BuildToyScene(world);
    int blocks = std::getenv("BENCH_BLOCKS") ? std::atoi(std::getenv("BENCH_BLOCKS")) : 360;
    if (sceneName != "toy") AddBlocks(world, scene.root, blocks);
    if (std::getenv("BENCH_NOSHADOW")) world.FindFirst<eng::Light>()->shadows = false;

    eng::TextEngine text(*renderer);
    PanelScreen panels(text);
    if (sceneName == "canvas") {
        if (!text.Init(eng::FontTable::Standard(), eng::TextLanguage::English, error))
            return std::fprintf(stderr, "%s\n", error.c_str()), 1;
        renderer->AddCanvasSource(&panels);
    }

    glm::ivec2 size{1280, 720};
    if (const char* wh = std::getenv("BENCH_SIZE")) std::sscanf(wh, "%dx%d", &size.x, &size.y);
    const bool still = std::getenv("BENCH_STILL") != nullptr;
    constexpr int kWarmUp = 5;  // first frames upload meshes, compile shader variants and fill glyph pages
    std::vector<double> ms;
    double first = 0;  // the first frame, which builds what the scene needs
    for (int f = 0; f < frames + kWarmUp; ++f) {
        if (f == kWarmUp) passTotal.clear(), passOrder.clear();
        if (!still) scene.figure->GetTransform().SetLocalEuler({0, float(f), 0});
        auto t0 = Clock::now();
        passStart = now();
        renderer->Render(world, size);
        if (!std::getenv("BENCH_NOSWAP")) {
            renderer->Present(window->DrawableSize());
            window->SwapBuffers();
        }
        if (profile) {
            glFinish();
            if (dumpPasses) BENCH_DUMP_PASS("present");
            if (!passTotal.count("present")) passOrder.push_back("present");
            passTotal["present"] += now() - passStart;
        }
        auto t1 = Clock::now();
        if (f == 0) first = Ms(t0, t1);
        if (f >= kWarmUp) ms.push_back(Ms(t0, t1));
    }
    if (!shot.empty()) {
        eng::Picture image;
        if (!renderer->ReadFrame(image) || !image.SavePng(shot, error))
            return std::fprintf(stderr, "cannot save %s: %s\n", shot.c_str(), error.c_str()), 1;
    }
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    double mean = 0;
    for (double v : ms) mean += v;
    mean /= double(ms.size());
    double p99 = sorted[std::min(sorted.size() - 1, size_t(double(sorted.size()) * 0.99))];
    std::string passes;
    for (const auto& name : passOrder) {
        char item[96];
        std::snprintf(item, sizeof item, "%s\"%s\": %.2f", passes.empty() ? "" : ", ", name.c_str(),
                      passTotal[name] / double(ms.size()));
        passes += item;
    }
    const eng::FrameStats& stats = renderer->Stats();
    std::printf(
        "{\"what\": \"render\", \"scene\": \"%s\", \"frames\": %zu, \"meshes\": %d, \"draw_calls\": %d, "
        "\"triangles\": %d, \"mean_ms\": %.2f, \"p99_ms\": %.2f, \"max_ms\": %.2f, \"first_ms\": %.2f, "
        "\"budget_p99_ms\": 16.7%s%s%s}\n",
        sceneName.c_str(), ms.size(), stats.meshes, stats.drawCalls, stats.triangles, mean, p99,
        sorted.back(), first, profile ? ", \"passes_ms\": {" : "", passes.c_str(), profile ? "}" : "");
    return 0;
}
