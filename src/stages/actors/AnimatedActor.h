#pragma once
// Base of every animated actor: finds the animation queue and the material switcher of its object
// and offers play, cross-fade, finished and progress tests, on layer 0 unless a layer is given. An
// actor without a queue counts as finished, with progress 0.
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace eng {
class GameObject;
}

namespace jiffy {

class AnimationQueue;
class MaterialInstanceSwitcher;
struct AnimationRequest;

class AnimatedActor : public eng::Component {
public:
    void Awake() override;

    AnimationQueue* GetAnimationQueue();
    MaterialInstanceSwitcher* GetMaterialSwitcher();

    void Play(std::string_view state);
    void CrossFade(std::string_view state, float seconds);
    bool IsAnimationFinished(int layer = 0);
    float GetAnimationProgress(int layer = 0);
    float GetStateProgress(int layer = 0);
    const AnimationRequest* GetCurrentRequest();
    void SetAnimationSpeed(float speed);
    eng::GameObject* GetAnimatedObject();

private:
    eng::Handle<AnimationQueue> queue_;
    eng::Handle<MaterialInstanceSwitcher> switcher_;
};

}  // namespace jiffy
