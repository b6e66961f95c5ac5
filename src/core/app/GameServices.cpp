/*
 * Routes calls from screens and stages to two singletons: the application root for fades, pause
 * and scene loading, and the game manager for run state and save data. Both are looked up again on
 * each call, and a request made without the one it needs is dropped. A run advances through state
 * shared in the manager: the current draw is copied into kind and index, the matching scene is
 * requested, and the draw is stepped when the stage is over, until the order is finished and the
 * results follow.
 */
#include "core/app/GameServices.h"

#include "core/app/AppRoot.h"
#include "core/app/GameManager.h"
#include "core/data/RandomDrawSequence.h"
#include "core/flow/ScenePrefabLoader.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "ui/messages/MessageQueuePanel.h"
#include "ui/messages/MessageWindow.h"

namespace jiffy {
namespace {

constexpr const char* kMessageWindowName = "MessageWindow";
constexpr const char* kMessageQueueName = "MessageQueue";

// Null stands for an absent root, so callers have a single pointer to test.
AppRoot* App() {
    return AppRoot::Exists() ? AppRoot::Instance() : nullptr;
}
GameManager* Manager() {
    return GameManager::Exists() ? GameManager::Instance() : nullptr;
}

}  // namespace

const PlayerInputState* GameServices::GetInputFrame() const {
    return GameManager::GetInputFrame();
}

void GameServices::SetFadeColor(glm::vec4 color) {
    if (AppRoot* a = App()) a->Fader().SetColor(color);
}
void GameServices::ClearFade() {
    if (AppRoot* a = App()) a->Fader().Clear();
}
void GameServices::FadeIn(float seconds) {
    if (AppRoot* a = App()) a->Fader().StartFade(FadeState::FadingIn, seconds);
}
void GameServices::FadeOut(float seconds) {
    if (AppRoot* a = App()) a->Fader().StartFade(FadeState::FadingOut, seconds);
}
bool GameServices::IsFading() {
    AppRoot* a = App();
    return a && a->Fader().IsFading();
}
bool GameServices::IsFadeSettled() {
    AppRoot* a = App();
    // A missing root counts as settled, so that code waiting for the fade to end is not held up
    // forever.
    return !a || a->Fader().IsSettled();
}

void GameServices::SetupStageCamera(eng::World& world, int mode, const eng::GameObject* /*focus*/) {
    struct View {
        glm::vec3 position;
        float pitchDegrees;
        eng::Projection projection;
    };
    // Half the visible height: the flat view spans 10.8 units from top to bottom.
    static constexpr float kFlatHalfHeight = 5.4f;
    View view;
    switch (mode) {
        case kStageCameraFlat:
            view = {{0, 0, -10}, 0, eng::Projection::Orthographic};
            break;
        case kStageCameraOverhead:
            view = {{0, 19, -10.5f}, 62, eng::Projection::Perspective};
            break;
        case kStageCameraBehind:
            view = {{0, 0, -10}, 0, eng::Projection::Perspective};
            break;
        default:
            // Leaves before `view` is read, since no case has filled it.
            return;
    }
    eng::Camera* camera = eng::Camera::Main(world);
    if (!camera) return;
    camera->projection = view.projection;
    // The perspective modes leave the orthographic size as it was; the field of view is not
    // touched in any mode.
    if (view.projection == eng::Projection::Orthographic) camera->orthographicSize = kFlatHalfHeight;
    eng::Transform& t = camera->GetTransform();
    t.SetPosition(view.position);
    // glm takes the angles as pitch, yaw and roll in radians, so 62 degrees goes in as about
    // 1.082.
    t.SetRotation(glm::quat(glm::radians(glm::vec3(view.pitchDegrees, 0, 0))));
}

void GameServices::RequestScene(SceneId id) {
    AppRoot* a = App();
    // Without a root or a loader the request is dropped silently.
    if (ScenePrefabLoader* loader = a ? a->FirstLoader() : nullptr) loader->RequestScene(id);
}

SceneId GameServices::SceneIdForStageKind(int kind) {
    switch (kind) {
        case 2:
            return SceneId::StageBoard;
        case 3:
            return SceneId::StageBlocks;
        case 4:
            return SceneId::StageCourse;
        case 5:
            return SceneId::StageAmounts;
        // Kind 1 and any unknown number end up in the shared stage scene.
        default:
            return SceneId::StageShared;
    }
}

void GameServices::StartRun() {
    GameManager* gm = Manager();
    if (!gm) return;
    gm->RunMode = 1;
    gm->CurrentKind = static_cast<int>(gm->RunOrder.GetStageKind());
    // The draw counts stages from one and StageIndex from zero: stage 3 of the draw is stored as
    // 2.
    gm->StageIndex = gm->RunOrder.GetStageIndex() - 1;
    // Needs CurrentKind to be set already, as the scene is chosen from it.
    RequestScene(SceneIdForStageKind(gm->CurrentKind));
}

void GameServices::LeaveStage(int choice) {
    GameManager* gm = Manager();
    if (!gm) return;
    // Control is taken away for any choice, even one that requests no scene.
    gm->ControlEnabled = false;
    if (choice == 0) {
        // RunOrder is not stepped, so a replay within a run loads the same draw again, with the
        // run score back at 0.
        RequestScene(SceneIdForStageKind(gm->CurrentKind));
        if (gm->RunMode == 1) gm->RunScore = 0;
    } else if (choice == 1) {
        if (gm->RunMode == 1) {
            RequestScene(SceneId::RunSelect);
            gm->RunScore = 0;
        } else {
            RequestScene(SceneId::StageSelect);
        }
    }
}

void GameServices::AdvanceRunOrFinish() {
    GameManager* gm = Manager();
    if (gm && gm->RunMode == 1) {
        // Stepped before the test and before StartRun, which reads the current draw; otherwise the
        // same stage would start again.
        gm->RunOrder.Advance();
        if (!gm->RunOrder.IsFinished()) {
            StartRun();
            return;
        }
    }
    // Reached by a finished run, by a stage played outside a run and when there is no manager.
    RequestScene(SceneId::Results);
}

MessageWindow* GameServices::CreateMessageWindow() {
    eng::GameObject* overlay = GetOverlayRoot();
    const eng::World* world = SingletonWorld::Current();
    if (!overlay && !world) return nullptr;
    // Without an overlay the window is created in the current world with no parent. The cast is
    // needed because that world is handed out as const, while creating an object changes it.
    eng::World& w = overlay ? overlay->GetWorld() : const_cast<eng::World&>(*world);
    eng::GameObject& o = w.CreateObject(kMessageWindowName, overlay);
    return &o.AddComponent<MessageWindow>();
}

MessageQueuePanel* GameServices::CreateMessageQueuePanel() {
    eng::GameObject* overlay = GetOverlayRoot();
    const eng::World* world = SingletonWorld::Current();
    if (!overlay && !world) return nullptr;
    // The same fallback as for the message window; each call makes a new panel rather than reusing
    // one.
    eng::World& w = overlay ? overlay->GetWorld() : const_cast<eng::World&>(*world);
    eng::GameObject& o = w.CreateObject(kMessageQueueName, overlay);
    return &o.AddComponent<MessageQueuePanel>();
}

ScreenFader* GameServices::GetScreenFader() {
    AppRoot* a = App();
    return a ? &a->Fader() : nullptr;
}
PauseController* GameServices::GetPauseController() {
    AppRoot* a = App();
    return a ? &a->Pause() : nullptr;
}
UiViewRoot* GameServices::GetUiRoot() {
    return GameManager::GetUiRoot();
}
MenuViewRoot* GameServices::GetMenuViewRoot() {
    return AppRoot::Exists() ? AppRoot::Instance()->GetMenuViewRoot() : nullptr;
}
eng::GameObject* GameServices::GetOverlayRoot() {
    return GameManager::GetOverlayRoot();
}
eng::GameObject* GameServices::GetEffectRoot() {
    return GameManager::GetEffectRoot();
}
SaveData* GameServices::GetSaveData() {
    GameManager* gm = Manager();
    return gm ? &gm->GetSaveData() : nullptr;
}

bool GameServices::IsFeatureUnlocked(int feature) {
    GameManager* gm = Manager();
    // Feature 3 reads bit 2. The range test keeps the two groups of flags apart: feature 5 would
    // read bit 4, the notice of feature 1.
    return gm && feature >= 1 && feature <= 4 && gm->GetSaveFlagBit(feature - 1);
}
bool GameServices::IsFeatureNoticeShown(int feature) {
    GameManager* gm = Manager();
    // The notice bits follow the four unlock bits, so feature 3 reads bit 6.
    return gm && feature >= 1 && feature <= 4 && gm->GetSaveFlagBit(feature + 3);
}

}  // namespace jiffy
