/*
 * Drives one block through a state machine: at rest, grabbed, pushed, nudged, steered into a lane
 * zone and riding it. Each frame Update first lets pending states begin, which runs Enter and sets
 * the body's constraints, and then Tick reads input and timers and requests the next state.
 * PhysicsStep runs on the physics clock and turns the current state into a velocity. Collisions
 * and triggers request states as well and leave the change itself to Update. Selection and grab
 * are shared with the stage builder through the marker and the builder's SelectionLocked.
 */
#include "stages/blocks/PushableBlock.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "core/app/GameManager.h"
#include "core/app/GameObjectUtil.h"
#include "core/data/GameDatabase.h"
#include "core/input/InputAction.h"
#include "core/input/PointerInputPair.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "stages/actors/BlockStageNames.h"
#include "stages/actors/ContactCooldown.h"
#include "stages/actors/IndexedObjectToggle.h"
#include "stages/actors/NoiseShaker.h"
#include "stages/actors/StageEffects.h"
#include "stages/blocks/BlockRoom.h"
#include "stages/blocks/BlockSwitchStageBuilder.h"
#include "stages/blocks/ZoneTarget.h"
#include "ui/framework/MenuButtonTarget.h"

namespace jiffy {

JIFFY_COMPONENT(PushableBlock)

namespace {

using S = PushableBlockState;
namespace names = block_names;

// Relies on the four moving states standing side by side in the enum, from PushForward to
// NudgeBackward.
bool IsMoving(S s) {
    return s >= S::PushForward && s <= S::NudgeBackward;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The pressed direction of this frame: arrows, stick or a swipe of either pointer; -1 for none.
int PressedDirection(const PlayerInputState& in) {
    auto swiped = [](PointerGesture g) {
        PointerInputPair* pair = PointerInputPair::Exists() ? PointerInputPair::Instance() : nullptr;
        if (!pair) return false;
        const PointerGestureTracker* a = pair->MouseTracker();
        const PointerGestureTracker* b = pair->PointerTracker();
        return (a && a->ReleaseGesture() == g) || (b && b->ReleaseGesture() == g);
    };
    auto pressed = [&](InputAction a, InputAction b) { return in.IsPressed(a) || in.IsPressed(b); };
    if (pressed(InputAction::Up, InputAction::LeftStickUp) || swiped(PointerGesture::SwipeUp))
        return PushableBlock::kUp;
    if (pressed(InputAction::Down, InputAction::LeftStickDown) || swiped(PointerGesture::SwipeDown))
        return PushableBlock::kDown;
    if (pressed(InputAction::Left, InputAction::LeftStickLeft) || swiped(PointerGesture::SwipeLeft))
        return PushableBlock::kLeft;
    if (pressed(InputAction::Right, InputAction::LeftStickRight) || swiped(PointerGesture::SwipeRight))
        return PushableBlock::kRight;
    return -1;
}

}  // namespace

void PushableBlock::Fields(eng::FieldList<PushableBlock>& f) {
    f("frontSensor", &PushableBlock::FrontSensor)("backSensor", &PushableBlock::BackSensor)(
        "effectHolder", &PushableBlock::EffectHolder)("marker", &PushableBlock::Marker);
}

BlockSwitchStageBuilder* PushableBlock::Builder() const {
    GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    return gm ? gm->BlockSwitchBuilder.Get() : nullptr;
}

void PushableBlock::Awake() {
    AnimatedActor::Awake();
    Body = Object().GetComponent<eng::Rigidbody>();
    Shape = Object().GetComponent<eng::Collider>();
    if (eng::Collider* c = Shape.Get()) {
        // The block's speed is set outright in every physics step, so friction and bounce must not
        // add to it. Minimum lets these zeros win whatever the other surface's material says.
        c->material.dynamicFriction = 0;
        c->material.staticFriction = 0;
        c->material.bounciness = 0;
        c->material.frictionCombine = eng::MaterialCombine::Minimum;
        c->material.bounceCombine = eng::MaterialCombine::Minimum;
    }
    if (eng::GameObject* m = Marker.Get()) Arrows = m->GetComponent<IndexedObjectToggle>();
    if (IndexedObjectToggle* a = Arrows.Get()) a->SetAll(false);
    Button = Object().GetComponent<MenuButtonTarget>();
    if (MenuButtonTarget* b = Button.Get()) {
        b->inputEnabled = true;
        b->shown = true;
    }
    States.Request(S::Idle);
}

void PushableBlock::OnEnable() {
    // The callback holds this, so OnDisable has to detach it before the block can go.
    step_.Attach(GetWorld(), [this](float dt) { PhysicsStep(dt); });
}

void PushableBlock::OnDisable() {
    step_.Detach();
}

// The marker is more than a picture: TickIdle, TickGrabbed and Enter read it back through
// MarkerActive to learn whether this block is the selected one.
void PushableBlock::SetActiveMarker(bool active) {
    if (eng::GameObject* m = Marker.Get()) m->SetActive(active);
}

bool PushableBlock::MarkerActive() const {
    const eng::GameObject* m = Marker.Get();
    return m && m->ActiveSelf();
}

int PushableBlock::FacingOfYaw(float y) {
    // Wraps any yaw into 0 to 360, then the 45 degree shift centres each quarter on its direction:
    // -90 becomes 270, plus 45 is 315, over 90 gives 3, kLeft; 350 becomes 395, wraps to 35 and
    // gives kUp. Rounding can leave exactly 360, which the remainder also turns into kUp.
    y -= std::floor(y / 360.0f) * 360.0f;
    y = std::clamp(y, 0.0f, 360.0f);
    static constexpr int kMap[4] = {kUp, kRight, kDown, kLeft};
    return kMap[(static_cast<int>(y + 45.0f) % 360) / 90];
}

int PushableBlock::GetFacing() const {
    return FacingOfYaw(GetTransform().LocalEuler().y);
}

int PushableBlock::GetPushDirection(bool forward) const {
    const int f = GetFacing();
    if (forward) return f;
    static constexpr int kOpposite[4] = {kDown, kUp, kRight, kLeft};
    return kOpposite[f];
}

// Uses the numbering of GetPushDirection, because GetNearestBlockDistance compares the two. Any
// name not tested here gives 0.
int PushableBlock::GetZoneCode() const {
    if (ZoneName == names::kZoneRight) return 3;
    if (ZoneName == names::kZoneBottom) return 1;
    if (ZoneName == names::kZoneLeft) return 2;
    return 0;
}

int PushableBlock::GetPushRule() const {
    const GameDatabase* db = GameManager::GetGameDatabase();
    const GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    const BlockStageRecord* r = db && gm ? db->blockRecords.Get(gm->StageIndex + 1) : nullptr;
    return r ? r->variant : 0;
}

float PushableBlock::GetPushSpeed() const {
    const GameDatabase* db = GameManager::GetGameDatabase();
    return db ? db->blockSettings.pushSpeedA : 4.0f;
}
float PushableBlock::GetNudgeSpeed() const {
    const GameDatabase* db = GameManager::GetGameDatabase();
    return db ? db->blockSettings.pushSpeedB : 1.5f;
}
float PushableBlock::GetNudgeTime() const {
    const GameDatabase* db = GameManager::GetGameDatabase();
    return db ? db->blockSettings.pushDelayB : 0.25f;
}

void PushableBlock::ApplyConstraints() {
    eng::Rigidbody* body = Body.Get();
    eng::Collider* shape = Shape.Get();
    const S s = States.Current();
    if (!body || s == S::None || s == S::Grabbed) return;
    namespace fz = eng::freeze;
    // At rest the block is frozen whole, so another block cannot shove it.
    unsigned flags = fz::kAll;
    bool trigger = false;
    if (IsMoving(s)) {
        const float yaw = GetTransform().LocalEuler().y;
        // Only the axis it faces along stays free, so a hit cannot push it sideways out of its row
        // or column or turn it.
        flags = FacingOfYaw(yaw) >= 2 ? fz::kPositionY | fz::kPositionZ | fz::kRotation
                                      : fz::kPositionX | fz::kPositionY | fz::kRotation;
    } else if (s == S::SteerToZone) {
        flags = fz::kPositionY | fz::kRotation;
        // From here on the block is a trigger: solid things no longer stop it, and its front
        // sensor is what keeps the distance in the lane.
        trigger = true;
    } else if (s == S::RideZone) {
        flags = fz::kPositionY;
        trigger = true;
    } else if (s == S::StillA || s == S::StillB) {
        trigger = true;
    }
    body->constraints = flags;
    if (shape) shape->isTrigger = trigger;
}

void PushableBlock::ApplyAxisLock() {
    if (eng::Rigidbody* body = Body.Get()) {
        namespace fz = eng::freeze;
        body->constraints = GetFacing() >= 2 ? fz::kPositionY | fz::kPositionZ | fz::kRotation
                                             : fz::kPositionX | fz::kPositionY | fz::kRotation;
    }
}

void PushableBlock::Update() {
    if (GameManager::IsPaused()) return;
    // States go first, so that Tick already works in the state just entered and the constraints
    // suit it before the next physics step.
    ProcessStates();
    Tick(GetWorld().GetTime().deltaTime);
}

void PushableBlock::ProcessStates() {
    while (States.TryAdvance()) Enter(States.Current());
    ApplyConstraints();
}

void PushableBlock::Enter(S s) {
    BlockSwitchStageBuilder* builder = Builder();
    IndexedObjectToggle* arrows = Arrows.Get();
    switch (s) {
        case S::Idle:
            // A push ends where the block touched, which can be slightly off the grid; from x =
            // 4.4 it goes to 4.5, the middle of column 3.
            if (IsMoving(States.Previous())) SnapToCell();
            if (MenuButtonTarget* b = Button.Get()) b->inputEnabled = true;
            // The marker is asked first because another block may be grabbed by the time a pushed
            // one comes to rest, and that block's lock must stay.
            if (MarkerActive()) {
                if (arrows) arrows->SetAll(false);
                if (builder) builder->SelectionLocked = false;
            }
            break;
        case S::Grabbed: {
            if (!arrows) break;
            arrows->SetAll(false);
            const int facing = GetFacing();
            const bool first = facing < 2;
            // Both arrows of the axis it can slide along go on, 0 and 1 along z or 2 and 3 along
            // x, before a rule takes one away. Facing 3 under rule 1 drops arrow 2 and keeps 3.
            arrows->SetOne(first ? 0 : 2, true);
            arrows->SetOne(first ? 1 : 3, true);
            // The arrow a rule forbids: rule 1 hides the way back, rule 2 the way ahead.
            static constexpr int kBack[4] = {1, 0, 3, 2};
            static constexpr int kAhead[4] = {0, 1, 2, 3};
            const int rule = GetPushRule();
            if (rule == 1) arrows->SetOne(kBack[facing], false);
            if (rule == 2) arrows->SetOne(kAhead[facing], false);
            break;
        }
        case S::PushForward:
        case S::PushBackward:
        case S::NudgeForward:
        case S::NudgeBackward:
            YieldTime = 0;
            StateTimer = kPushStateSeconds;
            if (s == S::NudgeForward || s == S::NudgeBackward) {
                HitAtStart = false;
                StateTimer = GetNudgeTime();
            }
            // StuckTime can keep its value while a block rests, so without this a new push could
            // count as stuck from its first step.
            Stuck = false;
            StuckTime = 0;
            // The lock goes as soon as the push starts, so the player can choose the next block
            // while this one still slides.
            if (MarkerActive()) {
                if (arrows) arrows->SetAll(false);
                if (builder) builder->SelectionLocked = false;
            }
            break;
        case S::SteerToZone: {
            if (eng::Rigidbody* body = Body.Get()) {
                body->SetVelocity(glm::vec3(0));
                body->SetAngularVelocity(glm::vec3(0));
            }
            eng::GameObject* holder = EffectHolder.Get();
            eng::GameObject* root = GameManager::GetEffectRoot();
            if (holder && root) {
                // The effects stay behind where the block entered the zone; otherwise they would
                // ride along and turn with it. The half turn matches the one TickGrabbed gives a
                // spawned effect.
                const glm::quat turned =
                    GetTransform().Rotation() * glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0));
                for (eng::GameObject* child : GameObjectUtil::CollectChildren(holder)) {
                    if (child->Parent() != holder) continue;
                    child->SetParent(root);
                    child->GetTransform().SetPosition(GetTransform().Position());
                    child->GetTransform().SetRotation(turned);
                }
            }
            break;
        }
        case S::RideZone:
            if (eng::Rigidbody* body = Body.Get()) {
                body->SetVelocity(glm::vec3(0));
                body->SetAngularVelocity(glm::vec3(0));
            }
            break;
        default:
            break;
    }
}

