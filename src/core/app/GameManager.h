#pragma once
// The game-state hub: the state of the stage being played (control, cleared and failed flags, kind,
// index, run mode, clocks, per-stage counters), the save container, the idle input that stands in
// while the game is paused, and the static services every other part calls (text, sounds, save
// access, the pause test, input accessors, display settings). There is no event bus: these calls are
// how the rest of the game acts.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/RandomDrawSequence.h"
#include "core/generic/SingletonBehaviour.h"
#include "core/input/PlayerInputState.h"
#include "core/input/PointerGestureTracker.h"
#include "save/data/SaveFileData.h"

namespace eng {
class RenderSettings;
class GameObject;
}  // namespace eng

namespace jiffy {

class GameDatabase;
class SaveData;
class AudioSettingsData;
class UiViewRoot;
class TargetSelectStageBuilder;
class PrefabListStageBuilder;
class SortStageBuilderA;
class SortStageBuilderB;
class BoardStageBuilder;
class CourseStageBuilder;
class BlockSwitchStageBuilder;

class GameManager : public SingletonBehaviour<GameManager> {
public:
    static constexpr int kGameLookPriority = -1;
    static constexpr float kClockLimit = 5959.99f;
    static constexpr uint32_t kPointsLimit = 999'999'999;
    static constexpr uint32_t kBonusLimit = 999;
    static constexpr int kMoveCountLimit = 9999;
    static constexpr int kResolutionCount = 10;
    static const std::array<std::pair<float, float>, kResolutionCount> Resolutions;
    static const std::vector<int> WorldIds;

    GameManager();
    ~GameManager() override;

    void Update() override;  // the stage and run clocks
    void ResetStageState();
    void IncrementStageCounter();

    // --- stage state (read and written directly by the stage code)
    SaveFileData SaveFile;
    bool ControlEnabled = false;
    bool StageCleared = false;
    bool StageFailed = false;
    int CurrentKind = 0;
    int WalkerVariant = 0;
    int StageIndex = 0;  // zero-based
    int RunMode = 0;
    float StageTime = 0;
    float RunTime = 0;
    int StageAmount = 0;
    int RunScore = 0;
    int MoveCount = 0;
    int PartnerWalkers = 0, PartnerWalkersLost = 0, TallyTargets = 0, TallyHits = 0;
    int PartnerContactA = 0, PartnerContactB = 0, PartnerContactC = 0, PartnerContactD = 0;
    int BoardFinalPower = 0;
    std::vector<int> SortTopColours;
    bool BlockMarkA = false, BlockMarkB = false;
    std::vector<int> BlockGoalOrder;
    bool CourseFatalHit = false;
    std::vector<bool> CourseResultsA, CourseResultsB, CourseResultsC, CourseResultsD;
    RandomDrawSequence RunOrder;  // the stage order of the current run
    // The live stage builder of each class: set by its start, emptied when it is destroyed. Actors
    // reach their builder here instead of searching for it.
    eng::Handle<TargetSelectStageBuilder> TargetSelectBuilder;
    eng::Handle<PrefabListStageBuilder> PrefabListBuilder;
    eng::Handle<SortStageBuilderA> SortBuilderA;
    eng::Handle<SortStageBuilderB> SortBuilderB;
    eng::Handle<BoardStageBuilder> BoardBuilder;
    eng::Handle<CourseStageBuilder> CourseBuilder;
    eng::Handle<BlockSwitchStageBuilder> BlockSwitchBuilder;

    SaveData& GetSaveData();
    AudioSettingsData& GetSettingsData();
    uint32_t GetPointsTotal();
    void SetPointsTotal(uint32_t v);
    uint32_t GetBonusTotal();
    void SetBonusTotal(uint32_t v);
    bool GetSaveFlagBit(int bit);
    const PlayerInputState& IdleInput() const { return idleInput_; }

    // --- static services
    static GameManager* Get();  // the instance, or null (logged) when there is none
    static bool IsPaused();
    // Player 1's input; the idle input while paused; null without an application root or hub.
    static const PlayerInputState* GetInputFrame();
    // The mouse and the touch gesture trackers; trackers that never tick while paused, so that no
    // swipe or tap reaches a menu or a stage behind the pause menu; null without the root or the pair.
    static const PointerGestureTracker* GetPointerTracker();
    static const PointerGestureTracker* GetSecondPointerTracker();
    static int GetInputDeviceType();
    static int GetConfirmButton();
    static int GetCancelButton();
    static const GameDatabase* GetGameDatabase();
    static UiViewRoot* GetUiRoot();
    static eng::GameObject* GetEffectRoot();
    static eng::GameObject* GetOverlayRoot();

