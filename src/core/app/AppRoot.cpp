/*
 * Runs the game's start and then its frame loop. Awake loads the tables, tries to bring input up
 * and hooks the physics; Start tries input again and begins StartupRoutine, which sets
 * IsInitialized as its last act. MainLoop does nothing before that flag, then polls IsLoading
 * until the content is in, binds the interface once and sets IsContentReady. Later frames tick
 * input first, then pause and cursor, then set the time scale. StepPhysics comes last because it
 * depends on the scale and the pause state settled earlier in the same frame.
 */
#include "core/app/AppRoot.h"

#include <algorithm>
#include <cmath>

#include "core/app/DebugToolsLink.h"
#include "core/app/EffectLibraryLoader.h"
#include "core/app/GameManager.h"
#include "core/app/SceneAnchors.h"
#include "core/audio/AudioManager.h"
#include "core/audio/SoundNames.h"
#include "core/data/GameDatabaseLoader.h"
#include "core/flow/SceneContentLoader.h"
#include "core/flow/ScenePrefabLoader.h"
#include "core/flow/ScenePrefabPreloader.h"
#include "core/input/InputHub.h"
#include "core/input/PlayerInputState.h"
#include "core/input/PointerInputPair.h"
#include "engine/assets/AssetStore.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Text.h"
#include "engine/input/InputSystem.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/platform/Host.h"
#include "engine/platform/Window.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/text/FontTable.h"
#include "engine/text/TextEngine.h"
#include "save/file/SaveFileManager.h"
#include "steam/host/AchievementService.h"
#include "steam/host/SteamApiHost.h"
#include "ui/framework/MenuButtonTarget.h"
#include "ui/framework/MenuViewRoot.h"
#include "ui/framework/UiViewRoot.h"

