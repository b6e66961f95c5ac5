#pragma once
// The stage life cycle, written once for every stage kind. A stage scene's root holds one builder:
// its start registers it in its game-manager slot, sets the look and resets the stage state, and
// starts the stage routine, which starts the music, spawns the stage, hands control to the player,
// waits until an actor clears or fails the stage, runs the end popups and leaves. Its destruction
// empties the anchors and releases the pause. Each kind gives only its differences: the settings
// table, its slot and what it does once the stage instance is spawned.
#include <string>
#include <vector>

#include "core/app/GameServices.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace eng {
class GameObject;
}

namespace jiffy {

class GameManager;
class PopupScreenB;
class PopupScreenC;
class PopupScreenD;
class ChildPanelSpawner;

enum class StageFog { Enable, StageFog, Unchanged };

// What one builder class sets on start and on destruction.
struct StageBuilderSettings {
    int stageKind = 0;  // whose world music plays
    int skyboxIndex = 0;
    StageFog fog = StageFog::Enable;
    bool resetStageState = true;
    int cameraMode = 0;
    bool spawnByStageIndex = false;  // else always the first stage prefab
    bool showBackdrop = false;       // shows the backdrop while the stage lives, instead of sky and fog
    bool controlAndPause = true;     // hands control over and allows the pause
    bool playNextFrame = true;       // control comes a frame after the spawn, else in the spawn's frame
};

class StageBuilder : public GameServices {
public:
    static constexpr float kFadeSeconds = 0.5f;

    // Content field: the keys of the stage prefabs.
    std::vector<std::string> stagePrefabs;

    bool Ended = false;
    eng::Handle<eng::GameObject> StageInstance;
    std::vector<eng::GameObject*> StageObjects;
    eng::Handle<PopupScreenC> ClearBanner;
    eng::Handle<PopupScreenB> FailBanner;
    eng::Handle<ChildPanelSpawner> RetryPanel;
    eng::Handle<PopupScreenD> ClearPrompt;

    // The fields every builder declares, for a builder class T.
    template <typename T>
    static void BaseFields(eng::FieldList<T>& f) {
        f("stagePrefabs", static_cast<std::vector<std::string> T::*>(&StageBuilder::stagePrefabs));
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void RefreshHud();

protected:
    virtual StageBuilderSettings Settings() const = 0;
    // Stores this builder in its slot, or empties the slot.
    virtual void SetSlot(GameManager& gm, bool filled) = 0;
    // The kind's own step of the start, after the stage state is reset.
    virtual void OnBuilderStart() {}
    // The kind's own step once the stage instance stands (find named children, lay the stage out).
    virtual void OnStageSpawned() {}
    // The kind's own step once a cleared stage has faded out, before the run goes on or the stage is
    // left.
    virtual void OnStageCleared() {}
    virtual eng::Routine CreateRoutine() { return RunStage(); }
    // Once play has begun (control handed over, fade-in started), in the same frame.
    virtual void OnPlayBegun() {}
    // Every play frame while time runs, before the stage's end is tested: whether the fade-in has
    // settled and whether an actor has decided the stage.
    virtual void PlayFrame(bool fadeSettled, bool decided) {}
    // Once play is over, right after `Ended` is set.
    virtual void OnStageOver() {}

    // The descendant of the stage instance of that name; a missing one is logged with `what`.
    eng::GameObject* FindStageChild(const std::string& name, const char* what) const;

    eng::Routine RunStage();
    // Puts the spawned stage's camera on the kind's baseline, then on the stage's own framing.
    void FrameStageCamera();

private:
    void SpawnStage();
};

}  // namespace jiffy