void PushableBlock::SnapToCell() {
    eng::Transform& t = GetTransform();
    t.SetPosition(BlockRoom::SnapToCell(t.Position()));
}

void PushableBlock::Tick(float dt) {
    switch (States.Current()) {
        case S::Idle:
            TickIdle();
            break;
        case S::Grabbed:
            TickGrabbed();
            break;
        case S::PushForward:
        case S::PushBackward:
            StateTimer = std::max(0.0f, StateTimer - dt);
            // A push has no time limit. The timer only sets how soon being stuck may end it;
            // otherwise it runs on until a bump or a zone changes the state.
            if (StateTimer == 0 && Stuck) States.Request(S::Idle);
            break;
        case S::NudgeForward:
        case S::NudgeBackward:
            StateTimer -= dt;
            // A nudge ends on time even if the block is still moving: with the fallback values,
            // 1.5 units a second for 0.25 seconds is about 0.375 units, before the snap to the
            // cell.
            if (StateTimer < 0) {
                StateTimer = 0;
                States.Request(S::Idle);
            } else if (StateTimer == 0 && Stuck) {
                States.Request(S::Idle);
            }
            break;
        case S::SteerToZone: {
            TurnProgress += dt;
            // The turn lasts half a second. Since the slerp starts from the rotation already
            // reached, it gathers pace, and at t = 1 the block faces the point exactly.
            const float t = std::clamp(2.0f * TurnProgress, 0.0f, 1.0f);
            const ZoneTarget* zone = Zone.Get();
            const eng::GameObject* point = zone ? zone->Point.Get() : nullptr;
            if (point) {
                const glm::vec3 to = point->GetTransform().Position() - GetTransform().Position();
                if (glm::length(to) > 1e-5f) {
                    const glm::quat look = glm::quatLookAtLH(glm::normalize(to), glm::vec3(0, 1, 0));
                    GetTransform().SetRotation(glm::slerp(GetTransform().Rotation(), look, t));
                }
            }
            if (t >= 1) States.Request(S::RideZone);
            break;
        }
        default:
            break;
    }
}