    // Effects of the effect library by name (GameEffects.cpp). Each returns the new effect, which
    // removes itself once its particles have died, or null (logged) for a name the library lacks.
    static eng::GameObject* SpawnEffect(std::string_view name, eng::GameObject* parent);
    // Under a scaled parent the effect keeps its own size (each non-zero scale axis divided out).
    static eng::GameObject* SpawnEffectUnder(std::string_view name, eng::GameObject* parent);
    // Under the effect root (or at the top of the scene without anchors), at a world position.
    static eng::GameObject* SpawnEffectAt(std::string_view name, const glm::vec3& position);
    static eng::GameObject* SpawnEffectAtPoint(std::string_view name, const glm::vec3& position);
    static eng::GameObject* SpawnEffectAtRotated(std::string_view name, const glm::vec3& position,
                                                 const glm::quat& rotation);
    static eng::GameObject* SpawnEffectTransformed(std::string_view name, const glm::vec3& position,
                                                   const glm::quat& rotation, const glm::vec3& scale);
    static const std::vector<int>& GetIdList() { return WorldIds; }

    // Text: the text of `key` in the language of the run (the empty text for a missing key).
    static std::string Localize(const std::string& key);
    static std::string FormatCountText(int count);

    // Sounds, forwarded to the audio manager (which logs names it does not know).
    static void PlaySfx(std::string_view name);
    static void PlaySfxIfNotPlaying(std::string_view name);
    static bool IsSoundPlaying(std::string_view name);
    static void StopSfx(std::string_view name);
    static void StopAllSfx();
    // The music of a world (1 to 5); another number has no music and plays nothing.
    static void PlayStageMusic(int world);
    static bool IsStageMusicPlaying(int world);
    // Has the music of a world read beside the game, ahead of PlayStageMusic.
    static void PrefetchStageMusic(int world);
    static bool PlayMusic(std::string_view name, float fadeSeconds);
    static void FadeOutMusic(float seconds);
    static void StopAllMusic();
    static void PauseSound(std::string_view name);
    static void ResumeSound(std::string_view name);
    static void PlayConfirmSound();
    static void PlayCancelSound();
    static void PlayCursorSound();
    static void PlayExtraUiSound();

    static void SetBackdropActive(bool active);
    static void ApplyFontsInChildren(eng::GameObject* object);
    // The game-wide look (sky and fog) that a stage builder asks for. It stands under any screen or
    // stage prefab that brings a look of its own (a RenderSettings of higher priority).
    static void ApplySkybox(int index);  // 1-based into the interface configuration's skies; else none
    static void EnableFog();
    static void ApplyStageFog();
    static void ResetRenderSettings();
    static eng::RenderSettings* GameLook();

    // Save access through the save file manager.
    static void CommitSave();
    static void LoadSave();
    static bool IsSaveBusy();
    static bool SaveFileExists();
    static bool HasLoadError();
    static bool HasSaveFailed();
    static bool IsSavingEnabled();
    static void SetSavingEnabled(bool enabled);

    // Display settings (window mode, resolution, vertical sync) applied to the window.
    static void ApplyDisplaySettings();
    static void ApplyResolution(int index, int windowMode);
    static void ApplyVSyncSetting(bool on);
    static bool HasWindowModeChanged();
    static int GetReferenceWidth() { return 1920; }
    // The canvas height that keeps a width of 1920 at the screen's aspect.
    static int GetAdjustedHeight(int screenWidth, int screenHeight);
    // The next resolution index in the direction of `step` (+1 or -1, wrapping) that `usable` accepts;
    // `index` itself when no other entry is.
    static int NextSupportedResolution(int index, int step, const std::function<bool(int)>& usable);

private:
    PlayerInputState idleInput_{0};
    PointerGestureTracker idlePointer_;
    PointerGestureTracker idleSecondPointer_{PointerMode::Touch};
};

}  // namespace jiffy
