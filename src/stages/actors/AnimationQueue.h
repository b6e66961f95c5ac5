#pragma once
// Drives an object's animator through queued requests, four layers side by side: callers never play
// animator states themselves. A request can hold its layer, so that the next cross-fade waits until
// the held animation has played through once; a cross-fade to the state already playing is dropped
// unless it forces a restart. The queue also switches the animator off while the game is paused, the
// object hidden or the queue frozen, and shows, hides or turns to shadow-only the object's renderers.
#include <array>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"
#include "stages/actors/AnimationRequest.h"
#include "stages/actors/RendererGroupToggle.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

namespace jiffy {

struct AnimationLayerQueue {
    std::deque<AnimationRequest> pending;
    std::optional<AnimationRequest> current;
    bool waiting = false;
};

class AnimationQueue : public eng::Component {
public:
    static constexpr int kLayerCount = 4;
    // The animator parameter that states playing backwards take their speed from.
    static constexpr const char* kSpeedParameter = "SpeedScale";

    bool freeze = false;
    bool ignorePause = false;
    bool visibleRequested = true;
    bool shadowOnlyRequested = false;

    static void Fields(eng::FieldList<AnimationQueue>& f);

    void Enqueue(std::string_view stateName, int layer, bool crossFade, float fadeSeconds, float timeOffset,
                 bool forceRestart, bool hold);
    bool IsLayerFinished(int layer) const;
    float GetLayerProgress(int layer) const;
    float GetStateProgress(int layer) const;
    int GetPendingCount(int layer) const;
    const AnimationRequest* GetCurrentRequest(int layer) const;
    void SetSpeed(float speed);
    void SetRenderersVisible(bool visible);

    eng::GameObject* TargetObject() const { return target_.Get(); }
    eng::Animator* GetAnimator() const { return animator_.Get(); }
    bool AnimatorEnabled() const { return animatorEnabled_; }
    bool VisibleApplied() const { return visibleApplied_; }

    void Update() override;
    void Tick();

private:
    bool Paused() const;
    void ProcessLayer(int layer);
    void ApplySpeed(float speed);
    void ApplyShadowMode();

    bool initialised_ = false;
    eng::Handle<eng::GameObject> target_;
    bool animatorEnabled_ = false;
    eng::Handle<eng::Animator> animator_;
    bool animatorSeenEnabled_ = false;
    RendererGroupToggle renderers_;
    bool visibleApplied_ = true;
    bool shadowOnlyApplied_ = false;
    std::array<AnimationLayerQueue, kLayerCount> layers_;
};

}  // namespace jiffy
