/*
 * Holds the state of the stage being played and gives the rest of the game static access to sound,
 * input, text, save, display and render look. Update advances the clocks while the player has
 * control, and ResetStageState clears the counters for a new stage. Many of the static services
 * look their target up on each call and do nothing, or return a neutral value, when it is absent,
 * so they can be called from tests and tools. Saving and loading are only requested here;
 * IsSaveBusy tells when they are over.
 */
#include "core/app/GameManager.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/app/AppRoot.h"
#include "core/app/DisplaySettings.h"
#include "core/app/SceneAnchors.h"
#include "core/audio/AudioManager.h"
#include "core/audio/SoundNames.h"
#include "core/input/InputHub.h"
#include "core/input/PointerInputPair.h"
#include "engine/assets/AssetStore.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "save/file/SaveFileManager.h"

namespace jiffy {
namespace {

constexpr const char* kCountFormatKey = "hud.stage_number";
constexpr std::string_view kConfirmSound = sound::kUiConfirm;
constexpr std::string_view kCancelSound = sound::kUiCancel;
constexpr std::string_view kCursorSound = sound::kUiCursor;
constexpr std::string_view kRefuseSound = sound::kUiRefuse;

// Without an audio manager (tests, tools) sounds are silently skipped.
AudioManager* Audio() {
    const eng::World* world = SingletonWorld::Current();
    return world && AudioManager::Exists() ? AudioManager::Instance(*world) : nullptr;
}

// The save file manager of the installed world, remembered while it lives.
SaveFileManager* Saves() {
    // The handle gives null once its manager is gone, and the search then runs again, so a new
    // world's manager is picked up. A failed search is not remembered as final: the next call
    // searches anew.
    static eng::Handle<SaveFileManager> remembered;
    if (SaveFileManager* s = remembered.Get()) return s;
    const eng::World* world = SingletonWorld::Current();
    SaveFileManager* found = world ? world->FindFirst<SaveFileManager>(true) : nullptr;
    remembered = found;
    return found;
}

// Keeps a clock between 0 and the limit, so that a long stage stops at the limit instead of
// running past it.
float Clock(float value) {
    return std::clamp(value, 0.0f, GameManager::kClockLimit);
}

}  // namespace

// The stored setting is an index into this table, so inserting or reordering rows would change
// what existing saves select; add new rows at the end. Index 0, the default, is 1280 by 720.
const std::array<std::pair<float, float>, GameManager::kResolutionCount> GameManager::Resolutions = {{
    {1280, 720},
    {1366, 768},
    {1440, 900},
    {1600, 900},
    {1680, 1050},
    {1920, 1080},
    {1920, 1200},
    {2560, 1440},
    {3840, 2160},
    {1280, 800},
}};
const std::vector<int> GameManager::WorldIds = {1, 2, 3, 4, 5};

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::Update() {
    // The clocks stand still during a pause, before control is given and once the result is known.
    if (IsPaused() || !ControlEnabled || StageCleared || StageFailed) return;
    AppRoot* app = AppRoot::Exists() ? AppRoot::Instance() : nullptr;
    // Time spent under a screen fade is not charged to the player.
    if (app && !app->Fader().IsSettled()) return;
    float dt = GetWorld().GetTime().deltaTime;
    StageTime = Clock(StageTime + dt);
    // RunTime grows along with StageTime but is not cleared by ResetStageState, so it adds up over
    // several stages.
    RunTime = Clock(RunTime + dt);
}

// Control is taken away as well, so the clocks stay at rest until something enables it again. The
// choice of stage, in CurrentKind and StageIndex, is left alone.
void GameManager::ResetStageState() {
    ControlEnabled = false;
    StageTime = 0;
    StageAmount = 0;
    MoveCount = PartnerWalkers = PartnerWalkersLost = TallyTargets = TallyHits = 0;
    PartnerContactA = PartnerContactB = PartnerContactC = PartnerContactD = 0;
    BoardFinalPower = 0;
    SortTopColours.clear();
    BlockGoalOrder.clear();
    BlockMarkA = BlockMarkB = CourseFatalHit = false;
    CourseResultsA.clear();
    CourseResultsB.clear();
    CourseResultsC.clear();
    CourseResultsD.clear();
}

void GameManager::IncrementStageCounter() {
    // Stops at the limit rather than wrapping round.
    if (MoveCount < kMoveCountLimit) ++MoveCount;
}

SaveData& GameManager::GetSaveData() {
    return SaveFile.Progress();
}
AudioSettingsData& GameManager::GetSettingsData() {
    return SaveFile.Settings();
}
uint32_t GameManager::GetPointsTotal() {
    return GetSaveData().Points;
}
void GameManager::SetPointsTotal(uint32_t v) {
    // The limit itself can be stored; anything above it is cut down to it.
    GetSaveData().Points = v < kPointsLimit + 1 ? v : kPointsLimit;
}
uint32_t GameManager::GetBonusTotal() {
    return GetSaveData().ProgressLevel;
}
void GameManager::SetBonusTotal(uint32_t v) {
    GetSaveData().ProgressLevel = v < kBonusLimit + 1 ? v : kBonusLimit;
}
bool GameManager::GetSaveFlagBit(int bit) {
    // Only the low three bits of the number count, so bit 9 reads the same flag as bit 1.
    return (GetSaveData().FeatureFlags >> (bit & 7)) & 1;
}

GameManager* GameManager::Get() {
    return Instance();
}

// A pause is either the application's own pause state or a time scale of exactly 0; slow motion
// does not count. Without an application root nothing is paused.
bool GameManager::IsPaused() {
    if (!AppRoot::Exists()) return false;
    AppRoot* app = AppRoot::Instance();
    if (app->Pause().Paused()) return true;
    return app->GetWorld().GetTime().timeScale == 0;
}

const PlayerInputState* GameManager::GetInputFrame() {
    if (!AppRoot::Exists()) return nullptr;
    // During a pause callers get an input state of the manager's own instead of the live one. Ask
    // again each frame: a pointer kept from before the pause would still show live input.
    if (IsPaused()) {
        GameManager* gm = Exists() ? Instance() : nullptr;
        static const PlayerInputState kIdle{0};
        return gm ? &gm->idleInput_ : &kIdle;
    }
    return AppRoot::GetPlayerInput();
}

namespace {
// The member pointer picks the tracker handed out during a pause and `second` picks the live one,
// so both arguments must name the same pointer. Null means there is no application root, or no
// input pair outside a pause.
const PointerGestureTracker* Tracker(PointerGestureTracker GameManager::*idle, bool second) {
    if (!AppRoot::Exists()) return nullptr;
    if (GameManager::IsPaused()) {
        static const PointerGestureTracker kIdle;
        return GameManager::Exists() ? &(GameManager::Instance()->*idle) : &kIdle;
    }
    if (!PointerInputPair::Exists()) return nullptr;
    PointerInputPair* pair = PointerInputPair::Instance();
    return second ? pair->PointerTracker() : pair->MouseTracker();
}
}  // namespace

const PointerGestureTracker* GameManager::GetPointerTracker() {
    return Tracker(&GameManager::idlePointer_, false);
}

const PointerGestureTracker* GameManager::GetSecondPointerTracker() {
    return Tracker(&GameManager::idleSecondPointer_, true);
}

int GameManager::GetInputDeviceType() {
    if (!AppRoot::Exists() || !InputHub::Exists()) return 0;
    const eng::World& world = AppRoot::Instance()->GetWorld();
    InputHub* hub = InputHub::Instance(world);
    if (!hub) return 0;
    // Keyboard and mouse win when they were used last; otherwise the first player's pad decides.
    // The result is 0 when there is no hub or player to ask.
    if (hub->KeyboardMouseLastUsed()) return static_cast<int>(InputDeviceKind::KeyboardMouse);
    const PlayerInputState* p = hub->Player(0);
    return p ? static_cast<int>(p->StablePadKind()) : 0;
}

int GameManager::GetConfirmButton() {
    const PlayerInputState* p = AppRoot::GetPlayerInput();
    // Confirm and cancel trade their numbers on a swapped pad. GetCancelButton mirrors this test,
    // so change both together or one button would come to mean both.
    return p && p->StablePadKind() == InputDeviceKind::SwappedPad ? 7 : 5;
}

int GameManager::GetCancelButton() {
    const PlayerInputState* p = AppRoot::GetPlayerInput();
    return p && p->StablePadKind() == InputDeviceKind::SwappedPad ? 5 : 7;
}

const GameDatabase* GameManager::GetGameDatabase() {
    return AppRoot::Exists() ? &AppRoot::Instance()->Database() : nullptr;
}

UiViewRoot* GameManager::GetUiRoot() {
    return AppRoot::Exists() ? AppRoot::Instance()->GetUiRoot() : nullptr;
}

eng::GameObject* GameManager::GetEffectRoot() {
    // Null is an ordinary answer here: SpawnEffectAt then places its effect at the top of the
    // world.
    return SceneAnchors::Exists() ? SceneAnchors::Instance()->effectRoot.Get() : nullptr;
}

eng::GameObject* GameManager::GetOverlayRoot() {
    return SceneAnchors::Exists() ? SceneAnchors::Instance()->overlayRoot.Get() : nullptr;
}

std::string GameManager::Localize(const std::string& key) {
    if (!AppRoot::Exists()) return {};
    return AppRoot::Instance()->Text().Localize(key);
}

std::string GameManager::FormatCountText(int count) {
    std::string text = Localize(kCountFormatKey);
    // A text "Stage {0}" with count 7 becomes "Stage 7"; the 3 is the length of the placeholder.
    // Only the first placeholder is filled, and a text without one is returned as it is.
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(count));
    return text;
}

