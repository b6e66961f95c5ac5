#pragma once
// The reveal of one stage on its slot: the reveal mark appears with the first sound, a burst follows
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

enum class RevealPresenterState : int32_t { Appear = 0, Burst = 1, Settle = 2, Remove = 3 };

class RevealPresenter : public eng::Component {
public:
    static constexpr const char* kObjectName = "StageRevealPresenter";
    static constexpr float kAppearSeconds = 0.2f, kBurstSeconds = 0.4f, kSettleSeconds = 0.4f;

    int stage = 0;  // 1-based; the slot shown is stage - 1

    static void Fields(eng::FieldList<RevealPresenter>& f) { f("stage", &RevealPresenter::stage); }
    void Start() override { machine_.Request(RevealPresenterState::Appear); }
    void Update() override;
    void OnDestroy() override;
    RevealPresenterState State() const { return machine_.Current(); }

private:
    void Enter();
    void Step(float dt);

    StateMachine<RevealPresenterState> machine_;
    float timer_ = 0;
    eng::Handle<eng::GameObject> mark_, burst_;
};

}  // namespace jiffy