void PushableBlock::TickIdle() {
    BlockSwitchStageBuilder* builder = Builder();
    MenuButtonTarget* button = Button.Get();
    if (!builder || !button) return;
    if (!MarkerActive() && button->clicked) {
        if (!builder->SelectionLocked) {
            // The first click only selects; grabbing takes another one, once the builder has lit
            // the marker.
            if (builder->SelectBlock(this)) {
                GameManager::PlayCursorSound();
                return;
            }
        } else {
            PushableBlock* held = nullptr;
            for (const auto& h : builder->Blocks)
                if (PushableBlock* b = h.Get(); b && b->MarkerActive()) held = b;
            // Another block is held. It is let go only if it has no state pending, since a push
            // already requested must not be replaced by Idle. Its entry into Idle then opens the
            // lock.
            if (held && !held->States.HasPending() &&
                (held->State() == S::Idle || held->State() == S::Grabbed)) {
                builder->SelectBlock(this);
                held->States.Request(S::Idle);
                GameManager::PlayCursorSound();
                return;
            }
        }
    }
    if (!MarkerActive()) return;
    const PlayerInputState* in = GameManager::GetInputFrame();
    const bool confirm = in && in->IsPressed(GameManager::GetConfirmButton());
    // The confirm button and GrabRequested go through the button's click, so all three ways in
    // share the code below. GrabRequested is dropped after this frame, taken or not.
    if ((confirm || GrabRequested) && button->TakesInput()) button->clicked = true;
    GrabRequested = false;
    if (button->clicked) {
        builder->SelectionLocked = true;
        button->inputEnabled = false;
        GameManager::PlaySfx("blocks.grab");
        States.Request(S::Grabbed);
    }
}

