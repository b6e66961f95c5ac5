#pragma once
// Two faces: the base class of every scene root (each screen controller and stage builder on the
// root of a scene prefab derives from it, and the loader tells it when its prefab is about to go),
// and the static facade through which screens and stages reach the fader, the scene loader, the run
// flow and the popup factories. There is no event bus: these calls are how screens act.
#include <glm/glm.hpp>

#include "core/flow/SceneId.h"
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace jiffy {

class MessageQueuePanel;
class MessageWindow;
class PauseController;
class PlayerInputState;
class SaveData;
class ScreenFader;
class MenuViewRoot;
class UiViewRoot;

class GameServices : public eng::Component {
public:
    // Called on the outgoing scene root before its prefab is destroyed.
    virtual void OnSceneClosing() {}
    // The input a scene root reads: player 1's, or the idle input while paused.
    virtual const PlayerInputState* GetInputFrame() const;

    // --- fades
    static void SetFadeColor(glm::vec4 color);
    static void ClearFade();
    static void FadeIn(float seconds);
    static void FadeOut(float seconds);
    static bool IsFading();
    static bool IsFadeSettled();

    // --- scenes and run flow
    static void RequestScene(SceneId id);
    static SceneId SceneIdForStageKind(int kind);
    static void StartRun();
    static void LeaveStage(int choice);
    static void AdvanceRunOrFinish();

    // The view of a stage kind, on the main camera of `world`: 0 orthographic (half height 5.4) from
    // (0, 0, -10) looking along +z; 1 perspective from above and behind, at (0, 19, -10.5) tilted 62
    // degrees down; 2 perspective from (0, 0, -10); any other mode leaves the camera as it is. The
    // focus object is not used. A stage's own camera rig frames its setting on top of this baseline.
    static constexpr int kStageCameraFlat = 0;
    static constexpr int kStageCameraOverhead = 1;
    static constexpr int kStageCameraBehind = 2;
    static void SetupStageCamera(eng::World& world, int mode, const eng::GameObject* focus = nullptr);

    // --- factories: a new object under the overlay root with one component, which runs on its own
    static MessageWindow* CreateMessageWindow();
    static MessageQueuePanel* CreateMessageQueuePanel();

    // --- accessors
    static ScreenFader* GetScreenFader();
    static PauseController* GetPauseController();
    static UiViewRoot* GetUiRoot();
    static MenuViewRoot* GetMenuViewRoot();
    static eng::GameObject* GetOverlayRoot();
    static eng::GameObject* GetEffectRoot();
    static SaveData* GetSaveData();

    // --- feature flags of the save (bits 0 to 3 unlocked, 4 to 7 their notices shown)
    static bool IsFeatureUnlocked(int feature);     // 1 to 4
    static bool IsFeatureNoticeShown(int feature);  // 1 to 4
};

}  // namespace jiffy
