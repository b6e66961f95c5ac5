#include "core/flow/BootSceneStarter.h"

#include "core/app/AppRoot.h"
#include "core/app/GameManager.h"
#include "engine/scene/ComponentRegistry.h"

namespace jiffy {

eng::Routine BootSceneStarter::BootWaitRoutine() {
    GameManager::SetBackdropActive(false);
    while (!AppRoot::Exists() || !AppRoot::Instance()->IsContentReady) co_await eng::NextFrame{};
    RequestScene(SceneId::Intro);
}

JIFFY_COMPONENT(BootSceneStarter)

}  // namespace jiffy
