#pragma once
// Hands one contact to the listeners of the objects involved, the same way for the 2D and the 3D
// physics worlds: each world names its listener type and message calls, and builds the collision.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace eng {

enum class ContactPhase { Enter, Stay, Exit };

// The listener's calls for Enter, Stay and Exit, of collisions and of triggers.
template <typename Listener, typename ColliderT, typename CollisionT>
struct ContactMessages {
    void (Listener::*collision[3])(const CollisionT&);
    void (Listener::*trigger[3])(ColliderT&);
};

// Tells every active listener on the targets (a collider's object and, when another, its body's).
// Listeners may add components or destroy things, so the list is taken as handles first, and
// delivery stops once the other collider is gone.
template <typename Listener, typename ColliderT, typename CollisionT>
void DeliverContact(GameObject* const (&targets)[2], ColliderT& other, bool trigger, ContactPhase phase,
                    const CollisionT& collision,
                    const ContactMessages<Listener, ColliderT, CollisionT>& messages) {
    Handle<ColliderT> otherHandle(&other);
    const int p = static_cast<int>(phase);
    for (GameObject* target : targets) {
        if (!target) continue;
        std::vector<Handle<Component>> listeners;
        for (const auto& comp : target->Components()) {
            if (dynamic_cast<Listener*>(comp.get())) listeners.emplace_back(comp.get());
        }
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

}  // namespace eng
