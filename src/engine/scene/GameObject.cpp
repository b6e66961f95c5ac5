/*
 * Manages the object tree and the messages that follow from it. A parent, or the scene for a top
 * object, owns each attached object through a unique_ptr; activity is worked out from the parent
 * downwards, and a change of it wakes, enables or disables components. Messages can re-enter this
 * code by adding components or switching objects, so state is updated before they are sent.
 * Structural changes call TouchTree so that results cached per tree version are rebuilt.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Log.h"
#include "engine/scene/TreeOrder.h"
#include "engine/scene/World.h"

namespace eng {

GameObject::GameObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(this) {
    ++world_->liveObjects_;
    TouchTree();
}

GameObject::~GameObject() {
    // Cleared by hand, children first, so that their destructors run while this object's other
    // members still exist.
    children_.clear();
    components_.clear();
    --world_->liveObjects_;
    TouchTree();
}

void GameObject::SetLayerRecursively(int layer) {
    layer_ = layer;
    for (auto& child : children_) child->SetLayerRecursively(layer);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

// An unchanged result ends the walk, as nothing below depends on more than this flag. Going
// active, an object's components precede its children; going inactive, the children come first, so
// their OnDisable runs before that of the parent's components.
void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_ && !destroying_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (!spawned_) return;
    if (now) {
        ActivateComponents();
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActiveInHierarchy(true);
    } else {
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActiveInHierarchy(false);
        DeactivateComponents();
    }
}

void GameObject::ActivateComponents() {
    // Index loop: Awake and OnEnable may add components, which are activated in turn.
    for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
        // Refers to the component itself, not its slot, so it survives the vector growing during a
        // message.
        Component& c = *components_[i];
        if (c.destroying_) continue;
        if (!c.awoken_) {
            // Set before Awake because a component added there brings Attach back into this loop,
            // which must not send Awake a second time.
            c.awoken_ = true;
            world_->Register(c);
            c.Awake();
        }
        // Activity is tested again since Awake may have switched the object off.
        if (c.enabled_ && !c.enabledCalled_ && activeInHierarchy_) {
            c.enabledCalled_ = true;
            c.OnEnable();
            if (!c.started_) world_->QueueStart(c);
        }
    }
}

void GameObject::DeactivateComponents() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        // Routines stop with their object, as a player would expect from a hidden screen.
        world_->routines_.StopAllOf(&c);
        // OnDisable goes to components that had OnEnable. `awoken_` stays set, so switching the
        // object on again sends OnEnable without another Awake.
        if (c.enabledCalled_) {
            c.enabledCalled_ = false;
            c.OnDisable();
        }
    }
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPose) {
    if (parent == parent_ && (parent || scene_)) return;
    // The walk starts at the new parent itself, so an object is also refused as its own parent. A
    // cycle would cut the branch off from its scene.
    for (GameObject* p = parent; p; p = p->parent_) {
        if (p == this) {
            Log::Error("object '{}' cannot become a child of its own descendant", name_);
            return;
        }
    }
    // Read before the move, while the old parent chain still determines the world pose.
    glm::vec3 pos = transform_.Position();
    glm::quat rot = transform_.Rotation();
    std::vector<std::unique_ptr<GameObject>>& from = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    // Ownership is taken out before the slot is erased; otherwise erasing would destroy this
    // object in the middle of its own method.
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    parent_ = parent;
    TouchTree();
    if (parent) {
        parent->children_.push_back(std::move(self));
        world_->SetSceneRecursive(*this, parent->scene_);
    } else {
        scene_->roots_.push_back(std::move(self));
    }
    transform_.Invalidate();
    if (keepWorldPose) {
        transform_.SetPosition(pos);
        transform_.SetRotation(rot);
    }
    // Done last, once the tree is consistent, because it can send messages that look at the new
    // parent.
    UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
}

int GameObject::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    int from = SiblingIndex();
    // The index is the final position after removal: in A, B, C, D, moving A to 2 gives B, C, A,
    // D. Out-of-range values go to the nearest end.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from < 0 || from == index) return;
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(self));
    TouchTree();
}

GameObject* GameObject::FindChild(std::string_view path) const {
    Transform* t = transform_.Find(path);
    return t ? t->Owner() : nullptr;
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

// The fields are filled in before activation, because Awake may run inside this call and use
// Object(). On an object not yet spawned or inactive, the component waits for a later activation.
Component& GameObject::Attach(std::unique_ptr<Component> c, const char* typeName, unsigned hooks, int order) {
    Component& ref = *c;
    ref.object_ = this;
    ref.typeName_ = typeName;
    ref.hooks_ = hooks;
    ref.order_ = order;
    ref.sequence_ = ++world_->sequence_;
    components_.push_back(std::move(c));
    TouchTree();
    if (spawned_ && activeInHierarchy_) ActivateComponents();
    return ref;
}

Component& GameObject::AddComponentByName(const std::string& typeName) {
    const ComponentType* type = ComponentRegistry::Find(typeName);
    if (!type) {
        Log::Error("unknown component type '{}'", typeName);
        // An unknown name ends the program, so callers with unchecked names should ask
        // ComponentRegistry::Find first.
        std::abort();
    }
    return Attach(type->create(), type->name.c_str(), type->hooks, type->order);
}

}  // namespace eng
