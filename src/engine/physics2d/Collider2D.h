#pragma once
// Base of the 2D colliders. A collider belongs to the nearest Rigidbody2D on its object or above it;
// with none it is static. It follows its transform (moved by code or animation), and changes to its
// fields (size, offset, trigger, material, enabled) take effect at the next step or query.
#include <glm/glm.hpp>

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

class b2Body;
class b2Fixture;

namespace eng {

class Physics2D;
class Rigidbody2D;

// A primitive in the collider object's local plane, before the transform.
struct LocalShape2D {
    enum class Kind { Circle, Polygon, Capsule } kind = Kind::Circle;
    std::vector<glm::vec2> points;  // circle: centre; capsule: the two end centres; polygon: corners
    float radius = 0;
};

class Collider2D : public Component {
public:
    bool isTrigger = false;
    glm::vec2 offset{0};
    float friction = 0.4f;
    float bounciness = 0;

    static void Fields(FieldList<Collider2D>& f);

    // The body this collider moves with, or null when it is static.
    Rigidbody2D* AttachedRigidbody() const;
    // Whether the collider's shape contains the world point, as of the last step or query.
    bool OverlapPoint(glm::vec2 point) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    ~Collider2D() override;

protected:
    virtual void Describe(std::vector<LocalShape2D>& out) const = 0;
    // Up to four numbers that change whenever the shape's own fields do (a cheap first test).
    virtual std::array<float, 4> ShapeFields() const = 0;

private:
    friend class Physics2D;

    Physics2D* system_ = nullptr;
    unsigned id_ = 0;
    std::vector<b2Fixture*> fixtures_;
    b2Body* ownBody_ = nullptr;        // static body of a collider without a Rigidbody2D
    Rigidbody2D* attached_ = nullptr;  // the body the fixtures are on
    int layer_ = 0;
    std::vector<float> built_;  // what the fixtures were made from, to notice changes
    // What the last sync saw; when all of it still holds, the collider is left alone.
    struct Seen {
        bool valid = false;
        unsigned topology = 0, version = 0, bodyVersion = 0;
        Handle<Rigidbody2D> body;  // a handle: the body may be destroyed meanwhile
        int layer = 0;
        std::array<float, 8> fields{};
        bool operator==(const Seen&) const = default;
    } seen_;
};

}  // namespace eng