void GameManager::PlaySfx(std::string_view name) {
    if (AudioManager* a = Audio()) a->PlaySfx(name);
}

void GameManager::PlaySfxIfNotPlaying(std::string_view name) {
    if (AudioManager* a = Audio()) a->PlaySfxIfNotPlaying(name);
}

bool GameManager::IsSoundPlaying(std::string_view name) {
    AudioManager* a = Audio();
    return a && a->IsSfxPlaying(name);
}

void GameManager::StopSfx(std::string_view name) {
    if (AudioManager* a = Audio()) a->StopSfx(name);
}

void GameManager::StopAllSfx() {
    if (AudioManager* a = Audio()) a->StopAllSfx();
}

namespace {
std::string_view WorldMusic(int world) {
    // The table is indexed by the world number itself, and entry 0 is not reachable. A number out
    // of range gives an empty name, which the callers treat as no music.
    return world >= 1 && world < static_cast<int>(sound::kWorldMusic.size())
               ? sound::kWorldMusic[static_cast<size_t>(world)]
               : std::string_view{};
}
}  // namespace

void GameManager::PlayStageMusic(int world) {
    AudioManager* a = Audio();
    std::string_view name = WorldMusic(world);
    // Music already playing is left to run on, so going from stage to stage within a world does
    // not restart it.
    if (!a || name.empty() || a->IsMusicPlaying(name)) return;
    a->StopMusic();
    a->PlayMusic(name, 0);
}

