#pragma once
// The reveal of one stage on its slot: the reveal mark appears with the first sound and plays its
// animator's reveal state (it swells in, settles and fades out), a burst follows
// with the second 0.2 s later, the slot turns from locked to open 0.4 s after that, and 0.4 s later the
// mark is removed and so is the presenter (about a second in all).
#include "core/generic/StateMachine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace eng {
class GameObject;
}

namespace jiffy {

class AnimationQueue;

enum class RevealPresenterState : int32_t { Appear = 0, Burst = 1, Settle = 2, Remove = 3 };

class RevealPresenter : public eng::Component {
public:
    static constexpr const char* kObjectName = "StageRevealPresenter";
    static constexpr const char* kRevealState = "Reveal";
    static constexpr float kAppearSeconds = 0.2f, kBurstSeconds = 0.4f, kSettleSeconds = 0.4f;

    int stage = 0;  // 1-based; the slot shown is stage - 1

    static void Fields(eng::FieldList<RevealPresenter>& f) { f("stage", &RevealPresenter::stage); }
    void Start() override { machine_.Request(RevealPresenterState::Appear); }
    void Update() override;
    void OnDestroy() override;
    RevealPresenterState State() const { return machine_.Current(); }
    AnimationQueue* RevealAnimation() const { return revealAnimation_.Get(); }

private:
    void Enter();
    void Step(float dt);
    void DestroyRevealAnimation();

    StateMachine<RevealPresenterState> machine_;
    float timer_ = 0;
    eng::Handle<AnimationQueue> revealAnimation_;
    eng::Handle<eng::GameObject> burst_;
};

}  // namespace jiffy
