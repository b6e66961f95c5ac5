/*
 * Moves a walker toward its goal or toward a partner it can see, and takes it through falling,
 * meeting, being taken and removal. Each frame clears the walking speed, enters pending states and
 * runs the current state's step; only a walking step sets the speed again, and the physics step
 * turns it into velocity. Contacts request the state changes, and a meeting also writes into the
 * other walker, which it sends to Taken. The builder supplies the goal and the list of candidates,
 * while the Done flag marks a walker on its way out for this class and for the lead walkers.
 */
#include "stages/walkers/WalkerCharacterB.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/app/GameManager.h"
#include "core/data/GameDatabase.h"
#include "engine/physics2d/CapsuleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "stages/actors/AnimationQueue.h"
#include "stages/actors/AnimationRequest.h"
#include "stages/actors/MaterialInstanceSwitcher.h"
#include "stages/actors/StageEffects.h"
#include "stages/walkers/ApproachingCharacter.h"
#include "stages/walkers/ContactFlagProbe.h"
#include "stages/walkers/TargetSelectStageBuilder.h"
#include "stages/walkers/WalkerCharacterBase.h"
#include "stages/walkers/WalkerNames.h"

namespace jiffy {

JIFFY_COMPONENT(WalkerCharacterB)

namespace {

using S = PartnerWalkerState;

GameManager* Manager() {
    return GameManager::Exists() ? GameManager::Instance() : nullptr;
}

// No manager counts as control disabled: walkers then stand still and ignore contacts.
bool ControlEnabled() {
    const GameManager* gm = Manager();
    return gm && gm->ControlEnabled;
}

float PushSpeed() {
    const GameDatabase* db = GameManager::GetGameDatabase();
    // Without a database the speed comes from the default of the settings struct.
    return db ? db->walkerSettings.pushSpeed : WalkerStageSettings{}.pushSpeed;
}

// Exactly 0 stays 0. Callers that test for greater than 0 then treat it like a direction to the
// left.
float Sign(float v) {
    return v > 0 ? 1.0f : v < 0 ? -1.0f : 0.0f;
}

}  // namespace

void WalkerCharacterB::Fields(eng::FieldList<WalkerCharacterB>& f) {
    f("kind", &WalkerCharacterB::Kind)("pathProbe", &WalkerCharacterB::PathProbe);
}

TargetSelectStageBuilder* WalkerCharacterB::GetBuilder() {
    return WalkerCharacterBase::GetBuilder();
}

void WalkerCharacterB::Awake() {
    // Counts the walker in; its removal is counted separately in PartnerWalkersLost, so this total
    // does not go down.
    if (GameManager* gm = Manager()) gm->PartnerWalkers += 1;
    AnimatedActor::Awake();
    Capsule = Object().GetComponent<eng::CapsuleCollider2D>();
    Body = Object().GetComponent<eng::Rigidbody2D>();
    PendingSpeed = 0;
    // The builder binds the goal only after the whole stage has woken, so this first facing is
    // usually the default one; the walk step turns the walker as soon as it sees its goal.
    GetTransform().SetLocalRotation(WalkerCharacterBase::Yaw(DirectionToGoal() > 0 ? 180.0f : 0.0f));
    // The world rotation is set after the root has turned, so the root's yaw does not shift it.
    // When the animated object is the root itself this is skipped, as it would overwrite the
    // facing just set.
    if (eng::GameObject* model = GetAnimatedObject(); model && model != &Object())
        model->GetTransform().SetRotation(RotationTowardGoal());
    States.Request(S::Walk);
}

void WalkerCharacterB::Update() {
    if (GameManager::IsPaused()) return;
    // The walking speed holds for every physics step until the next frame decides again, so that a
    // walker covers the same ground at 30 frames a second as at 144.
    PendingSpeed = 0;
    // Entering before stepping gives a state requested by a contact its animation and timer before
    // its step first runs. A state requested inside UpdateState is entered on the next frame.
    EnterStates();
    UpdateState(GetWorld().GetTime().deltaTime);
}

void WalkerCharacterB::FixedUpdate() {
    if (GameManager::IsPaused()) return;
    ApplyWalkVelocity();
}

void WalkerCharacterB::ApplyWalkVelocity() {
    eng::Rigidbody2D* body = Body.Get();
    if (!body || !body->simulated) {
        PendingSpeed = 0;
        return;
    }
    // The vertical speed is kept so that gravity still works. The horizontal one is overwritten
    // even when PendingSpeed is 0, which stops the walker and cancels sideways pushes. A speed of
    // 2 gives x = -2 when facing left and 2 when facing right.
    body->SetVelocity({IsFacingLeft() ? -PendingSpeed : PendingSpeed, body->Velocity().y});
}

bool WalkerCharacterB::IsFacingLeft() const {
    // Yaw 0 faces left and yaw 180 faces right; every facing in this class follows that
    // convention.
    return !WalkerCharacterBase::IsYaw180(GetTransform().LocalRotation());
}

// Enters all queued states in order, so one frame may pass through several. It checks for removal
// on each turn of the loop, which also discards whatever was queued behind a removal entered a
// moment ago.
void WalkerCharacterB::EnterStates() {
    for (;;) {
        const S now = States.Current();
        // A walker on its way out stays on its way out: a take queued behind its removal neither
        // brings it back nor counts it lost a second time.
        if (States.Started() && (now == S::Removed || now == S::RemovedByFall)) {
            while (States.HasPending()) States.Dequeue();
            return;
        }
        if (!States.TryAdvance()) return;
        const S s = States.Current();
        switch (s) {
            case S::Walk:
                CrossFade(walkers::kStandAnim, 0.5f);
                break;
            case S::Fall:
                CrossFade(walkers::kFallAnim, 0.5f);
                break;
            case S::Land:
                GameManager::PlaySfx(walkers::kLandSound);
                CrossFade(walkers::kLandAnim, 0.5f);
                break;
            case S::Taken:
                CrossFade(walkers::kStandAnim, 0.1f);
                // The hold delays the turn, the effect and the removal that UpdateState performs
                // once the timer drops below 0.
                StateTimer = Kind == 0 ? kTakenHoldKind0 : kTakenHold;
                break;
            case S::RemovedByFall:
            case S::Removed:
                // Takes the body out of the simulation so that the fading walker no longer touches
                // or blocks others. ApplyWalkVelocity reads the same flag and leaves the body
                // alone.
                if (eng::Rigidbody2D* b = Body.Get()) b->simulated = false;
                // Both removal states share this entry, and the flag keeps the loss at one per
                // walker whichever of them is entered.
                if (!lostCounted_) {
                    lostCounted_ = true;
                    if (GameManager* gm = Manager()) gm->PartnerWalkersLost += 1;
                }
                GameManager::PlaySfx(walkers::kDefeatSound);
                CrossFade(s == S::Removed ? walkers::kRemovedAnim : walkers::kDieAnim, 0.1f);
                // From here on no partner can take this walker and it can no longer catch a lead
                // walker, since both check Done.
                Done = true;
                break;
            case S::AtGoal:
            case S::Meeting: {
                const std::string_view meet = Kind == 1 ? walkers::kMeetAnimB : walkers::kMeetAnimA;
                AnimationQueue* q = GetAnimationQueue();
                const AnimationRequest* current = GetCurrentRequest();
                // When the meeting clip is already current, or requests still wait on layer 0, it
                // is played directly instead of being blended in.
                if ((current && current->stateName == meet) || (q && q->GetPendingCount(0) > 0)) {
                    Play(meet);
                } else {
                    CrossFade(meet, 0.1f);
                }
                break;
            }
            default:
                break;
        }
    }
}

void WalkerCharacterB::UpdateState(float dt) {
    switch (States.Current()) {
        case S::Walk:
            if (Done) {
                States.Request(S::Removed);
            } else if (IsGrounded()) {
                WalkStep();
            } else {
                States.Request(S::Fall);
            }
            break;
        case S::Fall:
            if (IsGrounded()) States.Request(S::Land);
            break;
        case S::Land:
            if (IsAnimationFinished(0)) States.Request(S::Walk);
            break;
        case S::Taken:
            StateTimer -= dt;
            if (StateTimer < 0) {
                // A partner that is gone gives direction 0, so the walker faces left, as it does
                // for a partner on its left.
                const eng::GameObject* partner = Partner ? &Partner->Object() : nullptr;
                GetTransform().SetLocalRotation(
                    WalkerCharacterBase::Yaw(DirectionTo(partner) > 0 ? 180.0f : 0.0f));
                TurnVisualToward(partner);
                const glm::vec3 at = GetTransform().Position() - glm::vec3(0, 0, 1);
                eng::GameObject* e = nullptr;
                // Only kinds 0 and 2 have a catch effect; the rest are removed without one. The
                // effect takes the rotation the partner had at contact, stored by Contact.
                if (Kind == 0) e = StageEffects::SpawnAt(walkers::kCatchEffectE, at);
                if (Kind == 2) e = StageEffects::SpawnAt(walkers::kCatchEffectC, at);
                if (e) e->GetTransform().SetRotation(PartnerRotation);
                States.Request(S::Removed);
            }
            break;
        case S::RemovedByFall:
        case S::Removed: {
            AnimationQueue* q = GetAnimationQueue();
            // The object lives until its removal animation ends, and the animation's progress
            // drives the material value meanwhile. Without an animation queue nothing would signal
            // the end, so it is destroyed at once.
            if (!q || q->IsLayerFinished(0)) {
                GetWorld().Destroy(Object());
            } else if (MaterialInstanceSwitcher* m = GetMaterialSwitcher()) {
                m->SetValue(q->GetLayerProgress(0));
            }
            break;
        }
        case S::AtGoal:
            SetFacing(Sign(GoalPosition().x - GetTransform().Position().x));
            TurnVisual(GoalPosition());
            // A hazard touched during this animation only sets Done, so the removal is requested
            // here, after the animation. Otherwise the walker goes to Idle, on which neither this
            // step nor Contact acts, and it stays at its goal.
            if (IsAnimationFinished(0)) States.Request(Done ? S::Removed : S::Idle);
            break;
        case S::Meeting:
            // MeetPoint was saved at contact, so the turn still works once the partner has been
            // removed. Afterwards the walker returns to Walk and can look for the next partner.
            SetFacing(Sign(MeetPoint.x - GetTransform().Position().x));
            TurnVisual(MeetPoint);
            if (IsAnimationFinished(0)) States.Request(Done ? S::Removed : S::Walk);
            break;
        default:
            break;
    }
}

// Kinds 0 and 2 know only the goal, while 1 and 3 weigh it against a partner. A walker of another
// kind does not walk, because PendingSpeed was cleared at the start of the frame.
void WalkerCharacterB::WalkStep() {
    if (Kind == 0 || Kind == 2) {
        WalkTowardGoal();
    } else if (Kind == 1 || Kind == 3) {
        SeekPartnerStep();
    }
}

void WalkerCharacterB::Stand() {
    CrossFade(walkers::kStandAnim, 0.5f);
}

// Walking needs both a clear line to the goal and the path probe's flag. With the goal in sight
// but the flag down or the probe missing, the walker stands but still turns toward it.
void WalkerCharacterB::WalkTowardGoal() {
    if (!ControlEnabled()) {
        Stand();
        return;
    }
    const bool seen = CanSeeGoal();
    const ContactFlagProbe* probe = PathProbe.Get();
    if (seen && probe && probe->Flag) {
        CrossFade(walkers::kWalkAnim, 0.1f);
        SetFacing(DirectionToGoal());
        TurnVisualTowardGoal();
        PendingSpeed = PushSpeed();
    } else if (seen) {
        Stand();
        SetFacing(DirectionToGoal());
        TurnVisualTowardGoal();
    } else {
        Stand();
    }
}

// Follows the same rule as WalkTowardGoal with the partner as target. Sight is not tested again
// because FindPartner returns only walkers that passed CanSee.
void WalkerCharacterB::WalkTowardPartner(WalkerCharacterB* partner) {
    if (!ControlEnabled()) {
        Stand();
        return;
    }
    const ContactFlagProbe* probe = PathProbe.Get();
    const eng::GameObject* p = partner ? &partner->Object() : nullptr;
    if (p && probe && probe->Flag) {
        CrossFade(walkers::kWalkAnim, 0.1f);
        SetFacing(DirectionTo(p));
        TurnVisualToward(p);
        PendingSpeed = PushSpeed();
    } else if (p) {
        Stand();
        SetFacing(DirectionTo(p));
        TurnVisualToward(p);
    } else {
        Stand();
    }
}

void WalkerCharacterB::SeekPartnerStep() {
    const bool seen = CanSeeGoal();
    WalkerCharacterB* p = FindPartner();
    if (seen) {
        if (p) {
            const float dp = std::abs(p->GetTransform().Position().x - GetTransform().Position().x);
            const float dg = DistanceXToGoal();
            // The nearer target in x wins, and a tie goes to the goal. With the partner 3 units
            // away, a goal at 5 sends the walker to the partner, and a goal at 3 or 2 draws it
            // instead.
            if (dp == 0 || dg <= dp) {
                WalkTowardGoal();
            } else {
                WalkTowardPartner(p);
            }
        } else {
            WalkTowardGoal();
        }
    } else if (p) {
        WalkTowardPartner(p);
    } else {
        Stand();
    }
}

// Picks the nearest visible walker named kWalkerNameA at about the same height. Only x distance is
// compared, and of two equally near walkers the one earlier in the builder's list stays chosen.
WalkerCharacterB* WalkerCharacterB::FindPartner() {
    const TargetSelectStageBuilder* b = GetBuilder();
    if (!b) return nullptr;
    WalkerCharacterB* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    const glm::vec3 self = GetTransform().Position();
    for (const auto& h : b->PartnerWalkers) {
        WalkerCharacterB* w = h.Get();
        if (!w || w == this || w->Object().Name() != walkers::kWalkerNameA) continue;
        const glm::vec3 p = w->GetTransform().Position();
        // The height test comes first so that a ray is cast only for walkers on the same level.
        if (std::abs(p.y - self.y) > kSameHeight || !CanSee(w)) continue;
        const float d = std::abs(p.x - self.x);
        if (d < bestDistance) {
            bestDistance = d;
            best = w;
        }
    }
    return best;
}

bool WalkerCharacterB::CanSee(const WalkerCharacterB* walker) {
    eng::Physics2D* physics = eng::Physics2D::Of(GetWorld());
    if (!physics || !walker) return false;
    const float d = DirectionTo(&walker->Object());
    if (d == 0) return false;
    const glm::vec2 p = Position2D();
    // The ray runs level and starts toward the target instead of at the walker's own position.
    // From (2, 1) looking right it starts at (2.8, 1.6) and reaches 100 units. The first collider
    // hit decides, so anything in the mask that stands between blocks the view.
    const eng::RaycastHit2D hit =
        physics->Raycast({p.x + 0.8f * d, p.y + 0.6f}, {d, 0}, 100, walkers::kRayMaskA);
    return hit && hit.collider->Object().Name() == walkers::kWalkerNameA;
}

bool WalkerCharacterB::CanSeeGoal() {
    eng::Physics2D* physics = eng::Physics2D::Of(GetWorld());
    const eng::GameObject* goal = GoalObject();
    if (!physics || !goal) return false;
    const glm::vec2 p = Position2D();
    const glm::vec3 g = goal->GetTransform().Position();
    glm::vec2 d = glm::vec2(g.x, g.y) - p;
    // Normalizing a vector of length zero would give an invalid direction, so a goal at the
    // walker's own position counts as not seen.
    if (glm::length(d) < 1e-5f) return false;
    d = glm::normalize(d);
    // Unlike CanSee, this ray may slant. For a walker at (0, 0) and a goal at (3, 4), the
    // direction is (0.6, 0.8) and the start (0.48, 1.44).
    const eng::RaycastHit2D hit =
        physics->Raycast({p.x + 0.8f * d.x, p.y + 0.8f + 0.8f * d.y}, d, 100, walkers::kRayMaskAB);
    return hit && hit.collider->Object().Name() == GoalName();
}

// Returns true only for the first deadly contact, since Done then blocks the rest and each walker
// adds to the hazard counters at most once. Four hazards have a counter; other deadly ones end the
// walker uncounted. The removal state is left to the caller.
bool WalkerCharacterB::HandleHazardContact(const eng::Collision2D& collision) {
    const std::string& name = collision.OtherName();
    if (Done || !walkers::IsDeadlyHazard(name)) return false;
    if (GameManager* gm = Manager()) {
        if (name == walkers::kHazardNameA) gm->PartnerContactA += 1;
        if (name == walkers::kHazardNameB) gm->PartnerContactB += 1;
        if (name == walkers::kHazardNameC) gm->PartnerContactC += 1;
        if (name == walkers::kHazardNameD) gm->PartnerContactD += 1;
    }
    WalkerCharacterBase::PlayHazardEffect(*this, collision);
    Done = true;
    return true;
}

bool WalkerCharacterB::IsGrounded() {
    const eng::CapsuleCollider2D* c = Capsule.Get();
    std::string name;
    // The probe is as wide as the capsule: a size of 0.8 gives a half width of 0.4, and a missing
    // capsule falls back to 0.25. The floor's name is not needed here.
    return WalkerCharacterBase::ProbeFloorOf(*this, c ? c->size.x * 0.5f : 0.25f, name);
}

void WalkerCharacterB::OnCollisionEnter2D(const eng::Collision2D& collision) {
    Contact(collision);
}

void WalkerCharacterB::OnCollisionStay2D(const eng::Collision2D& collision) {
    // Lasting contacts are handled like new ones, so a touch that began while control was disabled
    // or in a state that ignores it still counts later.
    Contact(collision);
}

void WalkerCharacterB::Contact(const eng::Collision2D& collision) {
    if (!ControlEnabled()) return;
    const S s = States.Current();
    if (s == S::AtGoal || s == S::Meeting) {
        // The hazard marks the walker Done but requests nothing, so the running animation finishes
        // before UpdateState requests the removal.
        HandleHazardContact(collision);
        return;
    }
    if (s != S::Walk && s != S::Fall && s != S::Land) return;
    const std::string& name = collision.OtherName();
    if (name == walkers::kLeadWalkerName || name == walkers::kApproachingCharacterName) {
        States.Request(S::AtGoal);
    } else if (name == walkers::kWalkerNameA) {
        // Only the partner-seeking kinds take another walker; for the rest this touch means
        // nothing.
        if (Kind != 1 && Kind != 3) return;
        WalkerCharacterB* other = collision.OtherObject().GetComponent<WalkerCharacterB>();
        // A walker already on its way out cannot be taken.
        if (!other || other->Done) return;
        MeetPoint = collision.OtherObject().GetTransform().Position();
        States.Request(S::Meeting);
        // The taken walker gets the rotation and partner it needs when its hold ends, to turn,
        // place its effect and go. This side alone writes both walkers' states for the meeting.
        other->PartnerRotation = GetTransform().LocalRotation();
        other->Partner = this;
        other->States.Request(S::Taken);
    } else if (HandleHazardContact(collision)) {
        States.Request(S::Removed);
    }
}

// The variant decides the goal: 0 and 1 mean the lead walker, 2 the approaching character. Any
// other variant, or an actor not bound or already gone, gives null, and CanSeeGoal then reports
// false.
eng::GameObject* WalkerCharacterB::GoalObject() const {
    const TargetSelectStageBuilder* b = GetBuilder();
    const GameManager* gm = Manager();
    if (!b || !gm) return nullptr;
    if (gm->WalkerVariant == 0 || gm->WalkerVariant == 1)
        return b->LeadWalker ? &b->LeadWalker->Object() : nullptr;
    if (gm->WalkerVariant == 2) return b->Approacher ? &b->Approacher->Object() : nullptr;
    return nullptr;
}

// Must choose by the same variants as GoalObject, because CanSeeGoal aims at that object and
// recognizes it by this name.
std::string_view WalkerCharacterB::GoalName() const {
    const GameManager* gm = Manager();
    if (!gm) return {};
    if (gm->WalkerVariant == 0 || gm->WalkerVariant == 1) return walkers::kLeadWalkerName;
    if (gm->WalkerVariant == 2) return walkers::kApproachingCharacterName;
    return {};
}

float WalkerCharacterB::DirectionTo(const eng::GameObject* object) const {
    return object ? Sign(object->GetTransform().Position().x - GetTransform().Position().x) : 0.0f;
}
// A missing object gives 0, the same as one at equal x, so check that it exists before comparing.
// SeekPartnerStep reads the goal distance only after seeing the goal.
float WalkerCharacterB::DistanceXTo(const eng::GameObject* object) const {
    return object ? std::abs(object->GetTransform().Position().x - GetTransform().Position().x) : 0.0f;
}
float WalkerCharacterB::DirectionToGoal() const {
    return DirectionTo(GoalObject());
}
float WalkerCharacterB::DistanceXToGoal() const {
    return DistanceXTo(GoalObject());
}
// The lead and approacher queries ignore the variant and measure to their own actor even when it
// is not the current goal.
float WalkerCharacterB::DirectionToLead() const {
    const TargetSelectStageBuilder* b = GetBuilder();
    return DirectionTo(b && b->LeadWalker ? &b->LeadWalker->Object() : nullptr);
}
float WalkerCharacterB::DistanceXToLead() const {
    const TargetSelectStageBuilder* b = GetBuilder();
    return DistanceXTo(b && b->LeadWalker ? &b->LeadWalker->Object() : nullptr);
}
float WalkerCharacterB::DirectionToApproacher() const {
    const TargetSelectStageBuilder* b = GetBuilder();
    return DirectionTo(b && b->Approacher ? &b->Approacher->Object() : nullptr);
}
float WalkerCharacterB::DistanceXToApproacher() const {
    const TargetSelectStageBuilder* b = GetBuilder();
    return DistanceXTo(b && b->Approacher ? &b->Approacher->Object() : nullptr);
}
glm::vec3 WalkerCharacterB::GoalPosition() const {
    const eng::GameObject* g = GoalObject();
    return g ? g->GetTransform().Position() : glm::vec3(0);
}

// The model turns to 90 degrees for right and -90 for left, whereas the root uses 180 and 0. A
// missing object counts as left.
glm::quat WalkerCharacterB::RotationToward(const eng::GameObject* object) const {
    return WalkerCharacterBase::Yaw(DirectionTo(object) > 0 ? 90.0f : -90.0f);
}
glm::quat WalkerCharacterB::RotationTowardGoal() const {
    return WalkerCharacterBase::Yaw(DirectionToGoal() > 0 ? 90.0f : -90.0f);
}

void WalkerCharacterB::TurnVisualToward(const eng::GameObject* object) {
    eng::GameObject* model = GetAnimatedObject();
    if (!model || model == &Object()) return;
    const float dt = GetWorld().GetTime().deltaTime;
    eng::Transform& m = model->GetTransform();
    // Covers a share of the remaining angle each frame: 0.02 seconds gives 8 percent. The cap at 1
    // keeps a frame longer than a quarter second from overshooting.
    m.SetRotation(glm::slerp(m.Rotation(), RotationToward(object), std::min(1.0f, dt * 4)));
}
void WalkerCharacterB::TurnVisualTowardGoal() {
    TurnVisualToward(GoalObject());
}
void WalkerCharacterB::FaceToward(const eng::GameObject* object) {
    GetTransform().SetLocalRotation(WalkerCharacterBase::Yaw(DirectionTo(object) > 0 ? 180.0f : 0.0f));
}
void WalkerCharacterB::FaceTowardGoal() {
    FaceToward(GoalObject());
}
void WalkerCharacterB::SnapVisualTowardGoal() {
    if (eng::GameObject* model = GetAnimatedObject(); model && model != &Object())
        model->GetTransform().SetRotation(RotationTowardGoal());
}

void WalkerCharacterB::SetFacing(float direction) {
    const glm::quat current = GetTransform().LocalRotation();
    const bool turned = WalkerCharacterBase::IsYaw180(current);
    // Returns early when the root already faces the right way. The dot product is taken as an
    // absolute value because a quaternion and its negative are the same rotation. A direction of 0
    // is handled as left.
    if (direction > 0 ? turned : std::abs(glm::dot(current, WalkerCharacterBase::Yaw(0))) > 0.999999f) return;
    eng::GameObject* model = GetAnimatedObject();
    // Read before the root turns, since a child's world rotation changes with its parent. When the
    // root goes from yaw 0 to 180, a model at world yaw -90 ends at 90, and TurnVisual eases on
    // from there.
    const glm::quat modelWorld = model ? model->GetTransform().Rotation() : glm::quat(1, 0, 0, 0);
    GetTransform().SetLocalRotation(WalkerCharacterBase::Yaw(direction > 0 ? 180.0f : 0.0f));
    if (model && model != &Object())
        model->GetTransform().SetRotation(WalkerCharacterBase::Yaw(180) * modelWorld);
}

void WalkerCharacterB::TurnVisual(glm::vec3 point) {
    eng::GameObject* model = GetAnimatedObject();
    if (!model || model == &Object()) return;
    const float dt = GetWorld().GetTime().deltaTime;
    // A point at exactly the walker's own x counts as left, in line with the other turns.
    const glm::quat to = WalkerCharacterBase::Yaw(point.x > GetTransform().Position().x ? 90.0f : -90.0f);
    eng::Transform& m = model->GetTransform();
    m.SetRotation(glm::slerp(m.Rotation(), to, std::min(1.0f, dt * 4)));
}

float WalkerCharacterB::DirectionSign(glm::vec3 point) const {
    return Sign(point.x - GetTransform().Position().x);
}
glm::vec2 WalkerCharacterB::Position2D() const {
    const glm::vec3 p = GetTransform().Position();
    return {p.x, p.y};
}
float WalkerCharacterB::HalfWidth() const {
    const eng::CapsuleCollider2D* c = Capsule.Get();
    return c ? c->size.x * 0.5f : 0.25f;
}

}  // namespace jiffy