void GameManager::PrefetchStageMusic(int world) {
    AudioManager* a = Audio();
    std::string_view name = WorldMusic(world);
    if (a && !name.empty()) a->PrefetchMusic(name);
}

bool GameManager::IsStageMusicPlaying(int world) {
    AudioManager* a = Audio();
    std::string_view name = WorldMusic(world);
    return a && !name.empty() && a->IsMusicPlaying(name);
}

int GameManager::GetAdjustedHeight(int screenWidth, int screenHeight) {
    if (screenWidth <= 0) return 1080;
    // Gives the height that matches the screen's shape at a width of 1920: 1920 by 1080 gives 1080
    // and 1280 by 800 gives 1200. Rounding up turns the 1079.47 of 1366 by 768 into 1080.
    return static_cast<int>(std::ceil(16.0 * 1080.0 * screenHeight / (9.0 * screenWidth)));
}

// Steps through the table, wrapping at both ends, until `usable` accepts a row; an empty function
// accepts the first one tried. The index must be a valid row, because coming back to it is what
// ends the search when no other row is usable.
int GameManager::NextSupportedResolution(int index, int step, const std::function<bool(int)>& usable) {
    int r = index;
    for (;;) {
        // The count is added because the remainder of a negative number is negative in C++: with
        // ten rows, index 0 and step -1 give -1, then 9.
        r = ((r + step) % kResolutionCount + kResolutionCount) % kResolutionCount;
        if (r == index) return index;
        if (!usable || usable(r)) return r;
    }
}