void PushableBlock::TickGrabbed() {
    if (!MarkerActive()) return;
    const PlayerInputState* in = GameManager::GetInputFrame();
    if (!in) return;
    if (in->IsPressed(GameManager::GetCancelButton()) || in->IsPressed(InputAction::MouseRight)) {
        States.Request(S::Idle);
        return;
    }
    const int direction = PressedDirection(*in);
    if (direction < 0) return;
    // The table turns facing and pressed direction into the number of the state to enter: 3 is a
    // push forward, 4 a push backward and 0 no push that way. Rule 1 forbids 4 and rule 2 forbids
    // 3, matching the arrows Enter hides.
    const int m = DirectionTable[static_cast<size_t>(GetFacing())][static_cast<size_t>(direction)];
    const int rule = GetPushRule();
    if (m == 0 || (rule == 1 && m == 4) || (rule == 2 && m == 3)) return;
    GameManager* gm = GameManager::Get();
    if (gm) (m == 3 ? gm->BlockMarkA : gm->BlockMarkB) = true;
    GameManager::PlaySfx(kPushSound);
    if (eng::GameObject* effect = StageEffects::Spawn(kPushEffect, EffectHolder.Get()))
        effect->GetTransform().SetLocalEuler({0, 180, 0});
    States.Request(static_cast<S>(m));
    // Counted only here, so a refused direction or a cancelled grab costs no move.
    if (gm) gm->IncrementStageCounter();
}

