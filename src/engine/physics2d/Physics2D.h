#pragma once
// The 2D physics world of one eng::World. It steps in the fixed step (or not at all in Script mode,
// where only Simulate steps it), keeps bodies and colliders in line with their components and
// transforms before every step, writes moved bodies back to their transforms after it, and then
// delivers the contact messages (ContactListener2D). Queries see the world as it is when they run.
// The host creates it after the World and destroys it first; components find it through Of().
#include <glm/glm.hpp>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "engine/physics2d/ContactListener2D.h"
#include "engine/scene/CollisionMatrix.h"
#include "engine/scene/ContactDelivery.h"
#include "engine/scene/Handle.h"
#include "engine/scene/WorldSystem.h"

class b2Body;
class b2Fixture;
class b2World;

namespace eng {

class Collider2D;
class GameObject;
class Rigidbody2D;
class World;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* body = nullptr;
    glm::vec2 point{0};
    glm::vec2 normal{0};
    float distance = 0;  // 0 for a collider that already held the start
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D : public WorldSystem {
public:
    enum class Mode { FixedUpdate, Script };
    static constexpr float kNoLimit = 1e6f;

    explicit Physics2D(World& world);
    ~Physics2D() override;
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    // The system registered for `world`, or null.
    static Physics2D* Of(const World& world);

    Mode GetMode() const { return mode_; }
    void SetMode(Mode mode) { mode_ = mode; }
    glm::vec2 Gravity() const;
    void SetGravity(glm::vec2 gravity);
    CollisionMatrix& Layers() { return layers_; }
    const CollisionMatrix& Layers() const { return layers_; }

    // One step of `dt` seconds, whatever the mode.
    void Simulate(float dt);
    // Brings bodies and colliders in line with their components and transforms (queries do this).
    void SyncTransforms();

    // The closest hit along the ray; colliders that hold the origin are hit at distance 0.
    RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 direction, float distance = kNoLimit,
                         uint32_t layerMask = CollisionMatrix::kAllLayers,
                         QueryTriggers triggers = QueryTriggers::Collide);
    // Every collider along the ray, closest first (one hit per collider).
    std::vector<RaycastHit2D> RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance = kNoLimit,
                                         uint32_t layerMask = CollisionMatrix::kAllLayers,
                                         QueryTriggers triggers = QueryTriggers::Collide);
    // A circle swept along the direction; colliders it already overlaps are hit at distance 0.
    RaycastHit2D CircleCast(glm::vec2 origin, float radius, glm::vec2 direction, float distance = kNoLimit,
                            uint32_t layerMask = CollisionMatrix::kAllLayers,
                            QueryTriggers triggers = QueryTriggers::Collide);
    std::vector<RaycastHit2D> CircleCastAll(glm::vec2 origin, float radius, glm::vec2 direction,
                                            float distance = kNoLimit,
                                            uint32_t layerMask = CollisionMatrix::kAllLayers,
                                            QueryTriggers triggers = QueryTriggers::Collide);
    // Colliders overlapping the area, in the order they were added.
    std::vector<Collider2D*> OverlapCircle(glm::vec2 centre, float radius,
                                           uint32_t layerMask = CollisionMatrix::kAllLayers,
                                           QueryTriggers triggers = QueryTriggers::Collide);
    std::vector<Collider2D*> OverlapBox(glm::vec2 centre, glm::vec2 size, float angleDegrees = 0,
                                        uint32_t layerMask = CollisionMatrix::kAllLayers,
                                        QueryTriggers triggers = QueryTriggers::Collide);
    std::vector<Collider2D*> OverlapPoint(glm::vec2 point, uint32_t layerMask = CollisionMatrix::kAllLayers,
                                          QueryTriggers triggers = QueryTriggers::Collide);

    void FixedStep(float dt) override;
    void ObjectDestroyed(GameObject& object) override;
    int SystemOrder() const override { return -100; }

    // Called by the components as they are enabled and disabled.
    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);

private:
    using Pair = ContactPair<Collider2D, ContactPoint2D>;
    using Event = ContactEvent<Pair>;

    void SyncBody(Rigidbody2D& rb);
    void SyncCollider(Collider2D& c);
    void UpdateMass(Rigidbody2D& rb);
    void DestroyBody(Rigidbody2D& rb);
    void RenewIfEmpty();
    void DestroyFixtures(Collider2D& c);
    void WriteBack();
    void GatherPairs(std::map<uint64_t, Pair>& out);
    void Deliver(const Event& e);
    bool Accepts(const b2Fixture* f, uint32_t mask, QueryTriggers triggers) const;
    std::vector<RaycastHit2D> Cast(glm::vec2 origin, float radius, glm::vec2 direction, float distance,
                                   uint32_t mask, QueryTriggers triggers, bool closestOnly);

    class Filter;

    World& world_;
    Mode mode_ = Mode::FixedUpdate;
    CollisionMatrix layers_;
    std::unique_ptr<Filter> filter_;
    std::unique_ptr<b2World> b2world_;
    std::vector<Rigidbody2D*> bodies_;    // in the order they were added
    std::vector<Collider2D*> colliders_;  // in the order they were added
    std::map<uint64_t, Pair> pairs_;      // touching at the end of the last step
    ContactListeners<ContactListener2D> listeners_;
    unsigned nextId_ = 1;
    unsigned topology_ = 1;  // bumped when bodies come and go, so that colliders look again
    bool stepping_ = false;
};

}  // namespace eng
