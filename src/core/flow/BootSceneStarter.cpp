#include "core/flow/BootSceneStarter.h"

#include <set>
#include "core/app/AppRoot.h"
#include "core/app/GameManager.h"

#include "engine/assets/AssetStore.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "ui/framework/WidgetLook.h"
#include "ui/messages/PopupMessageView.h"

namespace jiffy {
namespace {

constexpr const char* kWarmupFile = "config/render_warmup.json";

}  // namespace

void QueueRenderWarmup(eng::World& world) {
    auto* renderer = world.Service<eng::Renderer>();
    auto* assets = world.Service<eng::AssetStore>();
    if (!renderer || !assets) return;
    std::string error;
    auto text = assets->ReadText(kWarmupFile, &error);
    std::vector<eng::DrawState> states;
    if (!text || !eng::ParseDrawStates(*text, states, error)) {
        eng::Log::Error("content/{}: {}", kWarmupFile, error);
        return;
    }
    renderer->Warmup().Queue(states);
    // The pictures of everything loaded by now (the interface, the stage HUD among it), hidden parts
    // included: each is read and uploaded the first time it shows, which would be a stage's first
    // frame of play for the HUD.
    std::set<std::string> keys;
    std::vector<eng::Image*> images;
    std::vector<WidgetLook*> looks;
    for (const auto& scene : world.Scenes())
        for (const auto& root : scene->Roots()) {
            root->GetComponentsInChildren(images, true);
            root->GetComponentsInChildren(looks, true);
        }
    for (const eng::Image* image : images)
        if (!image->sprite.empty()) keys.insert(image->sprite);
    // The pictures a widget takes when it is focused, chosen or disabled: the first focus of a button
    // would read and rasterise its picture in that frame.
    for (const WidgetLook* look : looks)
        for (const std::string* sprite :
             {&look->normalSprite, &look->focusedSprite, &look->pressedSprite, &look->disabledSprite})
            if (!sprite->empty()) keys.insert(*sprite);
    keys.insert(PopupMessageView::kFocusedSprite);
    for (const std::string& key : keys)
        renderer->Warmup().QueueTask([&world, key] { eng::SpriteLibrary::Load(world, key); });
}

void StepRenderWarmup(eng::World& world, double budgetMs) {
    if (auto* renderer = world.Service<eng::Renderer>())
        renderer->Warmup().Step(*renderer, budgetMs < 0 ? 1e9 : budgetMs);
}

eng::Routine BootSceneStarter::BootWaitRoutine() {
    GameManager::SetBackdropActive(false);
    while (!AppRoot::Exists() || !AppRoot::Instance()->IsContentReady) co_await eng::NextFrame{};
    QueueRenderWarmup(GetWorld());
    RequestScene(SceneId::Intro);
}

JIFFY_COMPONENT(BootSceneStarter)

}  // namespace jiffy
