#pragma once
// One of the player's means in the walker stage: a selectable trap door, lever or gate. Triggered,
// it succeeds when its success probe sees nothing in the way (and is then done for good) or fails
// and is ready again once its fail animation has run. A confirm or click during a result animation
// does nothing.
#include <string>

#include <glm/glm.hpp>

#include "core/generic/StateMachine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace eng {
class Animator;
class Collider2D;
class GameObject;
}  // namespace eng

namespace jiffy {

class ContactFlagProbe;
class MenuButtonTarget;

enum class TallyTargetState : int32_t { Ready = 0, Success = 1, Fail = 2, Done = 3, Unused = 4 };

class TallyTarget : public eng::Component {
public:
    eng::Handle<ContactFlagProbe> SuccessProbe;
    eng::Handle<MenuButtonTarget> Button;
    eng::Handle<eng::Animator> AnimatorA;
    std::string AnimStateA;
    eng::Handle<eng::GameObject> EffectParent;
    eng::Handle<eng::GameObject> Follower;
    eng::Handle<eng::GameObject> Anchor;
    eng::Handle<eng::Animator> AnimatorB;
    std::string AnimStateB;
    eng::Handle<eng::Collider2D> OwnCollider;
    glm::vec3 StartPosition{0};
    bool ActivateRequested = false;
    StateMachine<TallyTargetState> States;
    int Counted = 0;
    float SpareValue = 0;

    static void Fields(eng::FieldList<TallyTarget>& f);
    void Start() override;
    void Update() override;

    void Activate();
    bool IsDone() const;
    void EnterStates();
    void UpdateState();
    void UpdateFollower();
    void PlayAnimA(std::string_view state);
    void PlayAnimB(std::string_view state);
    bool IsAnimAFinished() const;
    bool IsAnimBFinished() const;
    // The point the selection measures from and the marker stands over.
    glm::vec3 AnchorPosition() const;
};

}  // namespace jiffy
