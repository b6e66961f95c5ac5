/*
 * Keeps a single live host that creates the store client in Awake, pumps it in Update and shuts it
 * down in OnDestroy. The static queries go through that host and return empty values while no
 * client is started. Start info and the client factory live in function statics and must be set
 * before Awake, which reads them once.
 */
#include "steam/host/SteamApiHost.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace jiffy {
namespace {

constexpr const char* kHostObjectName = "SteamApiHost";

SteamStartInfo& StartInfo() {
    static SteamStartInfo info;
    return info;
}

SteamApiHost::ClientFactory& Factory() {
    static SteamApiHost::ClientFactory factory;
    return factory;
}

}  // namespace

void SteamApiHost::SetStartInfo(SteamStartInfo info) {
    StartInfo() = std::move(info);
}

void SteamApiHost::SetClientFactory(ClientFactory factory) {
    Factory() = std::move(factory);
}

void SteamApiHost::Awake() {
    // A second host removes its own object and leaves the first untouched; OnDestroy ignores it
    // because it never became the current instance.
    if (currentInstance_ && currentInstance_ != this) {
        GetWorld().Destroy(Object());
        return;
    }
    currentInstance_ = this;
    // The flag outlives the host, so a new host after a shutdown doesn't start the client again. A
    // failed start doesn't set it, so a later host may try again.
    if (everInitialized_) {
        eng::Log::Error("SteamApiHost: the store client may be started only once per process");
        return;
    }
    client_ = Factory() ? Factory()() : CreateSteamClient(StartInfo());
    steamStarted_ = client_ && client_->Init();
    if (steamStarted_) {
        everInitialized_ = true;
        eng::Log::Info("SteamApiHost: store client started");
    } else {
        startFailed_ = true;
        client_.reset();
        eng::Log::Error("SteamApiHost: the store client did not start");
    }
}

void SteamApiHost::OnEnable() {
    if (!currentInstance_) currentInstance_ = this;
    // Needs the client that Awake started; the flag keeps repeated enabling from installing the
    // hook twice.
    if (steamStarted_ && !hookInstalled_) {
        client_->SetWarningHook(&SteamApiHost::OnWarningMessage);
        hookInstalled_ = true;
    }
}

void SteamApiHost::Update() {
    if (steamStarted_) client_->RunCallbacks();
}

void SteamApiHost::OnDestroy() {
    if (currentInstance_ != this) return;
    // Cleared before the shutdown, so Client() already returns null while the client is closing.
    currentInstance_ = nullptr;
    if (steamStarted_) {
        client_->Shutdown();
        steamStarted_ = false;
    }
}

void SteamApiHost::OnWarningMessage(int severity, const std::string& text) {
    eng::Log::Warning("store client ({}): {}", severity, text);
}

// Clears only the static flags and the pointer; it doesn't shut down a running client.
void SteamApiHost::ResetStatics() {
    everInitialized_ = false;
    startFailed_ = false;
    currentInstance_ = nullptr;
}

SteamApiHost& SteamApiHost::Instance(eng::World& world) {
    if (currentInstance_) return *currentInstance_;
    return world.CreateObject(kHostObjectName).AddComponent<SteamApiHost>();
}

std::string SteamApiHost::PersonaName() {
    return Initialized() ? Client()->GetPersonaName() : std::string();
}

uint32_t SteamApiHost::AccountId() {
    // The mask keeps the low half of the 64-bit id: 0x0110000100000005 gives 5.
    return Initialized() ? static_cast<uint32_t>(Client()->GetSteamId() & 0xFFFFFFFFu) : 0;
}

std::string SteamApiHost::GameLanguage() {
    return Initialized() ? Client()->GetCurrentGameLanguage() : std::string();
}

bool SteamApiHost::IsRunningOnHandheld() {
    return Initialized() && Client()->IsRunningOnHandheld();
}

JIFFY_COMPONENT(SteamApiHost)

}  // namespace jiffy
