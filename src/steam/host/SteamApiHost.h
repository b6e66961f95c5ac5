#pragma once
// Owns the store client's lifetime: starts it once per process, pumps its answers every frame,
// routes its warnings to the log and shuts it down when destroyed. Everything else asks Initialized()
// before it uses the client. A start that fails is logged and reported by StartFailed(), so that the
// game can end with an error instead of waiting for ever.
// (Derives from eng::Component until the game's singleton base is in place.)
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "steam/client/SteamClient.h"

namespace eng {
class World;
}

namespace jiffy {

class SteamApiHost : public eng::Component {
public:
    static constexpr int kExecutionOrder = -900;
    using ClientFactory = std::function<std::unique_ptr<SteamClient>()>;

    // What the host program knows of the account and data folder; read before the first start.
    static void SetStartInfo(SteamStartInfo info);
    // Tests put their own client in place; an empty factory restores the game's own.
    static void SetClientFactory(ClientFactory factory);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    static void OnWarningMessage(int severity, const std::string& text);
    static void ResetStatics();
    // The live host, or one made on a new object of `world` (which starts the client at once).
    static SteamApiHost& Instance(eng::World& world);
    static SteamApiHost* Current() { return currentInstance_; }
    // The live host started the client. Creates nothing.
    static bool Initialized() { return currentInstance_ && currentInstance_->steamStarted_; }
    // A host tried to start the client in this process and failed.
    static bool StartFailed() { return startFailed_; }
    static bool EverInitialized() { return everInitialized_; }

    // The started client, or nothing.
    static SteamClient* Client() { return Initialized() ? currentInstance_->client_.get() : nullptr; }
    static std::string PersonaName();
    // The low 32 bits of the user's id; 0 without a started client.
    static uint32_t AccountId();
    static std::string GameLanguage();
    static bool IsRunningOnHandheld();

    bool SteamStarted() const { return steamStarted_; }

private:
    static inline SteamApiHost* currentInstance_ = nullptr;
    static inline bool everInitialized_ = false;
    static inline bool startFailed_ = false;

    std::unique_ptr<SteamClient> client_;
    bool steamStarted_ = false;
    bool hookInstalled_ = false;
};

}  // namespace jiffy
