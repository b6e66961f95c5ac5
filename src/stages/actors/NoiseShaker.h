#pragma once
// Shakes a target object for as long as its timer runs (a bumped block), with a noise wobble about
// two axes, and puts it back exactly unrotated when the time is up.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace eng {
class GameObject;
}

namespace jiffy {

class NoiseShaker : public eng::Component {
public:
    static constexpr float kDegrees = 40.0f;  // the wobble's whole swing
    static constexpr float kRate = 10.0f;     // noise samples a second

    float Timer = 0;
    eng::Handle<eng::GameObject> Target;

    static void Fields(eng::FieldList<NoiseShaker>& f) {
        f("timer", &NoiseShaker::Timer)("target", &NoiseShaker::Target);
    }

    void Update() override;
};

}  // namespace jiffy