// Holds a push back while a lane block crosses ahead, and says whether it did. A false answer
// means go: the wait is used up, the sensor already touches something, or no crossing block is
// near enough.
bool PushableBlock::IsYieldingAhead(bool forward, float dt) {
    const ContactCooldown* sensor = (forward ? FrontSensor : BackSensor).Get();
    if (YieldTime >= kYieldLimit || (sensor && !sensor->IsClear())) return false;
    BlockSwitchStageBuilder* builder = Builder();
    const float d = builder ? builder->GetNearestBlockDistance(*this, forward) : 0.0f;
    if (d <= 0 || d >= kYieldDistance) return false;
    // With Speed at 0 the wait does not add to StuckTime, so it cannot pass for being stuck; a
    // YieldTime above 0 also keeps Bump from turning the push into a nudge.
    Speed = 0;
    YieldTime += dt;
    return true;
}

bool PushableBlock::FrontBlocked() const {
    const ContactCooldown* sensor = FrontSensor.Get();
    if (!sensor || sensor->IsClear()) return false;
    // Two lane blocks whose sensors each hold the other would wait for ever: the one that came into
    // the lane first goes on.
    const eng::GameObject* seen = sensor->LastBlock.Get();
    const PushableBlock* other = seen ? seen->GetComponent<PushableBlock>() : nullptr;
    // With orders 1 and 2 holding each other, 1 gets false and drives on, while 2 stays blocked
    // until its sensor clears. If the other's sensor does not hold this block, there is no
    // deadlock and the order does not matter.
    if (other && other->InLane() && LaneOrder < other->LaneOrder) {
        const ContactCooldown* theirs = other->FrontSensor.Get();
        if (theirs && !theirs->IsClear() && theirs->LastBlock.Get() == &Object()) return false;
    }
    return true;
}

