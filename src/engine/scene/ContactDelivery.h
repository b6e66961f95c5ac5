#pragma once
// The contact bookkeeping the 2D and the 3D physics worlds share: the pairs of touching colliders kept
// from step to step, the Enter, Stay and Exit events that follow from two steps' pairs, and the
// delivery of one event to the listeners of the objects involved. Each world names its listener type
// and message calls, and gathers its own pairs.
#include <algorithm>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TreeOrder.h"
#include "engine/scene/World.h"

namespace eng {

enum class ContactPhase { Enter, Stay, Exit };

// Two colliders that touched or overlapped in a step; `a` has the lower id, and the contact normals
// point from `b` toward `a`.
template <typename ColliderT, typename PointT>
struct ContactPair {
    Handle<ColliderT> a, b;
    bool trigger = false;
    std::vector<PointT> points;
};

template <typename PairT>
struct ContactEvent {
    ContactPhase phase;
    PairT pair;
};

// The events between the last step's pairs and this step's, in key order: a pair that is new enters,
// one that is gone exits, one that is still there stays; one that turned from a trigger into a
// collision or back exits as the one and enters as the other.
template <typename PairT>
std::vector<ContactEvent<PairT>> ContactEvents(const std::map<uint64_t, PairT>& before,
                                               const std::map<uint64_t, PairT>& now) {
    std::vector<ContactEvent<PairT>> events;
    auto was = before.begin();
    auto is = now.begin();
    while (was != before.end() || is != now.end()) {
        if (is == now.end() || (was != before.end() && was->first < is->first)) {
            events.push_back({ContactPhase::Exit, was->second});
            ++was;
        } else if (was == before.end() || is->first < was->first) {
            events.push_back({ContactPhase::Enter, is->second});
            ++is;
        } else {
            if (was->second.trigger != is->second.trigger) {
                events.push_back({ContactPhase::Exit, was->second});
                events.push_back({ContactPhase::Enter, is->second});
            } else {
                events.push_back({ContactPhase::Stay, is->second});
            }
            ++was;
            ++is;
        }
    }
    return events;
}

// Hands a physics world the bodies and the colliders that were enabled before it existed, tree by tree:
// a tree's bodies first, then its colliders.
template <typename BodyT, typename ColliderT, typename System>
void AddEnabledBefore(const World& world, System& system) {
    for (const auto& scene : world.Scenes()) {
        for (const auto& root : scene->Roots()) {
            std::vector<BodyT*> bodies;
            root->GetComponentsInChildren(bodies);
            for (BodyT* b : bodies)
                if (b->IsActiveAndEnabled()) system.Add(*b);
            std::vector<ColliderT*> colliders;
            root->GetComponentsInChildren(colliders);
            for (ColliderT* c : colliders)
                if (c->IsActiveAndEnabled()) system.Add(*c);
        }
    }
}

// A step's entry for two colliders, made when new; `a` has the lower id.
template <typename PairT, typename ColliderT>
PairT& PairEntry(std::map<uint64_t, PairT>& pairs, ColliderT* a, unsigned idA, ColliderT* b, unsigned idB) {
    PairT& pair = pairs[(uint64_t{idA} << 32) | idB];
    pair.a = a;
    pair.b = b;
    return pair;
}

// Puts an item into a list kept in the order of its ids, so that every walk over it is repeatable.
template <typename T, typename IdOf>
void InsertInIdOrder(std::vector<T*>& list, T* item, IdOf idOf) {
    list.insert(std::lower_bound(list.begin(), list.end(), item,
                                 [&](const T* x, const T* y) { return idOf(x) < idOf(y); }),
                item);
}

// The items of a list that sit on an object, taken apart before any of them is removed.
template <typename T>
std::vector<T*> ItemsOn(const std::vector<T*>& list, const GameObject& object) {
    std::vector<T*> found;
    for (T* item : list)
        if (&item->Object() == &object) found.push_back(item);
    return found;
}

// The listener's calls for Enter, Stay and Exit, of collisions and of triggers.
template <typename Listener, typename ColliderT, typename CollisionT>
struct ContactMessages {
    void (Listener::*collision[3])(const CollisionT&);
    void (Listener::*trigger[3])(ColliderT&);
};

// The components of each object that hear its contacts. A step delivers to the same few objects again
// and again, and most of them have no listener at all: the components are looked through once per
// shape of the tree (a component added, removed, enabled or disabled changes TreeVersion), not once per
// pair and step.
template <typename Listener>
class ContactListeners {
public:
    const std::vector<Component*>& On(const GameObject& object) {
        if (version_ != TreeVersion()) {
            found_.clear();
            version_ = TreeVersion();
        }
        auto [it, fresh] = found_.try_emplace(&object);
        if (fresh) {
            for (const auto& comp : object.Components())
                if (dynamic_cast<Listener*>(comp.get())) it->second.push_back(comp.get());
        }
        return it->second;
    }

private:
    unsigned long long version_ = 0;
    std::unordered_map<const GameObject*, std::vector<Component*>> found_;
};

// Tells every active listener on the targets (a collider's object and, when another, its body's).
// Listeners may add components or destroy things, so the list is taken as handles first, and
// delivery stops once the other collider is gone.
template <typename Listener, typename ColliderT, typename CollisionT>
void DeliverContact(GameObject* const (&targets)[2], ColliderT& other, bool trigger, ContactPhase phase,
                    const CollisionT& collision,
                    const ContactMessages<Listener, ColliderT, CollisionT>& messages,
                    ContactListeners<Listener>& known) {
    Handle<ColliderT> otherHandle(&other);
    const int p = static_cast<int>(phase);
    for (GameObject* target : targets) {
        if (!target) continue;
        const std::vector<Component*>& on = known.On(*target);
        if (on.empty()) continue;
        std::vector<Handle<Component>> listeners(on.begin(), on.end());
        for (auto& h : listeners) {
            Component* comp = h.Get();
            if (!comp || !comp->IsActiveAndEnabled() || !otherHandle) continue;
            auto* listener = dynamic_cast<Listener*>(comp);
            if (trigger) {
                (listener->*messages.trigger[p])(other);
            } else {
                (listener->*messages.collision[p])(collision);
            }
        }
    }
}

// One side of a pair's event: the collision as seen from that side's collider (with the normals turned
// for side b), told to the listeners on its object and on its body's object. `bodyOf` gives a
// collider's body, or null. A side with no listener is passed over before its collision is made.
template <typename Listener, typename ColliderT, typename CollisionT, typename PairT, typename BodyOf>
void DeliverEventSide(const ContactEvent<PairT>& e, bool sideA, BodyOf bodyOf,
                      const ContactMessages<Listener, ColliderT, CollisionT>& messages,
                      ContactListeners<Listener>& known) {
    ColliderT* self = (sideA ? e.pair.a : e.pair.b).Get();
    ColliderT* other = (sideA ? e.pair.b : e.pair.a).Get();
    if (!self || !other) return;
    CollisionT collision;
    collision.self = self;
    collision.other = other;
    collision.selfBody = bodyOf(self);
    collision.otherBody = bodyOf(other);
    GameObject* targets[2] = {&self->Object(), nullptr};
    if (collision.selfBody && &collision.selfBody->Object() != targets[0])
        targets[1] = &collision.selfBody->Object();
    if (known.On(*targets[0]).empty() && (!targets[1] || known.On(*targets[1]).empty())) return;

    if (e.phase != ContactPhase::Exit) {
        collision.contacts = e.pair.points;
        if (!sideA)
            for (auto& p : collision.contacts) p.normal = -p.normal;
    }
    using Velocity = decltype(collision.relativeVelocity);
    const Velocity vs = collision.selfBody ? collision.selfBody->Velocity() : Velocity(0);
    const Velocity vo = collision.otherBody ? collision.otherBody->Velocity() : Velocity(0);
    collision.relativeVelocity = vs - vo;
    DeliverContact(targets, *other, e.pair.trigger, e.phase, collision, messages, known);
}

}  // namespace eng
