#pragma once
// Steps every enabled animator once a frame, after routines and before LateUpdate, and holds the
// library that their controllers are loaded from. The host creates one per world, after the world,
// so that it goes first at shutdown.
#include <vector>

#include "engine/animation/AnimationLibrary.h"
#include "engine/scene/WorldSystem.h"

namespace eng {

class Animator;
class World;

class AnimationSystem : public WorldSystem {
public:
    explicit AnimationSystem(World& world);
    ~AnimationSystem() override;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    AnimationLibrary& Library() { return library_; }
    void Animate(float dt, float unscaledDt) override;

private:
    friend class Animator;
    void Add(Animator& a);
    void Remove(Animator& a);

    World& world_;
    AnimationLibrary library_;
    std::vector<Animator*> animators_;  // null slots while stepping, dropped afterwards
    bool stepping_ = false;
};

}  // namespace eng
