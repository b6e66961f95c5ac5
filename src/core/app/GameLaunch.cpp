/*
 * Starts the game in a host's world, holds what must live beside that world in one session, and
 * drives the running game for scripted play. LaunchGame reads the layer names, replaces any
 * earlier session, hands over the clock and folders and then builds the first scene; EndGame drops
 * the session again. EnterStage and EnterScreen first run frames until the title or a later screen
 * stands, then request a scene. Probe only reads the running game, so it can be called between
 * frames.
 */
#include "core/app/GameLaunch.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

#include "core/app/AppRoot.h"
#include "core/app/DebugToolsLink.h"
#include "core/app/DisplaySettings.h"
#include "core/app/GameManager.h"
#include "core/app/GameServices.h"
#include "core/data/GameDatabase.h"
#include "core/data/StageKind.h"
#include "core/flow/ScenePrefabLoader.h"
#include "core/generic/SingletonWorld.h"
#include "engine/assets/AssetStore.h"
#include "engine/platform/Host.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "engine/video/VideoSystem.h"
#include "save/data/SaveData.h"
#include "save/file/SaveFileManager.h"
#include "steam/host/SteamApiHost.h"

namespace jiffy {
namespace {

constexpr const char* kLayersFile = "config/layers.json";

// What a launch sets up around the host's world, for as long as the game runs.
struct Session {
    // Members are destroyed in reverse order, so the singleton world outlives the display settings
    // and the video system.
    std::unique_ptr<SingletonWorld> singletons;
    std::unique_ptr<DisplaySettings> display;
    std::unique_ptr<eng::VideoSystem> video;  // the intro movie (until the host makes one itself)
    std::function<CalendarReading()> clock;
};
std::unique_ptr<Session> session;
constexpr const char* kFirstScene = "scenes/first";

bool LoadLayers(eng::AssetStore& assets, std::string& error) {
    auto text = assets.ReadText(kLayersFile, &error);
    if (!text) return false;
    // Parsed without exceptions: malformed text gives a value that is not an object, and so ends
    // in the same message as a wrong shape.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object() || !j.contains("layers") || !j["layers"].is_array()) {
        error = std::string("content/") + kLayersFile + ": expected {\"layers\": [names]}";
        return false;
    }
    // The names are gathered first and set only once all have proved to be strings, so a bad entry
    // leaves the layer names in use untouched.
    std::vector<std::string> names;
    for (const auto& n : j["layers"]) {
        if (!n.is_string()) {
            error = std::string("content/") + kLayersFile + ": /layers: layer names are strings";
            return false;
        }
        names.push_back(n.get<std::string>());
    }
    eng::LayerNames::Set(std::move(names));
    return true;
}

}  // namespace

bool LaunchGame(eng::Host& host, const LaunchOptions& options, std::string& error) {
    if (!LoadLayers(host.Assets(), error)) return false;
    // An earlier session ends only after the layers were read, so a bad layers file leaves it as
    // it was.
    EndGame();
    session = std::make_unique<Session>();
    session->singletons = std::make_unique<SingletonWorld>(host.GetWorld());
    session->display = std::make_unique<DisplaySettings>(
        DisplaySettings::ForWindow(host.GetWindow()), [] { return SteamApiHost::IsRunningOnHandheld(); },
        options.resizeWindow);
    if (!eng::VideoSystem::Of(host.GetWorld()))
        session->video = std::make_unique<eng::VideoSystem>(host.GetWorld(), &host.GetRenderer(),
                                                            host.Assets().ContentRoot());
    // Clears what an earlier launch may have left for GameFailedToStart to report.
    AppRoot::ResetStartFailed();
    session->clock = options.clock;
    if (options.clock) {
        // The lambda keeps its own copy, since options is a reference that may not outlive this
        // call.
        auto clock = options.clock;
        AppRoot::SetMillisecondClock([clock] { return clock().millisecond; });
    }
    // Both folders are set before the scene is built, so that its components find them from the
    // start.
    SaveFileManager::SetPersistentDataPath(options.dataFolder);
    SaveFileManager::SetContentFolder(host.Assets().ContentRoot());
    std::string loadError;
    auto first = host.Assets().TryLoad<eng::Prefab>(kFirstScene, loadError);
    if (!first) {
        error = loadError;
        return false;
    }
    if (!first->InstantiateScene(host.GetWorld(), "first")) {
        error = std::string("content/") + kFirstScene + ".json could not be built";
        return false;
    }
    // Development builds add their tools beside the game's singletons.
    if (DebugToolsLink::HasInstaller())
        if (AppRoot* app = host.GetWorld().FindFirst<AppRoot>(true)) DebugToolsLink::Install(app->Object());
    return true;
}

CalendarReading ReadCalendar() {
    // The zero reading is also the answer before a launch and after EndGame, when there is no
    // session.
    return session && session->clock ? session->clock() : CalendarReading{};
}

void EndGame() {
    session.reset();
}

