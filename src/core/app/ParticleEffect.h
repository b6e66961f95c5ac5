#pragma once
// The root of a spawned effect: holds its particle systems, can restart or stop them, and, once told
// to, removes the effect after its particles have died and its linger time has run out. Paused games
// freeze the countdown; each system's ParticlePauseSync freezes its particles.
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace jiffy {

class ParticleEffect : public eng::Component {
public:
    float lingerSeconds = 0;
    bool keepScalingMode = false;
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
    void StopEmissionAt(int index);
    void SetSystemActive(int index, bool active);
    bool IsAlive() const;
    int SystemCount() const { return static_cast<int>(systems_.size()); }

private:
    std::vector<eng::Handle<eng::ParticleSystem>> systems_;
    bool autoDestroy_ = false;
    bool playLive_ = true;
};

// Pauses its object's particle system while the game is paused and resumes it where it was.
class ParticlePauseSync : public eng::Component {
public:
    void Update() override;
};

}  // namespace jiffy