void PushableBlock::ComputeMotion(float dt) {
    const glm::vec3 forward = GetTransform().Forward();
    switch (States.Current()) {
        case S::PushForward:
            // The wait for a block ahead is counted over the whole push, never started again.
            if (!IsYieldingAhead(true, dt)) Speed = GetPushSpeed();
            Direction = forward;
            break;
        case S::PushBackward:
            if (!IsYieldingAhead(false, dt)) Speed = -GetPushSpeed();
            Direction = forward;
            break;
        case S::NudgeForward:
            Speed = GetNudgeSpeed();
            Direction = forward;
            break;
        case S::NudgeBackward:
            Speed = -GetNudgeSpeed();
            Direction = forward;
            break;
        case S::SteerToZone: {
            Speed = FrontBlocked() ? 0.0f : GetPushSpeed();
            const ZoneTarget* zone = Zone.Get();
            const eng::GameObject* point = zone ? zone->Point.Get() : nullptr;
            const glm::vec3 to =
                point ? point->GetTransform().Position() - GetTransform().Position() : forward;
            Direction = glm::length(to) > 1e-5f ? glm::normalize(to) : forward;
            break;
        }
        case S::RideZone:
            if (!FrontBlocked()) {
                Speed = GetPushSpeed();
                Direction = forward;
                break;
            }
            if (eng::Rigidbody* body = Body.Get()) {
                const glm::vec3 v = body->Velocity();
                // The body still has the last step's velocity here, so the sound plays on stopping
                // and not again while the block waits.
                if (std::abs(v.x) > 0.01f || std::abs(v.z) > 0.01f) GameManager::PlaySfx(kStopSound);
            }
            Speed = 0;
            Direction = forward;
            break;
        default:
            Speed = 0;
            Direction = forward;
            break;
    }
}

float PushableBlock::FreeTravel(const glm::vec3& way, float distance) const {
    eng::Physics3D* physics = eng::Physics3D::Of(GetWorld());
    if (!physics || distance <= 0) return distance;
    const eng::Rigidbody* body = Body.Get();
    const glm::quat rotation = GetTransform().Rotation();
    const glm::vec3 centre = GetTransform().Position() + glm::vec3(0, kHeight / 2, 0);
    // Narrower across and lower than the block, so that what stands beside, above or below never
    // counts; a hair shorter ahead, so that the block presses in far enough for the touch to register
    // as a contact.
    const glm::vec3 local = glm::inverse(rotation) * way;
    const float along = kHalfSide - kTouchDepth, across = kHalfSide - 0.08f;
    const glm::vec3 half(std::abs(local.x) > 0.5f ? along : across, kHeight / 2 - 0.1f,
                         std::abs(local.z) > 0.5f ? along : across);
    // Triggers are skipped, and with them the blocks already in the lane; the block's own body and
    // the sensors do not count either.
    auto blocked = [&](float d) {
        for (eng::Collider* c :
             physics->OverlapBox(centre + way * d, half, rotation, eng::CollisionMatrix::kAllLayers,
                                 eng::QueryTriggers::Ignore))
            if (c->AttachedRigidbody() != body && c->Object().Layer() != block_names::kSensorLayer)
                return true;
        return false;
    };
    if (!blocked(distance)) return distance;
    // Bisects between a free and a blocked distance. Eight halvings narrow 0.08 units to about
    // 0.0003; lo is returned because it never tested as blocked, and it stays 0 if there is no
    // room at all.
    float lo = 0, hi = distance;
    for (int i = 0; i < 8; ++i) {
        const float mid = (lo + hi) / 2;
        (blocked(mid) ? hi : lo) = mid;
    }
    return lo;
}

void PushableBlock::PhysicsStep(float dt) {
    if (GameManager::IsPaused() || dt <= 0) return;
    ComputeMotion(dt);
    const glm::vec3 position = GetTransform().Position();
    Stuck = false;
    const glm::vec3 moved = position - LastPosition;
    if (glm::dot(moved, moved) < kStillSquared) {
        // Stuck needs a block that wants to move and has stood still for longer than
        // kStuckSeconds; one real move starts the count again.
        if (StuckTime > kStuckSeconds) {
            Stuck = true;
        } else if (Speed != 0) {
            StuckTime += dt;
        }
    } else {
        StuckTime = 0;
    }
    LastPosition = position;
    eng::Rigidbody* body = Body.Get();
    if (!body) return;
    glm::vec3 velocity = Direction * Speed;
    if (IsMoving(States.Current()) && Speed != 0) {
        // A push stops exactly where the block touches, so that it rests still.
        const float wanted = std::abs(Speed) * dt;
        const glm::vec3 way = velocity / std::abs(Speed);
        // Scaled so that one step covers just the free way: 4 units a second over 0.02 seconds
        // asks for 0.08; with 0.03 free the speed becomes 1.5.
        velocity = way * (FreeTravel(way, wanted) / dt);
    }
    if (States.Current() != S::RideZone && States.Current() != S::SteerToZone) velocity.y = 0;
    body->SetVelocity(velocity);
}