void SettleBackgroundWork(eng::World& world) {
    SaveFileManager* saves = world.FindFirst<SaveFileManager>(true);
    if (!saves) return;
    // Real time limits the wait, not the game's clock, so a worker that does not finish cannot
    // hold the caller beyond about five seconds.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (saves->WorkerHoldsRequest() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

bool GameFailedToStart() {
    return AppRoot::StartFailed();
}

GameProbe Probe(eng::World& world) {
    GameProbe p;
    AppRoot* app = world.FindFirst<AppRoot>(true);
    // Without an application root or loader the scene stays 0, and without a game manager the
    // other fields keep their defaults too.
    if (ScenePrefabLoader* loader = app ? app->FirstLoader() : nullptr)
        p.scene = static_cast<int>(loader->CurrentId());
    GameManager* gm = world.FindFirst<GameManager>(true);
    if (!gm) return p;
    // Relies on the order of SceneId: ids from StageShared upwards count as stages, so a new menu
    // screen must be numbered below it.
    const bool inStage = p.scene >= static_cast<int>(SceneId::StageShared);
    if (inStage) {
        p.kind = gm->CurrentKind;
        p.stage = gm->StageIndex + 1;
    }
    if (inStage && (gm->StageCleared || gm->StageFailed)) {
        // The medals the result earns: none for a failed stage.
        const GameDatabase* db = GameManager::GetGameDatabase();
        const StageKind kind = static_cast<StageKind>(gm->CurrentKind);
        // StageIndex counts from 0 and the records from 1, so index 4 asks for stage 5. A cleared
        // stage without a record keeps 0 medals.
        if (db && gm->StageCleared && db->GetStageRecord(kind, gm->StageIndex + 1))
            p.medals = db->GetStageRating(kind, gm->StageIndex + 1, gm->StageTime, gm->StageAmount);
    }
    p.cleared = gm->StageCleared;
    p.failed = gm->StageFailed;
    p.control = gm->ControlEnabled;
    p.time = gm->StageTime;
    p.amount = gm->StageAmount;
    p.points = gm->GetPointsTotal();
    p.progress = static_cast<int>(gm->GetBonusTotal());
    p.paused = GameManager::IsPaused();
    return p;
}

namespace {

// Boots as a player would, until the title (or any later screen) stands and nothing is loading.
bool BootToTitle(eng::Host& host) {
    constexpr float kFrame = 1.0f / 60.0f;
    constexpr int kBootFrameLimit = 120 * 60;
    eng::World& world = host.GetWorld();
    // A screen counts only when nothing is loading or queued behind it; otherwise a request made
    // now could meet a scene change still under way.
    auto booted = [&] {
        AppRoot* app = world.FindFirst<AppRoot>(true);
        ScenePrefabLoader* loader = app ? app->FirstLoader() : nullptr;
        return loader && static_cast<int>(loader->CurrentId()) >= static_cast<int>(SceneId::Title) &&
               !loader->Busy() && !loader->HasQueued();
    };
    // At most 120 * 60 = 7200 frames, which is two minutes of game time at this frame length.
    // Asking once more after the loop tells success from running out of frames or quitting.
    for (int i = 0; i < kBootFrameLimit && !booted() && !host.QuitRequested(); ++i) host.Frame(kFrame, false);
    return booted();
}

}  // namespace

bool EnterStage(eng::Host& host, const std::string& kind, int number, std::string& error) {
    // Stays None when no name matches, which is refused further down unless the kind is "burst".
    StageKind stageKind = StageKind::None;
    for (const auto& [name, k] : EnumNames<StageKind>::kNames) {
        if (kind == name) stageKind = k;
    }
    const std::string what = "stage " + kind + " " + std::to_string(number);
    if (!BootToTitle(host)) {
        error = what + ": the game did not boot to its title";
        return false;
    }
    eng::World& world = host.GetWorld();
    GameManager* gm = world.FindFirst<GameManager>(true);
    const GameDatabase* db = GameManager::GetGameDatabase();
    // The burst stage has no kind, no record and no way in from the menus: only this way.
    constexpr int kBurstStages = 1;
    // Must come before the general check, which would refuse it for having no kind. The only
    // number accepted is 1, which becomes index 0.
    if (gm && kind == "burst" && number >= 1 && number <= kBurstStages) {
        gm->RunMode = 0;
        gm->CurrentKind = static_cast<int>(StageKind::None);
        gm->StageIndex = number - 1;
        GameServices::FadeOut(0);
        GameServices::RequestScene(SceneId::StageShared);
        return true;
    }
    if (!gm || !db || stageKind == StageKind::None || number < 1 || number > db->CountOf(stageKind)) {
        error = what + " does not exist";
        return false;
    }
    // As world and stage select leave it: a single stage of that world, the screen covered by the
    // fade-out (every way into a stage comes from a covered screen), then its scene.
    gm->RunMode = 0;
    // Kind and index are set before the scene is requested, because the scene id is worked out
    // from CurrentKind and the stage number is known only from StageIndex.
    gm->CurrentKind = static_cast<int>(stageKind);
    gm->StageIndex = number - 1;
    GameServices::FadeOut(0);
    GameServices::RequestScene(GameServices::SceneIdForStageKind(gm->CurrentKind));
    return true;
}

int EnterScreen(eng::Host& host, const std::string& name, std::string& error) {
    // The menu screens a player reaches from the main menu; the stages, the results and the boot
    // screens need what comes before them.
    constexpr SceneId kScreens[] = {SceneId::Title,       SceneId::MainMenu,  SceneId::WorldSelect,
                                    SceneId::StageSelect, SceneId::RunSelect, SceneId::Collection,
                                    SceneId::Records,     SceneId::DailyDraw, SceneId::Options,
                                    SceneId::PlayerCard};
    SceneId id = SceneId::None;
    // Matched by content key, so "main_menu" looks for "screens/main_menu". A name not in the list
    // is refused before any frame is run.
    for (SceneId s : kScreens)
        if (ScenePrefabKey(s) == "screens/" + name) id = s;
    if (id == SceneId::None) {
        error = "screen " + name + " is not a menu screen";
        return 0;
    }
    if (!BootToTitle(host)) {
        error = "screen " + name + ": the game did not boot to its title";
        return 0;
    }
    GameServices::RequestScene(id);
    // This is the screen asked for; Probe tells which one stands.
    return static_cast<int>(id);
}

}  // namespace jiffy
