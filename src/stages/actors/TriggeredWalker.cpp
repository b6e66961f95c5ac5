/*
 * Walks a figure out from its home for a set time and back again, over and over, and stops it
 * while a block is in its sensor's zone. Update first enters requested states, where Enter does
 * the one-time sounds and fades, and then Step runs the current state and requests the next.
 * Returning remembers which leg is under way, so that a stopped walk resumes in the right
 * direction. Pausing the game holds all of it.
 */
#include "stages/actors/TriggeredWalker.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "core/app/GameManager.h"
#include "core/app/GameObjectUtil.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "stages/actors/BlockStageNames.h"
#include "stages/actors/NameContactFlag.h"

namespace jiffy {

JIFFY_COMPONENT(TriggeredWalker)

void TriggeredWalker::Awake() {
    AnimatedActor::Awake();
    // Home is the world pose at this moment; moving the object afterwards does not move its beat.
    HomePosition = GetTransform().Position();
    HomeForward = GetTransform().Forward();
    States.Request(TriggeredWalkerState::Wait);
}

bool TriggeredWalker::SensorClear() const {
    const NameContactFlag* s = Sensor.Get();
    // Without a sensor the figure is never blocked.
    return !s || s->IsClear();
}

void TriggeredWalker::DestroyChildrenNamed(const std::string& name) {
    GameObjectUtil::DestroyByName(GameObjectUtil::CollectChildren(&Object()), name);
}

void TriggeredWalker::Enter(TriggeredWalkerState s) {
    switch (s) {
        // Waiting shares the walk animation because, while the stage is still being played, its
        // first Step already requests the next state.
        case TriggeredWalkerState::Wait:
        case TriggeredWalkerState::WalkOut:
        case TriggeredWalkerState::WalkBack:
            CrossFade(kWalkState, kFadeSeconds);
            break;
        case TriggeredWalkerState::Blocked:
            GameManager::PlaySfx(kBlockedSound);
            CrossFade(kBlockedState, kFadeSeconds);
            break;
        case TriggeredWalkerState::Recover:
            RecoverTimer = 1;
            GameManager::PlaySfx(kRecoverSound);
            CrossFade(kRecoverState, kFadeSeconds);
            break;
        case TriggeredWalkerState::None:
            break;
    }
}

void TriggeredWalker::Update() {
    if (GameManager::IsPaused()) return;
    while (States.TryAdvance()) Enter(States.Current());
    Step(GetWorld().GetTime().deltaTime);
}

void TriggeredWalker::Step(float dt) {
    const bool clear = SensorClear();
    switch (States.Current()) {
        case TriggeredWalkerState::Wait: {
            const GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
            // Tested only while waiting, so a figure caught on its beat when the stage ends still
            // walks home first. It then stays in this state, and the idling flag keeps the fade
            // from being started again every frame.
            if (gm && (gm->StageCleared || gm->StageFailed)) {
                if (!idling_) CrossFade(kIdleState, kFadeSeconds);
                idling_ = true;
                return;
            }
            if (!clear) {
                States.Request(TriggeredWalkerState::Blocked);
            } else if (!Returning) {
                // Filled here and not on entering the walk out, so that a walk blocked with 1.2
                // seconds left goes on for 1.2 seconds and not for the whole time.
                WalkTimer = WalkTime;
                States.Request(TriggeredWalkerState::WalkOut);
            } else {
                States.Request(TriggeredWalkerState::WalkBack);
            }
            break;
        }
        case TriggeredWalkerState::WalkOut:
            if (!clear) {
                States.Request(TriggeredWalkerState::Blocked);
                break;
            }
            WalkTimer -= dt;
            if (WalkTimer < 0) {
                // Set before the way back begins, so that a block met on that leg sends the figure
                // on towards home afterwards, not outwards.
                Returning = true;
                States.Request(TriggeredWalkerState::WalkBack);
                break;
            }
            UpdateMotion(dt);
            Move(dt);
            break;
        case TriggeredWalkerState::WalkBack:
            if (!clear) {
                States.Request(TriggeredWalkerState::Blocked);
                break;
            }
            if (glm::distance(GetTransform().Position(), HomePosition) <= kHomeReach) {
                // Home exactly: a walk that set out short of home would end as far beyond its beat.
                GetTransform().SetPosition(HomePosition);
                Returning = false;
                States.Request(TriggeredWalkerState::Wait);
                break;
            }
            UpdateMotion(dt);
            Move(dt);
            break;
        case TriggeredWalkerState::Blocked:
            // The sensor is not asked here: the blocked animation plays to its end even if the
            // block leaves at once.
            if (IsAnimationFinished()) States.Request(TriggeredWalkerState::Recover);
            break;
        case TriggeredWalkerState::Recover:
            // The zone must stay clear for a whole second without a break: with 0.3 seconds left,
            // a block puts the timer back to 1.
            RecoverTimer = clear ? std::max(0.0f, RecoverTimer - dt) : 1.0f;
            if (clear && RecoverTimer <= 0) {
                // These children are removed only when the walk is about to resume, not as soon as
                // the zone clears.
                DestroyChildrenNamed(std::string(block_names::kAlarm));
                States.Request(Returning ? TriggeredWalkerState::WalkBack : TriggeredWalkerState::WalkOut);
            }
            break;
        case TriggeredWalkerState::None:
            break;
    }
}

// Sets the direction and speed that Move then uses, so it has to run first in the same Step, and
// turns the visible figure along the way.
void TriggeredWalker::UpdateMotion(float dt) {
    const TriggeredWalkerState s = States.Current();
    if (s == TriggeredWalkerState::WalkOut) {
        Direction = HomeForward;
        Speed = MoveSpeed;
    } else if (s == TriggeredWalkerState::WalkBack) {
        const glm::vec3 to = HomePosition - GetTransform().Position();
        // Almost on top of home there is no direction to normalize, and dividing by a length near
        // 0 would spoil the position, so the home heading stands in.
        Direction = glm::length(to) > 1e-6f ? glm::normalize(to) : HomeForward;
        Speed = MoveSpeed;
    } else {
        Speed = 0;
        Direction = GetTransform().Forward();
    }
    if (s == TriggeredWalkerState::WalkOut || s == TriggeredWalkerState::WalkBack) {
        eng::GameObject* animated = GetAnimatedObject();
        // The animated child is turned if there is one, and the root keeps its own rotation; the
        // path is unaffected, since Move follows Direction and not the facing.
        eng::Transform& t = animated ? animated->GetTransform() : GetTransform();
        // Height is dropped so that the figure stays upright on a slope; a purely vertical
        // direction leaves no heading and skips the turn.
        const glm::vec3 flat(Direction.x, 0, Direction.z);
        if (glm::length(flat) > 1e-6f) {
            const glm::quat look = glm::quatLookAtLH(glm::normalize(flat), glm::vec3(0, 1, 0));
            // Each frame covers a share of the remaining angle, which eases the turn; the cap at 1
            // stops a long frame from swinging past the heading.
            t.SetRotation(glm::slerp(t.Rotation(), look, std::min(1.0f, kTurnRate * dt)));
        }
    }
    if (!SensorClear()) {
        Speed = 0;
        Direction = GetTransform().Forward();
    }
}

void TriggeredWalker::Move(float dt) {
    GetTransform().SetPosition(GetTransform().Position() + Direction * Speed * dt);
}

}  // namespace jiffy