void PushableBlock::SetShakeTimer(eng::GameObject& object, float seconds) {
    if (NoiseShaker* s = object.GetComponent<NoiseShaker>()) s->Timer = seconds;
}

void PushableBlock::Bump(float shake, eng::GameObject* other, float otherShake) {
    SetShakeTimer(Object(), shake);
    if (other) SetShakeTimer(*other, otherShake);
    const S s = States.Current();
    // The first hit of a push turns it into a slow nudge that soon ends; a push that has waited
    // for the lane keeps its state instead.
    if (s == S::PushForward && YieldTime == 0) {
        HitAtStart = true;
        States.Request(S::NudgeForward);
    } else if (s == S::PushBackward && YieldTime == 0) {
        HitAtStart = true;
        States.Request(S::NudgeBackward);
    }
}

void PushableBlock::OnCollisionEnter(const eng::Collision& collision) {
    if (Captured || !collision.other) return;
    glm::vec3 point = GetTransform().Position();
    if (!collision.contacts.empty()) {
        point = glm::vec3(0);
        for (const eng::ContactPoint& c : collision.contacts) point += c.point;
        point /= static_cast<float>(collision.contacts.size());
    }
    eng::GameObject& other = collision.OtherObject();
    const std::string name = Lower(other.Name());
    const bool moving = IsMoving(States.Current());
    if (name.rfind(names::kContactPrefix, 0) == 0) {
        // Only a moving block answers, so the hit is not also played by the block at rest.
        if (!moving) return;
        GameManager::PlaySfx(kBumpSound);
        Bump(kBumpShakeBlock, &other, kBumpShakeBlock);
        StageEffects::SpawnAt(kImpactEffect, point);
        return;
    }
    const bool hazard = name == Lower(names::kHazard);
    const bool wall =
        name == Lower(names::kRimWall) || name == Lower(names::kPost) || name == Lower(names::kBench);
    if (!hazard && !wall) return;
    if (moving) {
        GameManager::PlaySfx(kWallSound);
        Bump(kBumpShakeWall, nullptr, 0);
    }
    // This holds for a resting block too: a hazard that reaches it fails the stage just the same.
    if (hazard) {
        GameManager::PlaySfx(kHazardSound);
        StageEffects::SpawnAt(kHazardEffect, point);
        if (GameManager* gm = GameManager::Get()) gm->StageFailed = true;
    } else {
        StageEffects::SpawnAt(kImpactEffect, point);
    }
}

void PushableBlock::OnTriggerEnter(eng::Collider& other) {
    const std::string& name = other.Object().Name();
    // The refusals below each forbid one step back on the course top, right, bottom, left.
    // Touching the current zone again does nothing.
    if (names::StartsWithIgnoringCase(name, names::kZonePrefix) && name != ZoneName) {
        // Never back into the side of the lane a block has already passed.
        if ((ZoneName == names::kZoneRight && name == names::kZoneTop) ||
            (ZoneName == names::kZoneBottom && name == names::kZoneRight) ||
            (ZoneName == names::kZoneLeft && name == names::kZoneBottom))
            return;
        Zone = other.Object().GetComponent<ZoneTarget>();
        // Each zone starts the half second turn anew, and a new lane number is drawn for
        // FrontBlocked to compare.
        TurnProgress = 0;
        ZoneName = name;
        Captured = true;
        if (BlockSwitchStageBuilder* b = Builder()) LaneOrder = b->NextLaneOrder();
        States.Request(S::SteerToZone);
        return;
    }
    if (name == names::kDelivery) {
        if (GameManager* gm = GameManager::Get()) {
            const std::string& own = Object().Name();
            gm->BlockGoalOrder.push_back(own == names::kStripedBlock  ? 2
                                         : own == names::kDottedBlock ? 3
                                                                      : 1);
        }
        GameManager::PlaySfx(kDeliverSound);
        // The builder's handle then comes back empty, so CountLive falls, and the last delivery
        // lets PlayFrame clear the stage.
        GetWorld().Destroy(Object());
    }
}

}  // namespace jiffy