namespace jiffy {
namespace {

constexpr const char* kLoaderPrefix = "[";
constexpr const char* kLoaderSuffix = "]";
constexpr const char* kFirstLoaderName = "ScreenLoader";
constexpr const char* kSecondLoaderName = "PersistentLoader";
constexpr const char* kPreloaderName = "[StagePreloader]";
constexpr const char* kUiRootPath = "UiRoot";
// Bit positions in the player's button mask. UpdateCursor also uses kLeftMouseBit as a boundary:
// the bits below it count as pad input there.
constexpr int kLeftMouseBit = 24;
constexpr int kTouchBit = 31;

struct ContentScene {
    const char* key;
    const char* name;
};
// The order must match kInterfaceContent, kMenuContent and kRecordsContent: CreateLoaders puts
// entry i into content_[i], and BindUiRoots fetches by those constants.
constexpr ContentScene kContentScenes[3] = {
    {"ui/interface", "Interface"},
    {"ui/menu_panels", "MenuPanels"},
    {"ui/records", "Records"},
};

// The reader keeps the raw store pointer, so it must not outlive the store. With a null store it
// answers nullopt for every key.
ContentReader ReaderOf(eng::AssetStore* assets) {
    return [assets](const std::string& key) -> std::optional<std::string> {
        if (!assets) return std::nullopt;
        return assets->ReadText(key);
    };
}

// The cast is unchecked: T must be the type that was stored in the handle. A null pointer stays
// null.
template <typename T>
T* As(const eng::Handle<eng::Component>& h) {
    return static_cast<T*>(h.Get());
}

}  // namespace

void AppRoot::Fields(eng::FieldList<AppRoot>& f) {
    f("speedKeysEnabled", &AppRoot::SpeedKeysEnabled);
}

// Defined here, where AchievementService is a complete type; the header only declares it, and
// destroying the unique_ptr needs the full definition.
AppRoot::AppRoot() = default;
AppRoot::~AppRoot() = default;

void AppRoot::Awake() {
    IsInitialized = false;
    if (auto* assets = GetWorld().Service<eng::AssetStore>()) {
        // Errors from both tables are gathered and logged together, and awakening goes on whatever
        // they are.
        ContentErrors errors;
        LoadGameDatabase(ReaderOf(assets), database_, errors);
        LoadLocalizationTable(ReaderOf(assets), textTable_, errors);
        errors.LogAll();
    }
    textTable_.BuildIndex();
    // Button tokens become the input layer's glyph tags; line breaks and no-break spaces are the text
    // layer's own.
    text_ = TextLookup(&textTable_, LanguageIndex,
                       MakeTextTokens([](int tag) { return PlayerInputState::GetGlyphTag(tag); }));
    InitInput();
    UsePhysicsOf(GetWorld());
}

// Replaces the whole set of hooks, including those given earlier through SetPhysicsHooks. The hook
// of a physics world that does not exist stays empty, which is why callers test each one before
// calling it. The lambdas hold raw pointers into the world.
void AppRoot::UsePhysicsOf(eng::World& world) {
    eng::Physics2D* p2 = eng::Physics2D::Of(world);
    eng::Physics3D* p3 = eng::Physics3D::Of(world);
    physics_ = {};
    if (p2)
        physics_.setStopped2D = [p2](bool stopped) {
            p2->SetMode(stopped ? eng::Physics2D::Mode::Script : eng::Physics2D::Mode::FixedUpdate);
        };
    if (p3) {
        physics_.isScripted3D = [p3] { return p3->GetMode() == eng::Physics3D::Mode::Script; };
        physics_.simulate3D = [p3](float dt) { p3->Simulate(dt); };
    }
}

void AppRoot::InitInput() {
    if (inputReady_) return;
    const eng::World& world = GetWorld();
    // Leaves inputReady_ false when there is no hub yet, so that the call from Start can try
    // again. Once the flag is set, a second call changes nothing.
    if (!InputHub::Exists() && !world.FindFirst<InputHub>(true)) return;
    if (InputHub* hub = InputHub::Instance(world)) {
        hub->Init();
        // The middle hook answers whether a pause may open now: pausing and its menu are allowed,
        // the game is not paused already and no fade is under way.
        hub->SetDeviceLossHooks({
            [this] { StartInputLockout(); },
            [this] {
                return pause_.Allowed() && pause_.MenuAllowed && !pause_.Paused() && fader_.IsSettled();
            },
            [this] { pause_.ForcePause(); },
        });
    }
    if (PointerInputPair* pointer = world.FindFirst<PointerInputPair>(true)) pointer->Init();
    pause_.SetAudibleChange([](bool paused) {
        GameManager::PlaySfx(paused ? sound::kUiPause : sound::kUiResume);
        if (paused)
            GameManager::PauseSound("stage.loop");
        else
            GameManager::ResumeSound("stage.loop");
    });
    inputReady_ = true;
}

void AppRoot::Start() {
    InitInput();  // the hub may have been made after this root
    StartRoutine(StartupRoutine());
}

eng::Routine AppRoot::StartupRoutine() {
    // Nothing of the game starts before the store client; a client that cannot start ends the
    // program with an error instead of waiting for ever.
    while (!SteamApiHost::Initialized()) {
        // Two cases end the wait: the client reported a failed start, or it was up once and its
        // host is gone. A host that has not been made yet is neither, so the loop waits another
        // frame.
        if (SteamApiHost::StartFailed() || (!SteamApiHost::Current() && SteamApiHost::EverInitialized())) {
            eng::Log::Error("AppRoot: the store client did not start; the game cannot run");
            startFailed_ = true;
            if (auto* host = GetWorld().Service<eng::Host>()) host->RequestQuit();
            co_return;
        }
        co_await eng::NextFrame{};
    }
    if (auto* saves = GetWorld().FindFirst<SaveFileManager>(true)) saves->RefreshPlayerName();
    // Settled before any loader exists, so nothing is requested under the default language.
    SetLanguage(ApplySteamLanguage());
    CreateLoaders();
    if (ScenePrefabLoader* l = FirstLoader()) l->RequestScene(SceneId::First);
    if (ScenePrefabLoader* l = SecondLoader()) l->RequestScene(SceneId::Persistent);
    achievements_ = std::make_unique<AchievementService>();
    achievements_->LoadAll();
    // Must stay last. If MainLoop ran before CreateLoaders, IsLoading would find no content
    // loaders, could report false, and the single BindUiRoots call would be spent with nothing to
    // bind.
    IsInitialized = true;
}

// Only records the store's name in lower case and returns the matching index; the caller has to
// pass that to SetLanguage. The lambda takes unsigned char because tolower is undefined for
// negative values.
int AppRoot::ApplySteamLanguage() {
    if (!SteamApiHost::Initialized()) return static_cast<int>(kFallbackLanguage);
    SteamLanguage = SteamApiHost::GameLanguage();
    std::transform(SteamLanguage.begin(), SteamLanguage.end(), SteamLanguage.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return static_cast<int>(LanguageFromStoreName(SteamLanguage));
}

void AppRoot::SetLanguage(int index) {
    // Out-of-range indexes are pulled to the nearest end, so -1 becomes 0. LoadLanguageFonts casts
    // this value to an enum and relies on the range.
    LanguageIndex = std::clamp(index, 0, kLanguageCount - 1);
    text_.SetLanguageIndex(LanguageIndex);
    LoadLanguageFonts();
}

void AppRoot::LoadLanguageFonts() {
    // The text engine opens the fonts of the language's chain (its own letters first, then the
    // fallbacks); every text laid out before is laid out again with them.
    auto* engine = GetWorld().Service<eng::TextEngine>();
    if (!engine) return;
    std::string error;
    if (!engine->Init(eng::FontTable::Standard(), static_cast<eng::TextLanguage>(LanguageIndex), error))
        eng::Log::Error("AppRoot: the fonts of the language could not be opened: {}", error);
    eng::Text::InvalidateAllLayouts();
}

void AppRoot::CreateLoaders() {
    eng::World& world = GetWorld();
    SceneAnchors* anchors = SceneAnchors::Exists() ? SceneAnchors::Instance() : nullptr;
    // An anchor that is missing, or a scene without SceneAnchors, falls back to this root's own
    // object, so the loaders always get a parent.
    auto parentOf = [&](eng::GameObject* anchor) { return anchor ? anchor : &Object(); };
    eng::GameObject* loaderParent = parentOf(anchors ? anchors->loaderParent.Get() : nullptr);
    eng::GameObject* contentParent = parentOf(anchors ? anchors->contentParent.Get() : nullptr);
    auto makeLoader = [&](const char* name) {
        // Builds names such as "[ScreenLoader]"; the content objects below follow the same
        // pattern, for example "[Interface]".
        auto& o = world.CreateObject(std::string(kLoaderPrefix) + name + kLoaderSuffix, loaderParent);
        return eng::Handle<eng::Component>(&o.AddComponent<ScenePrefabLoader>());
    };
    firstLoader_ = makeLoader(kFirstLoaderName);
    secondLoader_ = makeLoader(kSecondLoaderName);
    for (int i = 0; i < 3; ++i) {
        const ContentScene& c = kContentScenes[i];
        auto& o = world.CreateObject(std::string(kLoaderPrefix) + c.name + kLoaderSuffix, contentParent);
        auto& loader = o.AddComponent<SceneContentLoader>();
        loader.Load(c.key, c.name);
        content_[i] = &loader;
    }
    auto& p = world.CreateObject(kPreloaderName, &Object());
    auto& preloader = p.AddComponent<ScenePrefabPreloader>();
    // Requested here so that IsLoading can hold the game back while the preloader is busy.
    for (SceneId id : {SceneId::StageShared, SceneId::StageBoard, SceneId::StageBlocks, SceneId::StageCourse,
                       SceneId::StageAmounts})
        preloader.Request(id);
    preloader_ = &preloader;
}

ScenePrefabLoader* AppRoot::FirstLoader() const {
    return As<ScenePrefabLoader>(firstLoader_);
}
ScenePrefabLoader* AppRoot::SecondLoader() const {
    return As<ScenePrefabLoader>(secondLoader_);
}
// Gives null for an index outside 0 to 2 and before CreateLoaders has run, so callers check the
// result.
SceneContentLoader* AppRoot::ContentLoader(int index) const {
    return index >= 0 && index < 3 ? As<SceneContentLoader>(content_[index]) : nullptr;
}
UiViewRoot* AppRoot::GetUiRoot() const {
    return As<UiViewRoot>(uiRoot_);
}
MenuViewRoot* AppRoot::GetMenuViewRoot() const {
    return As<MenuViewRoot>(menuRoot_);
}

// Static, so it has to find a world itself: the singleton world first, then that of an existing
// root. The result is null when there is no hub or no world, and callers must allow for that.
const PlayerInputState* AppRoot::GetPlayerInput() {
    if (!InputHub::Exists()) return nullptr;
    const eng::World* world = SingletonWorld::Current();
    if (!world && AppRoot::Exists()) world = &AppRoot::Instance()->GetWorld();
    InputHub* hub = world ? InputHub::Instance(*world) : nullptr;
    return hub ? hub->Player(0) : nullptr;
}

// A service that does not exist counts as loaded, so a scene without audio, effects or a preloader
// does not wait for ever. One that exists holds loading until it reports ready.
bool AppRoot::IsLoading() const {
    for (int i = 0; i < 3; ++i)
        if (SceneContentLoader* c = ContentLoader(i); c && c->Loading()) return true;
    const eng::World& world = GetWorld();
    if (AudioManager::Exists())
        if (AudioManager* audio = AudioManager::Instance(world); audio && !audio->Ready()) return true;
    if (EffectLibraryLoader::Exists() && !EffectLibraryLoader::Instance(world)->Loaded()) return true;
    if (auto* p = As<ScenePrefabPreloader>(preloader_); p && p->IsBusy()) return true;
    return false;
}

void AppRoot::SetContentVisible() {
    for (int i = 0; i < 3; ++i)
        if (SceneContentLoader* c = ContentLoader(i)) c->SetVisible(false);
}

float AppRoot::FrameTime() const {
    const eng::Time& t = GetWorld().GetTime();
    // At time scale 0 the scaled delta is 0 too, which would freeze input and pause timing, so
    // real time is used. The cap keeps a hitch small: 0.2 s counts as 1/30 s.
    if (t.timeScale <= 0) return std::min(t.unscaledDeltaTime, kStoppedFrameCap);
    return t.deltaTime;
}

void AppRoot::Update() {
    MainLoop();
    // Last of every frame, once time and physics are settled: the diagnostic page, where there is one.
    DebugToolsLink::UpdatePage();
}

bool AppRoot::DebugMenuOpen() {
    return DebugToolsLink::IsMenuOpen();
}

void AppRoot::MainLoop() {
    if (!IsInitialized) return;
    // Taken before UpdateTimeAndPhysics, so the stopped test sees the time scale left by the frame
    // before.
    const float dt = FrameTime();
    const eng::World& world = GetWorld();
    if (InputHub::Exists())
        if (InputHub* hub = InputHub::Instance(world)) hub->Tick(dt);
    // Comes after the hub's tick, so it sees this frame's buttons, and before the time step, which
    // reads Paused().
    pause_.Update(dt, GetPlayerInput(), fader_.IsSettled());
    UpdateCursor();
    if (!IsContentReady) {
        if (IsLoading()) {
            CheckWindowMode();
            return;
        }
        BindUiRoots();
        // Without a clock the seed is 0 on every run.
        GetWorld().Rng().Seed(static_cast<uint64_t>(clockMillisecond_ ? clockMillisecond_() : 0));
        IsContentReady = true;
    }
    CheckWindowMode();
    SetContentVisible();
    UpdateTimeAndPhysics(GetPlayerInput());
    StepPhysics();
}

void AppRoot::UpdateTimeAndPhysics(const PlayerInputState* input) {
    eng::Time& t = GetWorld().GetTime();
    if (DebugMenuOpen()) {
        // The early return also keeps LockoutFrames from running down while the menu is open.
        if (physics_.setStopped2D) physics_.setStopped2D(true);
        t.timeScale = 0;
        return;
    }
    // Reads LockoutFrames before it is lowered below, so 2D physics stops on exactly the frames
    // whose time scale is 0. A pause leaves the scale at 1 here; it acts through this hook and the
    // test in StepPhysics.
    if (physics_.setStopped2D) physics_.setStopped2D(pause_.Paused() || LockoutFrames > 0);
    // Starting again from 1 every frame keeps the key factors from piling up. With both keys held
    // the result is 0.25 x 4 = 1.
    t.timeScale = 1;
    if (SpeedKeysEnabled && input) {
        if (input->IsHeld(kSlowBit)) t.timeScale *= 0.25f;
        if (input->IsHeld(kFastBit)) t.timeScale *= 4;
    }
    // Comes after the speed keys so that they cannot override it. A count of 10 gives ten frames
    // at scale 0.
    if (LockoutFrames > 0) {
        --LockoutFrames;
        t.timeScale = 0;
    }
}

void AppRoot::StepPhysics() {
    const eng::Time& t = GetWorld().GetTime();
    if (t.timeScale == 0 || !physics_.isScripted3D || !physics_.isScripted3D() || pause_.Paused() ||
        DebugMenuOpen())
        return;
    // Saves up frame time and spends it in fixed steps. With steps of 0.02 s, a 0.05 s frame runs
    // two and carries 0.01 s over to the next frame.
    PhysicsTime += t.deltaTime;
    for (int i = 0; i < kMaxPhysicsSteps; ++i) {
        if (PhysicsTime < t.fixedDeltaTime) return;
        PhysicsTime -= t.fixedDeltaTime;
        if (physics_.simulate3D) physics_.simulate3D(t.fixedDeltaTime);
    }
    // Reached only after the full five steps. With 0.25 s saved and steps of 0.02 s, 0.1 s is
    // simulated and the other 0.15 s is dropped, so that one slow frame does not burden the next
    // ones. A rest shorter than one step is kept.
    if (PhysicsTime >= t.fixedDeltaTime) {
        eng::Log::Info("AppRoot: {:.3f} s of physics dropped after a slow frame", PhysicsTime);
        PhysicsTime = 0;
    }
}

void AppRoot::SetFocus(bool focused) {
    // Only notes the change; CheckWindowMode acts on it from the main loop.
    if (InBackground != !focused) InBackground = !focused;
}

void AppRoot::CheckWindowMode() {
    const bool was = WasInBackground;
    WasInBackground = InBackground;
    // Goes on only when this check and the one before both found the game in front, so the first
    // check after a return is skipped and the next one does the work.
    if (InBackground || was) return;
    auto* saves = GetWorld().FindFirst<SaveFileManager>(true);
    if (!saves || !saves->Active() || saves->IsLoading()) return;
    // Cleared only here, after the save checks, so a request made while saves are loading waits
    // for them. A forced apply skips both the change test and the commit.
    if (ForceDisplayApply) {
        ForceDisplayApply = false;
    } else {
        if (!GameManager::HasWindowModeChanged()) return;
        GameManager::CommitSave();
    }
    GameManager::ApplyDisplaySettings();
}

void AppRoot::UpdateCursor() {
    eng::World& world = GetWorld();
    auto* input = world.Service<eng::InputSystem>();
    auto* canvas = eng::CanvasSystem::Of(world);
    const PlayerInputState* player = GetPlayerInput();
    if (!input || !canvas) return;
    const float height = static_cast<float>(canvas->ScreenSize().y);
    // The interface first, then the world pickers (a stage's clickable objects).
    auto pick = [&](glm::vec2 windowPoint) -> MenuButtonTarget* {
        // The picker's vertical axis runs opposite to the window point's: at a height of 1080, y
        // 1000 becomes 80. Only the object that was hit is examined, so one without a button
        // target gives null.
        eng::PickResult hit = canvas->Pick({windowPoint.x, height - windowPoint.y});
        return hit.object ? hit.object->GetComponent<MenuButtonTarget>() : nullptr;
    };
    // Touch: the latest touch that has just begun clicks what it is over.
    const auto& touches = input->Touches();
    if (!touches.empty() && touches.back().phase == eng::TouchPhase::Began)
        if (MenuButtonTarget* t = pick(touches.back().position); t && t->inputEnabled && t->shown)
            t->clicked = true;
    // Mouse: hover, and a click on a newly pressed left button.
    if (MenuButtonTarget* t = pick(input->MousePosition()); t && t->inputEnabled && t->shown) {
        t->hovered = true;
        if (player && player->IsPressed(kLeftMouseBit)) t->clicked = true;
    }
    // The cursor shows while the keyboard and mouse were used last or the mouse moves, and hides
    // when a pad is used and the mouse rests.
    auto* window = world.Service<eng::Window>();
    if (!window) return;
    bool visible = cursorVisible_;
    InputHub* hub = InputHub::Exists() ? InputHub::Instance(world) : nullptr;
    // Showing wins over hiding. The mask in the second test covers bits 0 to 23, from (1 << 24) -
    // 1, plus kTouchBit, and so leaves out the left mouse button. When neither test holds, the
    // cursor stays as it is.
    if ((hub && hub->KeyboardMouseLastUsed()) || glm::length(input->MouseDelta()) != 0) {
        visible = true;
    } else if (player && (player->CurrentMask() & (((1u << kLeftMouseBit) - 1) | (1u << kTouchBit)))) {
        visible = false;
    }
    if (visible != cursorVisible_) {
        window->SetCursorVisible(visible);
        cursorVisible_ = visible;
    }
}

void AppRoot::BindUiRoots() {
    // The root object of a content scene, or null (logged) when it is missing or still loading.
    auto rootOf = [this](int index, const char* what) -> eng::GameObject* {
        SceneContentLoader* content = ContentLoader(index);
        if (!content || content->Loading()) return nullptr;
        eng::GameObject* root = content->FindByPath(kUiRootPath);
        if (!root) eng::Log::Error("AppRoot: the {} content has no {} object", what, kUiRootPath);
        return root;
    };
    if (!uiRoot_)
        if (eng::GameObject* root = rootOf(kInterfaceContent, "interface")) {
            auto& ui = root->AddComponent<UiViewRoot>();
            // Stored before Bind, so GetUiRoot already answers while the view is being bound. The
            // test on the handle keeps a repeated call from adding a second component.
            uiRoot_ = &ui;
            ui.Bind(*ContentLoader(kInterfaceContent));
        }
    if (!menuRoot_)
        if (eng::GameObject* root = rootOf(kMenuContent, "menu-panel")) {
            auto& menu = root->AddComponent<MenuViewRoot>();
            menuRoot_ = &menu;
            menu.Bind(*ContentLoader(kMenuContent));
        }
    // The records content is bound by the records screen's root, which comes with it.
}

JIFFY_COMPONENT(AppRoot)

}  // namespace jiffy