bool GameManager::PlayMusic(std::string_view name, float fadeSeconds) {
    AudioManager* a = Audio();
    if (!a) return false;
    // Already playing counts as success, and the fade time is then ignored.
    if (a->IsMusicPlaying(name)) return true;
    a->StopMusic();
    return a->PlayMusic(name, fadeSeconds);
}

void GameManager::FadeOutMusic(float seconds) {
    if (AudioManager* a = Audio()) a->FadeOutMusic(seconds);
}

void GameManager::StopAllMusic() {
    if (AudioManager* a = Audio()) a->StopMusic();
}

void GameManager::PauseSound(std::string_view name) {
    if (AudioManager* a = Audio()) a->PauseSfx(name);
}

void GameManager::ResumeSound(std::string_view name) {
    if (AudioManager* a = Audio()) a->ResumeSfx(name);
}

namespace {
// Stopping first makes a quick second press start the sound from its beginning.
void Restart(std::string_view name) {
    if (AudioManager* a = Audio()) {
        a->StopSfx(name);
        a->PlaySfx(name);
    }
}
}  // namespace

void GameManager::PlayConfirmSound() {
    Restart(kConfirmSound);
}
void GameManager::PlayCancelSound() {
    Restart(kCancelSound);
}
void GameManager::PlayCursorSound() {
    Restart(kCursorSound);
}
void GameManager::PlayExtraUiSound() {
    Restart(kRefuseSound);
}

void GameManager::SetBackdropActive(bool active) {
    if (!SceneAnchors::Exists()) return;
    if (eng::GameObject* b = SceneAnchors::Instance()->backdrop.Get()) b->SetActive(active);
}

void GameManager::ApplyFontsInChildren(eng::GameObject*) {
    // The text engine falls back through the fonts of every language by itself; no font asset is
    // swapped per language, so there is nothing to apply.
}

// The look sits on the manager's own object and is made on first use, so the priority and the
// hidden sky are set once and later changes persist. Null only when there is no manager.
eng::RenderSettings* GameManager::GameLook() {
    if (!Exists()) return nullptr;
    eng::GameObject& object = Instance()->Object();
    if (auto* look = object.GetComponent<eng::RenderSettings>()) return look;
    auto& look = object.AddComponent<eng::RenderSettings>();
    look.priority = kGameLookPriority;
    look.skybox = false;
    return &look;
}

void GameManager::ApplySkybox(int index) {
    eng::RenderSettings* look = GameLook();
    const GameDatabase* db = GetGameDatabase();
    if (!look) return;
    const auto& skies = db ? db->uiConfig.skyboxMaterials : std::vector<std::string>{};
    // The index counts from 1: 1 picks the first sky, while 0, a negative number or one past the
    // end turns the sky off.
    if (index <= 0 || static_cast<size_t>(index - 1) >= skies.size()) {
        look->skybox = false;
        return;
    }
    // A look was found, so the manager exists and Instance() can be used directly.
    const eng::AssetStore* assets = Instance()->GetWorld().Service<eng::AssetStore>();
    auto text = assets ? assets->ReadText(skies[static_cast<size_t>(index - 1)] + ".json") : std::nullopt;
    // An unreadable or malformed file gives a value that is not an object, so each of the three
    // colours is then logged as missing.
    const nlohmann::json sky = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    glm::vec4* parts[] = {&look->sky.top, &look->sky.horizon, &look->sky.bottom};
    const char* names[] = {"top", "horizon", "bottom"};
    for (int i = 0; i < 3; ++i) {
        glm::vec4 colour;
        eng::FieldContext context;
        context.file = skies[static_cast<size_t>(index - 1)];
        // A colour that cannot be read leaves the one already in the look, and the sky is still
        // shown.
        if (sky.is_object() && sky.contains(names[i]) && eng::ReadColor(sky[names[i]], colour, context))
            *parts[i] = colour;
        else
            eng::Log::Error("GameManager: the sky {} has no colour '{}'", context.file, names[i]);
    }
    look->skybox = true;
}

