#pragma once
// State behaviours that fire an effect or a sound when their animator state reaches a set frame
// (counted at 60 frames a second over the state's normalized time, so loops count on): once per
// entry into the state, however often it loops. Two of the effect kinds fire only in one stage
// kind, since the animators that carry them are shared with stages of other kinds.
//
//   "behaviours": [{"type": "AnimStateFrameSound", "frameNumber": 12, "soundName": "walkers.fall"}]
#include <string>

#include "engine/animation/StateBehaviour.h"

namespace eng {
class Animator;
}

namespace jiffy {

// The arming and the frame test that every frame event shares.
class AnimStateFrameEvent : public eng::StateBehaviour {
public:
    static constexpr float kFramesPerSecond = 60;

    bool fired = false;
    int frameNumber = 0;

    // The fields of a behaviour class T derived from this one (templates, so that a class derived
    // from a concrete behaviour declares the same fields).
    template <typename T>
    static void EventFields(eng::BehaviourFieldList<T>& f) {
        f("frameNumber", static_cast<int T::*>(&AnimStateFrameEvent::frameNumber));
    }

    void OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(eng::Animator& animator, const eng::AnimatorStateInfo& state, int layer) override;

protected:
    // Whether the event may fire now at all (the stage-kind filters).
    virtual bool Allowed() const { return true; }
    virtual void Fire(eng::Animator& animator) = 0;
};

// Spawns an effect: at the animator object's place under the effect root, or under the object.
class AnimStateFrameEffect : public AnimStateFrameEvent {
public:
    std::string effectName;
    bool atPosition = false;
    template <typename T>
    static void Fields(eng::BehaviourFieldList<T>& f) {
        EventFields(f);
        f("effectName", static_cast<std::string T::*>(&AnimStateFrameEffect::effectName));
        f("atPosition", static_cast<bool T::*>(&AnimStateFrameEffect::atPosition));
    }

protected:
    void Fire(eng::Animator& animator) override;
};

// The same, only in walker stages; under the object it may divide the parent's scale out.
class AnimStateFrameEffectKind1 : public AnimStateFrameEvent {
public:
    static constexpr int kStageKind = 1;
    std::string effectName;
    bool atPosition = false;
    bool compensateScale = false;
    template <typename T>
    static void Fields(eng::BehaviourFieldList<T>& f) {
        EventFields(f);
        f("effectName", static_cast<std::string T::*>(&AnimStateFrameEffectKind1::effectName));
        f("atPosition", static_cast<bool T::*>(&AnimStateFrameEffectKind1::atPosition));
        f("compensateScale", static_cast<bool T::*>(&AnimStateFrameEffectKind1::compensateScale));
    }

protected:
    bool Allowed() const override;
    void Fire(eng::Animator& animator) override;
};

// The same as the plain effect, only in board stages.
class AnimStateFrameEffectKind2 : public AnimStateFrameEffect {
public:
    static constexpr int kStageKind = 2;

protected:
    bool Allowed() const override;
};

class AnimStateFrameSound : public AnimStateFrameEvent {
public:
    std::string soundName;
    template <typename T>
    static void Fields(eng::BehaviourFieldList<T>& f) {
        EventFields(f);
        f("soundName", static_cast<std::string T::*>(&AnimStateFrameSound::soundName));
    }

protected:
    void Fire(eng::Animator& animator) override;
};

class AnimStateFrameSoundStop : public AnimStateFrameEvent {
public:
    std::string soundName;
    template <typename T>
    static void Fields(eng::BehaviourFieldList<T>& f) {
        EventFields(f);
        f("soundName", static_cast<std::string T::*>(&AnimStateFrameSoundStop::soundName));
    }

protected:
    void Fire(eng::Animator& animator) override;
};

}  // namespace jiffy
