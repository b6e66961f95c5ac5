#pragma once
// The 3D physics world of one eng::World. By default it is stepped by hand (Simulate), as the game
// does in its main loop; in FixedUpdate mode it steps itself in the fixed step. Before every step it
// brings bodies and colliders in line with their components and transforms; after it, it writes moved
// bodies back to their transforms and delivers the contact messages (ContactListener).
// The host creates it after the World and destroys it first; components find it through Of().
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics3d/ContactListener.h"
#include "engine/scene/CollisionMatrix.h"
#include "engine/scene/ContactDelivery.h"
#include "engine/scene/Handle.h"
#include "engine/scene/WorldSystem.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;

namespace eng {

class Collider;
class GameObject;
class Rigidbody;
class World;

struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* body = nullptr;
    glm::vec3 point{0};
    glm::vec3 normal{0};
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

class Physics3D : public WorldSystem {
public:
    enum class Mode { FixedUpdate, Script };
    static constexpr float kNoLimit = 1e6f;

    explicit Physics3D(World& world);
    ~Physics3D() override;
    Physics3D(const Physics3D&) = delete;
    Physics3D& operator=(const Physics3D&) = delete;

    static Physics3D* Of(const World& world);

    Mode GetMode() const { return mode_; }
    void SetMode(Mode mode) { mode_ = mode; }
    glm::vec3 Gravity() const { return gravity_; }
    void SetGravity(const glm::vec3& gravity) { gravity_ = gravity; }
    CollisionMatrix& Layers() { return layers_; }
    const CollisionMatrix& Layers() const { return layers_; }

    // One step of `dt` seconds, whatever the mode. The step callbacks run first, in the order they
    // were added: what a component works out for each step (a velocity, a sensor's timer) is worked
    // out right before that step, however many steps a frame holds.
    void Simulate(float dt);
    // Called at the top of every step, before its forces: for bodies whose wanted velocity is worked
    // out from the velocity of that very step (the fixed updates of a frame all run before its steps).
    int AddStepHook(std::function<void(float)> hook);
    void RemoveStepHook(int id);
    void SyncTransforms();

    // Rays and casts do not report colliders that already hold their start.
    RaycastHit Raycast(const glm::vec3& origin, const glm::vec3& direction, float distance = kNoLimit,
                       uint32_t layerMask = CollisionMatrix::kAllLayers,
                       QueryTriggers triggers = QueryTriggers::Collide);
    std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                       float distance = kNoLimit,
                                       uint32_t layerMask = CollisionMatrix::kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Collide);
    RaycastHit SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                          float distance = kNoLimit, uint32_t layerMask = CollisionMatrix::kAllLayers,
                          QueryTriggers triggers = QueryTriggers::Collide);
    std::vector<RaycastHit> SphereCastAll(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                          float distance = kNoLimit,
                                          uint32_t layerMask = CollisionMatrix::kAllLayers,
                                          QueryTriggers triggers = QueryTriggers::Collide);
    // Colliders overlapping the volume, in the order they were added.
    std::vector<Collider*> OverlapSphere(const glm::vec3& centre, float radius,
                                         uint32_t layerMask = CollisionMatrix::kAllLayers,
                                         QueryTriggers triggers = QueryTriggers::Collide);
    std::vector<Collider*> OverlapBox(const glm::vec3& centre, const glm::vec3& halfExtents,
                                      const glm::quat& rotation = glm::quat(1, 0, 0, 0),
                                      uint32_t layerMask = CollisionMatrix::kAllLayers,
                                      QueryTriggers triggers = QueryTriggers::Collide);

    void FixedStep(float dt) override;
    void ObjectDestroyed(GameObject& object) override;
    int SystemOrder() const override { return -100; }

    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);

    // The collider behind a part of a collision object (a body's compound child, or the object's own).
    static Collider* ColliderAt(const btCollisionObject* object, int part);

private:
    using Pair = ContactPair<Collider, ContactPoint>;
    using Event = ContactEvent<Pair>;
    class PairFilter;

    void SyncBody(Rigidbody& rb);
    void SyncCollider(Collider& c);
    void RebuildBodyShape(Rigidbody& rb);
    void DestroyBody(Rigidbody& rb);
    void Detach(Collider& c);
    void PlaceStandalone(Collider& c);
    void WriteBack();
    void GatherPairs(std::map<uint64_t, Pair>& out);
    std::vector<Collider*> TriggerTouching(Collider& trigger);
    bool MayReport(const Collider& trigger, const btCollisionObject* o) const;
    void Deliver(const Event& e);
    bool Accepts(const Collider* c, uint32_t mask, QueryTriggers triggers) const;
    std::vector<Collider*> Overlapping(btCollisionShape& shape, const glm::vec3& at,
                                       const glm::quat& rotation, uint32_t mask, QueryTriggers triggers);
    std::vector<RaycastHit> Cast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                 float distance, uint32_t mask, QueryTriggers triggers, bool closestOnly);

    World& world_;
    Mode mode_ = Mode::Script;
    glm::vec3 gravity_{0, -9.81f, 0};
    CollisionMatrix layers_;
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<PairFilter> filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Collider*> colliders_;
    std::map<uint64_t, Pair> pairs_;
    ContactListeners<ContactListener> listeners_;
    // What each trigger's overlap test found against each collision object near it, with where both
    // stood: a pair where neither has moved (a zone on a floor) is not tested again. Forgotten when any
    // shape or collision object goes, since a new one may then take its place in memory.
    struct TriggerTouch {
        const btCollisionObject* other = nullptr;
        std::array<float, 32> poses{};  // the trigger's world transform, then the other's
        std::vector<Collider*> found;
    };
    std::unordered_map<const Collider*, std::vector<TriggerTouch>> triggerTouches_;
    unsigned shapeEpoch_ = 1, touchesEpoch_ = 0;
    std::map<int, std::function<void(float)>> stepHooks_;
    int nextHook_ = 1;
    unsigned nextId_ = 1;
    unsigned topology_ = 1;  // bumped when bodies come and go, so that colliders look again
    bool stepping_ = false;
};

}  // namespace eng
