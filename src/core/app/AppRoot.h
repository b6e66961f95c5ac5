#pragma once
// The application root: turns the first scene into a running game. On awakening it loads the data
// tables and the text table and brings input up; its start routine waits for the store client,
// settles the language, creates the scene loaders and asks for the first screens. From then on its
// per-frame update is the main loop: frame time, input, pause, pointer and cursor, the one-time
// binding of the interface, the window-mode watch, the content scenes' visibility, the time scale
// and the hand-stepped 3D physics. It owns the pause controller, the screen fader and the loaders.
#include <functional>
#include <memory>
#include <string>

#include "core/app/PauseController.h"
#include "core/app/ScreenFader.h"
#include "core/data/GameDatabase.h"
#include "core/generic/SingletonBehaviour.h"
#include "core/text/LocalizationTableAsset.h"
#include "core/text/TextLookup.h"
#include "engine/scene/ApplicationListener.h"
#include "engine/scene/Fields.h"

namespace jiffy {

class AchievementService;
class PlayerInputState;
class SceneContentLoader;
class ScenePrefabLoader;
class ScenePrefabPreloader;
class MenuViewRoot;
class UiViewRoot;

// What the main loop does to the physics worlds; the host's wiring fills it (tests fake it).
struct PhysicsHooks {
    std::function<void(bool stopped)> setStopped2D;  // true: scripted (no automatic steps)
    std::function<bool()> isScripted3D;              // 3D physics waits for Simulate
    std::function<void(float dt)> simulate3D;
};

class AppRoot : public SingletonBehaviour<AppRoot>, public eng::ApplicationListener {
public:
    static constexpr int kExecutionOrder = -1000;  // the main loop runs before every other Update
    static constexpr float kStoppedFrameCap = 1.0f / 30.0f;
    static constexpr int kMaxPhysicsSteps = 5;
    static constexpr int kLockoutFrameCount = 10;
    static constexpr int kSlowBit = 17;  // left trigger
    static constexpr int kFastBit = 20;  // right trigger
    static constexpr int kInterfaceContent = 0, kMenuContent = 1, kRecordsContent = 2;

    bool SpeedKeysEnabled = false;  // set in the scene: the trigger keys slow or speed up time
    static void Fields(eng::FieldList<AppRoot>& f);

    AppRoot();
    ~AppRoot() override;

    void Awake() override;
    void Start() override;
    void Update() override;

    // --- services
    static const PlayerInputState* GetPlayerInput();
    bool IsLoading() const;
    UiViewRoot* GetUiRoot() const;
    MenuViewRoot* GetMenuViewRoot() const;
    void StartInputLockout() { LockoutFrames = kLockoutFrameCount; }
    void SetContentVisible();
    int ApplySteamLanguage();
    // Shows every text from now on in language `index` (0 to 3) and opens its fonts.
    void SetLanguage(int index);

    PauseController& Pause() { return pause_; }
    ScreenFader& Fader() { return fader_; }
    const GameDatabase& Database() const { return database_; }
    const TextLookup& Text() const { return text_; }
    ScenePrefabLoader* FirstLoader() const;
    ScenePrefabLoader* SecondLoader() const;
    SceneContentLoader* ContentLoader(int index) const;
    AchievementService* Achievements() const { return achievements_.get(); }
    void SetPhysicsHooks(PhysicsHooks hooks) { physics_ = std::move(hooks); }
    // Drives the world's own physics (2D stopped while paused, 3D stepped by hand); done at awakening.
    void UsePhysicsOf(eng::World& world);

    // A store client that could not start ends the program; the host program reads this to exit
    // with an error.
    static bool StartFailed() { return startFailed_; }
    // The millisecond (0 to 999) of the local time, from the host's calendar; seeds the generator.
    static void SetMillisecondClock(std::function<int()> clock) { clockMillisecond_ = std::move(clock); }
    void OnApplicationFocus(bool focused) override { SetFocus(focused); }
    void OnApplicationPause(bool paused) override {
        if (InBackground != paused) InBackground = paused;
    }
    static void ResetStartFailed() { startFailed_ = false; }

    // --- state (read by tests and the debug tools)
    bool IsInitialized = false;
    bool IsContentReady = false;
    bool ForceDisplayApply = false;
    int LockoutFrames = 0;
    int LanguageIndex = 1;
    std::string SteamLanguage;
    float PhysicsTime = 0;
    bool InBackground = false;
    bool WasInBackground = false;

    // --- main-loop steps, public for tests
    float FrameTime() const;
    void UpdateTimeAndPhysics(const PlayerInputState* input);
    void StepPhysics();
    void CheckWindowMode();
    void UpdateCursor();
    void BindUiRoots();
    void CreateLoaders();
    void LoadLanguageFonts();
    void SetFocus(bool focused);

private:
    eng::Routine StartupRoutine();
    void InitInput();
    void MainLoop();
    // The debug menu, a development tool of its own, stops time while it is open.
    static bool DebugMenuOpen();

    static inline bool startFailed_ = false;
    static inline std::function<int()> clockMillisecond_;

    PauseController pause_;
    ScreenFader fader_;
    GameDatabase database_;
    LocalizationTableAsset textTable_;
    TextLookup text_;
    std::unique_ptr<AchievementService> achievements_;
    eng::Handle<eng::Component> firstLoader_, secondLoader_, preloader_;
    eng::Handle<eng::Component> content_[3];
    eng::Handle<eng::Component> uiRoot_, menuRoot_;
    PhysicsHooks physics_;
    bool inputReady_ = false;
    bool cursorVisible_ = true;
};

}  // namespace jiffy
