// jiffy-movie-frames OUTDIR [SECONDS]: draws the workshop of the title with the engine, its camera
// gliding around the wind-up figure, and writes one PNG a frame at 30 frames a second. The intro
// movie is made from these frames (tools/bake/intro_movie.sh).
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "core/app/ProgramPaths.h"
#include "engine/assets/AssetStore.h"
#include "engine/platform/Host.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"

namespace {

constexpr float kFps = 30;
constexpr glm::ivec2 kSize{960, 540};
constexpr glm::vec3 kLookAt{0, 0.9f, 0.3f};

// The camera's place at time t: a slow arc from the left of the figure to its right, closing in.
void PlaceCamera(eng::GameObject& camera, float t, float seconds) {
    const float u = t / seconds;
    const float eased = u * u * (3 - 2 * u);
    const float angle = glm::radians(-40.0f + 70.0f * eased);
    const float radius = 4.4f - 1.3f * eased;
    const glm::vec3 at =
        kLookAt + glm::vec3(std::sin(angle) * radius, 0.9f - 0.35f * eased, -std::cos(angle) * radius);
    const glm::vec3 forward = glm::normalize(kLookAt - at);
    // Left-handed, +z forward: the rotation that turns +z onto `forward` with y up.
    const glm::quat rotation = glm::quatLookAtLH(forward, glm::vec3(0, 1, 0));
    camera.GetTransform().SetLocalPosition(at);
    camera.GetTransform().SetLocalRotation(rotation);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: jiffy-movie-frames OUTDIR [SECONDS]\n";
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const float seconds = argc > 2 ? static_cast<float>(std::atof(argv[2])) : 6.0f;
    std::filesystem::create_directories(out);

    eng::HostOptions options;
    options.contentRoot = jiffy::ContentFolder(argv[0]);
    options.size = kSize;
    options.showWindow = false;
    options.realtimeAudio = false;
    options.pumpEvents = false;
    options.vsync = false;
    eng::Host host(options);
    std::string error;
    if (!host.Start(error)) {
        std::cerr << "jiffy-movie-frames: " << error << "\n";
        return 1;
    }
    auto workshop = host.Assets().TryLoad<eng::Prefab>("prefabs/title/workshop", error);
    if (!workshop || !workshop->Instantiate(host.GetWorld())) {
        std::cerr << "jiffy-movie-frames: " << error << "\n";
        return 1;
    }
    eng::GameObject* camera = host.GetWorld().FindByPath("Workshop/Camera");
    if (!camera) {
        std::cerr << "jiffy-movie-frames: the workshop has no camera\n";
        return 1;
    }
    const int frames = static_cast<int>(seconds * kFps);
    for (int i = 0; i < frames; ++i) {
        PlaceCamera(*camera, static_cast<float>(i) / kFps, seconds);
        host.Frame(1.0f / kFps, true);
        char name[32];
        std::snprintf(name, sizeof name, "frame_%04d.png", i);
        if (!host.Screenshot((out / name).string(), error)) {
            std::cerr << "jiffy-movie-frames: " << error << "\n";
            return 1;
        }
    }
    std::cout << frames << " frames in " << out.string() << "\n";
    return 0;
}