void GameManager::EnableFog() {
    if (eng::RenderSettings* look = GameLook()) look->fog = true;
}

void GameManager::ApplyStageFog() {
    eng::RenderSettings* look = GameLook();
    const GameDatabase* db = GetGameDatabase();
    if (!look) return;
    // Fog comes on even without a database; it then keeps the colour and density the look already
    // has.
    look->fog = true;
    if (db) {
        look->fogColor = db->uiConfig.fogColor;
        look->fogDensity = db->uiConfig.fogDensity;
    }
}

void GameManager::ResetRenderSettings() {
    // Only the switches are reset; sky and fog colours stay as they were last set.
    if (eng::RenderSettings* look = GameLook()) {
        look->skybox = false;
        look->fog = true;
    }
}

void GameManager::CommitSave() {
    GameManager* gm = Exists() ? Instance() : nullptr;
    SaveFileManager* saves = Saves();
    if (!gm || !saves) return;
    // The marker goes in before the bytes are made, so that the checksum is computed from data
    // already stamped with it. Any further change to the save file belongs above this line.
    gm->SaveFile.FormatMarker = SaveFileData::kFormatMarker;
    std::vector<uint8_t> bytes = gm->SaveFile.ToBytes();
    gm->SaveFile.Checksum = SaveFileManager::ComputeChecksum(bytes);
    saves->RequestSave(gm->SaveFile);
}

void GameManager::LoadSave() {
    GameManager* gm = Exists() ? Instance() : nullptr;
    if (SaveFileManager* saves = Saves(); gm && saves) saves->RequestLoad(gm->SaveFile);
}

bool GameManager::IsSaveBusy() {
    SaveFileManager* s = Saves();
    // A request not yet taken up counts as busy too, so a caller polling right after CommitSave
    // does not take it for finished.
    return s && (s->SaveRequested() || s->LoadRequested() || s->IsBusy());
}

bool GameManager::SaveFileExists() {
    SaveFileManager* s = Saves();
    return s && s->SaveFileExists();
}

bool GameManager::HasLoadError() {
    SaveFileManager* s = Saves();
    return s && s->HasLoadError();
}

bool GameManager::HasSaveFailed() {
    SaveFileManager* s = Saves();
    return s && s->SaveFailed();
}

bool GameManager::IsSavingEnabled() {
    SaveFileManager* s = Saves();
    return s && s->SaveEnabled();
}

void GameManager::SetSavingEnabled(bool enabled) {
    if (SaveFileManager* s = Saves()) s->SetSaveEnabled(enabled);
}

// Pushes the settings held in memory to the window, so call it after a load or after editing them.
void GameManager::ApplyDisplaySettings() {
    GameManager* gm = Exists() ? Instance() : nullptr;
    if (!gm) return;
    const AudioSettingsData& s = gm->GetSettingsData();
    ApplyResolution(s.ResolutionIndex(), s.WindowMode());
    ApplyVSyncSetting(s.VSync());
}

void GameManager::ApplyResolution(int index, int windowMode) {
    if (DisplaySettings* d = DisplaySettings::Current()) d->Apply(index, windowMode);
}

void GameManager::ApplyVSyncSetting(bool on) {
    if (DisplaySettings* d = DisplaySettings::Current()) d->SetVSync(on);
}

// More than a question: a change found is written into the settings in memory, so the caller must
// follow a true answer with CommitSave to keep it. Each call also counts towards the wait for a
// requested mode.
bool GameManager::HasWindowModeChanged() {
    GameManager* gm = Exists() ? Instance() : nullptr;
    DisplaySettings* d = DisplaySettings::Current();
    if (!gm || !d) return false;
    return d->TakeOutsideChange(gm->GetSettingsData());
}

JIFFY_COMPONENT(GameManager)

}  // namespace jiffy
