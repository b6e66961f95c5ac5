// The course runner's reactions to the objects it meets, by their lower-case names alone: obstacles
// and the crusher on contact, the kind of floor while touching, pickups and zones on overlap.
#include <algorithm>
#include <cctype>
#include <string>

#include "core/app/GameManager.h"
#include "core/app/GameObjectUtil.h"
#include "core/data/GameDatabase.h"
#include "engine/physics3d/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "stages/actors/StageEffects.h"
#include "stages/course/CourseBoostFollower.h"
#include "stages/course/CourseNames.h"
#include "stages/course/CoursePickup.h"
#include "stages/course/CourseRunnerPlayer.h"

namespace jiffy {
namespace {

std::string Lower(const std::string& s) {
    std::string out = s;
    // The character is taken as unsigned because tolower is undefined for negative values, which
    // bytes above 127 can be in a plain char.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool IsObstacle(const std::string& n) {
    return n == course::kObstacleA || n == course::kObstacleB || n == course::kObstacleC;
}

// Mud is left out on purpose: ClassifyFloorContact tests for it first and gives it its own floor
// kind.
bool IsPlainSurface(const std::string& n) {
    if (n == course::kSurfaceTrack || n == course::kSurfaceRamp || n == course::kSurfaceBridge ||
        n == course::kSurfaceLaunch || n == course::kSurfaceGoal)
        return true;
    return std::any_of(std::begin(course::kSurfaceNumbered), std::end(course::kSurfaceNumbered),
                       [&](const char* s) { return n == s; });
}

void SwitchOff(eng::GameObject& pickup) {
    // A pickup of these classes must carry its own trigger; without it the stage data is wrong.
    CoursePickup* p = pickup.GetComponent<CoursePickup>();
    eng::Collider* trigger = p ? p->Trigger.Get() : nullptr;
    if (trigger) {
        trigger->SetEnabled(false);
    } else {
        // The missing trigger is reported but does not stop the pickup: the callers go on to apply
        // its effect and destroy it.
        eng::Log::Error("CourseRunnerPlayer: pickup \"{}\" has no trigger of its own", pickup.Name());
    }
}

GameManager* Manager() {
    return GameManager::Exists() ? GameManager::Instance() : nullptr;
}

}  // namespace

// Looks at the current state first, then drains a copy of the state machine, so the real queue
// keeps its requests and the method can stay const.
bool CourseRunnerPlayer::KnockBackPending() const {
    return States.Current() == CourseRunnerState::KnockBack || [&] {
        // A knock-back request still in the queue counts as one under way.
        StateMachine<CourseRunnerState> copy = States;
        while (copy.HasPending())
            if (copy.Dequeue() == CourseRunnerState::KnockBack) return true;
        return false;
    }();
}

// The amount is tested before the loss is taken. A runner carrying 3 and hit for 5 is therefore
// knocked back, not failed; a hit taken with nothing left is the one that ends the run.
void CourseRunnerPlayer::HitObstacle(int loss) {
    GameManager* gm = Manager();
    if (gm) gm->CourseFatalHit = true;
    if (GetAmount() > 0) {
        // A boost spares the amount and the hit sounds, but the knock-back below still happens.
        if (!(BoostTimer > 0)) {
            GameManager::PlaySfx(course::kHitSoundA);
            GameManager::PlaySfx(course::kHitSoundB);
            LoseAmount(loss);
        }
        States.Request(CourseRunnerState::KnockBack);
        DismissTimedProps();
    } else {
        States.Request(CourseRunnerState::Fail);
        DismissTimedProps();
        // Out makes the enter handlers return at once, so nothing touched afterwards can count or
        // request another state.
        Out = true;
    }
    StageEffects::Spawn(course::kHitEffect, &Object());
}

void CourseRunnerPlayer::OnCollisionEnter(const eng::Collision& collision) {
    if (Out || !collision.other) return;
    const std::string name = Lower(collision.OtherName());
    const TuningConfigAsset* tuning = Tuning();
    if (IsObstacle(name)) {
        if (KnockBackPending() || InvulnerableTimer > 0) {
            // The touch is remembered rather than dropped, because the obstacle may still be in
            // contact when the protection ends; ClassifyFloorContact then picks it up.
            waitingObstacles_.insert(collision.other);
            return;
        }
        // Without tuning data the loss is 0, but the hit still counts and leads to a knock-back or
        // a fail.
        const int loss = !tuning                      ? 0
                         : name == course::kObstacleA ? tuning->obstacleLossA
                         : name == course::kObstacleB ? tuning->obstacleLossB
                                                      : tuning->obstacleLossC;
        HitObstacle(loss);
        return;
    }
    if (name == course::kFatalObject) {
        if (GameManager* gm = Manager()) gm->CourseFatalHit = true;
        GameManager::PlaySfx(course::kFatalObjectSound);
        if (!(BoostTimer > 0)) ResetAmount();
        StageEffects::Spawn(course::kFatalObjectEffect, &Object());
        States.Request(CourseRunnerState::Fail);
        DismissTimedProps();
        Out = true;
    }
}

void CourseRunnerPlayer::OnCollisionExit(const eng::Collision& collision) {
    // Keeps the set to obstacles still being touched. One left before the protection ended is
    // forgotten and costs nothing.
    waitingObstacles_.erase(collision.other);
}

void CourseRunnerPlayer::ClassifyFloorContact(const eng::Collision& collision) {
    if (!collision.other) return;
    const std::string name = Lower(collision.OtherName());
    if (name == course::kSurfaceSecond) {
        // A name that fits neither branch leaves FloorKind as it was. Obstacles and the crusher
        // count as ordinary floor, so a runner on top of a crate has kind 1.
        FloorKind = 2;
    } else if (IsPlainSurface(name) || IsObstacle(name) || name == course::kFatalObject) {
        FloorKind = 1;
    }
    // An obstacle first touched while a hit could not count (knocked back, or the short
    // invulnerability after it) would otherwise hold a runner against it for good, never hitting and
    // never passing: it counts on the first touch after the protection is over.
    if (!Out && IsObstacle(name) && waitingObstacles_.count(collision.other) && !KnockBackPending() &&
        !(InvulnerableTimer > 0)) {
        // Erased first, since the hit is now being dealt with. The conditions above have ruled out
        // the protected case, so OnCollisionEnter goes on to HitObstacle instead of storing the
        // obstacle again.
        waitingObstacles_.erase(collision.other);
        OnCollisionEnter(collision);
    }
}

// Can be called on every boost: a runner that already has a trail among its children keeps it, so
// a second pickup lengthens the boost without adding another.
void CourseRunnerPlayer::EnsureBoostFollower() {
    const std::vector<eng::GameObject*> all = GameObjectUtil::CollectChildren(&Object());
    if (GameObjectUtil::FindByName(all, course::kFollowerEffectA)) return;
    eng::GameObject& follower = GetWorld().CreateObject(course::kFollowerEffectA);
    follower.SetParent(&Object(), false);
    CourseBoostFollower& f = follower.AddComponent<CourseBoostFollower>();
    f.Owner = this;
    f.Kind = 0;
}

void CourseRunnerPlayer::OnTriggerEnter(eng::Collider& other) {
    if (Out) return;
    GameManager* gm = Manager();
    const TuningConfigAsset* tuning = Tuning();
    // Without a manager or tuning data no trigger has an effect, the finish line and the pit
    // included.
    if (!gm || !tuning) return;
    eng::GameObject& pickup = other.Object();
    const std::string name = Lower(pickup.Name());
    const glm::vec3 at = pickup.GetTransform().Position();
    auto finishPickup = [&] {
        RefreshRunAnimation();
        GetWorld().Destroy(pickup);
    };
    // The comparison is strict: with a chance of 30, a draw of 29 wins and a draw of 30 loses, and
    // a chance of 0 cannot win.
    auto roll = [&](int chance) { return GetWorld().Rng().Range(0, 100) < chance; };

    if (name == course::kGainA || name == course::kGainB) {
        GameManager::PlaySfx(course::kGainSound);
        AddAmount(name == course::kGainA ? tuning->gainA : tuning->gainB);
        finishPickup();
    } else if (name == course::kGainG) {
        SwitchOff(pickup);
        GameManager::PlaySfx(course::kGainSound);
        AddAmount(tuning->gainG);
        StageEffects::SpawnAt(course::kPickupEffect, at);
        finishPickup();
    } else if (name == course::kSafe1 || name == course::kSafe2) {
        // Lists A and D belong to the first pair of pickups, B and C to the second. A safe or a
        // gamble adds one entry to both lists of its pair, so their positions stay in step: safe_1
        // followed by a won gamble_1 adds false, true to A and true, false to D.
        const bool first = name == course::kSafe1;
        (first ? gm->CourseResultsA : gm->CourseResultsB).push_back(false);
        (first ? gm->CourseResultsD : gm->CourseResultsC).push_back(true);
        SwitchOff(pickup);
        GameManager::PlaySfx(course::kGainSound);
        AddAmount(first ? tuning->gainC : tuning->gainF);
        StageEffects::SpawnAt(course::kPickupEffect, at);
        finishPickup();
    } else if (name == course::kGamble1 || name == course::kGamble2) {
        const bool first = name == course::kGamble1;
        (first ? gm->CourseResultsD : gm->CourseResultsC).push_back(false);
        SwitchOff(pickup);
        // Rolled once and kept, so the recorded result and the gain or loss below agree. A lost
        // gamble leaves false in both lists of its pair.
        const bool won = roll(first ? tuning->chanceA : tuning->chanceB);
        (first ? gm->CourseResultsA : gm->CourseResultsB).push_back(won);
        if (won) {
            GameManager::PlaySfx(course::kGambleWinSound);
            AddAmount(first ? tuning->gainD : tuning->gainE);
            StageEffects::SpawnAt(course::kWinEffect, at);
        } else {
            GameManager::PlaySfx(course::kGambleLoseSound);
            LoseAmount(first ? tuning->lossB : tuning->lossC);
            StageEffects::SpawnAt(course::kLoseEffect, at);
        }
        finishPickup();
    } else if (name == course::kDrain) {
        SwitchOff(pickup);
        GameManager::PlaySfx(course::kLossSound);
        LoseAmount(tuning->lossD);
        StageEffects::SpawnAt(course::kDrainEffect, at);
        finishPickup();
    } else if (name == course::kHazard) {
        GameManager::PlaySfx(course::kHazardSound);
        if (!(BoostTimer > 0)) LoseAmount(tuning->lossA);
        StageEffects::SpawnAt(course::kHazardEffect, at);
        finishPickup();
    } else if (name == course::kBoost) {
        GameManager::PlaySfx(course::kBoostSound);
        // Boosts add up: with 2 seconds left, a pickup worth 5 makes 7. The time is added before
        // the trail is made, because the trail removes itself when it finds no boost running.
        BoostTimer += tuning->boostDuration;
        EnsureBoostFollower();
        RefreshRunAnimation();
        StageEffects::SpawnAt(course::kBoostPickupEffect, at);
        finishPickup();
    } else if (name == course::kFinishLine) {
        RevealSegmentsForTier();
        StopTimer = kStopTime;
        Finished = true;
        GameManager::FadeOutMusic(0.25f);
        // The finish line is destroyed here directly, without the run animation refresh that
        // finishPickup does for the others. Out stays as it is, since finishing is not a fail.
        GetWorld().Destroy(pickup);
        StageEffects::Spawn(course::kFinishEffect, &Object());
        gm->ControlEnabled = false;
        GameManager::PlaySfx(course::kFinishSound);
    } else if (name == course::kFatalZone) {
        gm->CourseFatalHit = true;
        GameManager::PlaySfx(course::kFatalZoneSound);
        ResetAmount();
        StageEffects::Spawn(course::kFatalZoneEffect, &Object());
        // The fail is requested whatever the runner carried, with no knock-back first.
        States.Request(CourseRunnerState::Fail);
        DismissTimedProps();
        Out = true;
    }
}

}  // namespace jiffy
