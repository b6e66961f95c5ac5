#pragma once
// The root of a spawned effect: holds its particle systems, can restart, stop, clear or step them
// (all, one by index, or those of one object name), and, once told to, removes the effect after its
// particles have died and its linger time has run out. Paused games freeze the countdown; each
// system's ParticlePauseSync freezes its particles.
#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace jiffy {

class ParticleEffect : public eng::Component {
public:
    float lingerSeconds = 0;
    bool keepScalingMode = false;  // else every system scales with the whole hierarchy
    static void Fields(eng::FieldList<ParticleEffect>& f);

    void Awake() override;
    void Update() override;

    void EnableAutoDestroy() { autoDestroy_ = true; }
    // Counts down from now, whether particles live or not.
    void EnableTimedDestroy() {
        autoDestroy_ = true;
        playLive_ = false;
    }
    void StopLoopingAndDestroy();
    void Play();
    void SetLooping(bool looping);
    void StopEmission();
    void StopEmissionAt(int index);
    // Resets the active systems to their start; the next update plays them (nothing once the
    // effect counts down on time alone).
    void Restart();
    void Simulate(float seconds, bool restart);
    // Clears the particles of the systems on objects of that name, or, inverted, of all the others.
    void ClearByName(const std::string& name, bool invert);
    void SetLifetimeByName(const std::string& name, float seconds);
    void SetSystemActive(int index, bool active);
    bool IsAlive() const;
    // Whether a system on an object of one of those names is alive.
    bool IsAliveByName(const std::vector<std::string>& names) const;
    int SystemCount() const { return static_cast<int>(systems_.size()); }

private:
    template <typename F>
    void ForEachSystem(F&& f) {
        for (auto& s : systems_)
            if (eng::ParticleSystem* p = s.Get()) f(*p);
    }

    std::vector<eng::Handle<eng::ParticleSystem>> systems_;
    bool autoDestroy_ = false;
    bool playLive_ = true;
    int pendingPlayFrames_ = 0;
};

// Pauses its object's particle system while the game is paused and resumes it where it was.
class ParticlePauseSync : public eng::Component {
public:
    eng::Handle<eng::ParticleSystem> system;

    void Awake() override;
    void Update() override;
};

}  // namespace jiffy
