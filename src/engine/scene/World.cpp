/*
 * Builds, clones and frees the object tree and drives each frame over it. RunFrame advances the
 * clocks, then runs Starts, fixed steps, Update, routines, system animation, LateUpdate, drawing
 * and the queued destruction, in that order. Destroy only marks and queues, so pointers stay good
 * while the phases run, and FlushDestroyed does the freeing. Changes to the shape of the tree call
 * TouchTree, so that caches built from it can tell they are out of date.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <tuple>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Log.h"
#include "engine/scene/TreeOrder.h"

namespace eng {

World::World() : routines_(routineClock_) {
    scenes_.push_back(std::make_unique<Scene>("main"));
}

World::~World() {
    Clear();
}

void World::Clear() {
    // One root at a time, as at the end of a frame: OnDisable, then OnDestroy. Their messages may make
    // or destroy objects, so the lists are looked at afresh each time, and what they make goes too.
    for (;;) {
        auto scene =
            std::find_if(scenes_.begin(), scenes_.end(), [](const auto& s) { return !s->roots_.empty(); });
        if (scene == scenes_.end()) break;
        DestroyNow(*(*scene)->roots_.front());
    }
    scenes_.resize(1);
    TouchTree();
    phaseFixed_.clear();
    phaseUpdate_.clear();
    phaseLate_.clear();
    startQueue_.clear();
    destroyObjects_.clear();
    destroyComponents_.clear();
}

GameObject& World::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *object;
    ref.spawned_ = true;
    TouchTree();
    if (parent) {
        ref.parent_ = parent;
        ref.scene_ = parent->scene_;
        parent->children_.push_back(std::move(object));
        ref.UpdateActiveInHierarchy(parent->activeInHierarchy_);
    } else {
        ref.scene_ = &MainScene();
        MainScene().roots_.push_back(std::move(object));
        ref.UpdateActiveInHierarchy(true);
    }
    return ref;
}

namespace {

using ObjectMap = std::vector<std::pair<const GameObject*, GameObject*>>;

// Copies names, layers, active flags and local placement, but no components. The pairs go into the
// map parent first, and the copy stays unspawned until it is passed to Spawn.
std::unique_ptr<GameObject> CloneTree(World& world, const GameObject& source, ObjectMap& map) {
    auto copy = std::make_unique<GameObject>(world, source.Name());
    copy->SetLayer(source.Layer());
    if (!source.ActiveSelf()) copy->SetActive(false);
    const Transform& t = source.GetTransform();
    copy->GetTransform().SetLocal(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
    map.emplace_back(&source, copy.get());
    for (const auto& child : source.Children()) {
        World::AdoptUnspawned(*copy, CloneTree(world, *child, map));
    }
    return copy;
}

}  // namespace

// Links the child without activating it or marking it as spawned; Spawn does both for the finished
// tree.
void World::AdoptUnspawned(GameObject& parent, std::unique_ptr<GameObject> child) {
    child->parent_ = &parent;
    child->scene_ = parent.scene_;
    parent.children_.push_back(std::move(child));
    TouchTree();
}

// A given parent decides the scene and overrides the argument; with neither, the tree becomes a
// root of the main scene.
GameObject& World::Spawn(std::unique_ptr<GameObject> tree, GameObject* parent, Scene* scene) {
    GameObject& ref = *tree;
    TouchTree();
    if (parent) {
        scene = parent->scene_;
        parent->children_.push_back(std::move(tree));
        ref.parent_ = parent;
    } else {
        if (!scene) scene = &MainScene();
        scene->roots_.push_back(std::move(tree));
    }
    SetSceneRecursive(ref, scene);
    MarkSpawned(ref);
    // Matrices worked out before the tree had its parent are stale. Activation comes last, when
    // every object has its scene and its spawned mark.
    ref.transform_.Invalidate();
    ref.UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
    return ref;
}

void World::SetSceneRecursive(GameObject& object, Scene* scene) {
    object.scene_ = scene;
    for (auto& child : object.children_) SetSceneRecursive(*child, scene);
}

void World::MarkSpawned(GameObject& object) {
    object.spawned_ = true;
    for (auto& child : object.children_) MarkSpawned(*child);
}

GameObject& World::Instantiate(const GameObject& original, GameObject* parent) {
    ObjectMap map;
    auto tree = CloneTree(*this, original, map);
    // Gives the copy of an object inside the cloned tree, or null for one outside it.
    auto remap = [&map](const GameObject* old) -> GameObject* {
        for (auto& [from, to] : map) {
            if (from == old) return to;
        }
        return nullptr;
    };
    // Every copy gets its components before any field is copied: a reference to a component of
    // another object of the tree (a child's text, say) can only move to a copy that exists.
    std::vector<std::tuple<const Component*, Component*, const ComponentType*>> copies;
    for (auto& [from, to] : map) {
        for (const auto& c : from->Components()) {
            if (c->destroying_) continue;
            const ComponentType* type = ComponentRegistry::Find(c->TypeName());
            if (!type) {
                Log::Error("cannot clone component '{}' of '{}': type not registered", c->TypeName(),
                           from->Name());
                continue;
            }
            auto fresh = type->create();
            Component& made = *fresh;
            to->Attach(std::move(fresh), type->name.c_str(), type->hooks, type->order);
            // Set before Spawn, whose activation then finds the copied flag.
            made.enabled_ = c->enabled_;
            copies.emplace_back(c.get(), &made, type);
        }
    }
    for (auto& [from, made, type] : copies) type->fields.CopyAll(*from, *made, remap);
    return Spawn(std::move(tree), parent);
}

// Only marks and queues; FlushDestroyed frees the object at the end of the frame. A second call
// does nothing.
void World::Destroy(GameObject& object) {
    if (object.destroying_) return;
    destroyObjects_.emplace_back(&object);
    object.destroying_ = true;
}

void World::Destroy(Component& component) {
    if (component.destroying_) return;
    component.destroying_ = true;
    TouchTree();
    destroyComponents_.emplace_back(&component);
}

void World::DestroyChildren(GameObject& object) {
    for (auto& child : object.children_) Destroy(*child);
}

Scene& World::AddScene(std::string name) {
    scenes_.push_back(std::make_unique<Scene>(std::move(name)));
    TouchTree();
    return *scenes_.back();
}

Scene* World::FindScene(std::string_view name) const {
    for (const auto& s : scenes_) {
        if (s->Name() == name) return s.get();
    }
    return nullptr;
}

void World::MoveToScene(GameObject& root, Scene& scene) {
    // Only roots stand in a scene's list, so a child is detached first and the list looked up
    // afterwards.
    if (root.parent_) root.SetParent(nullptr, true);
    auto& from = root.scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == &root; });
    if (it == from.end()) return;
    auto self = std::move(*it);
    from.erase(it);
    scene.roots_.push_back(std::move(self));
    TouchTree();
    SetSceneRecursive(root, &scene);
}

// For "a/b/c" the root is "a" and the rest "b/c". The first scene with such a root decides: when
// the rest is not found there, later scenes are not tried.
GameObject* World::FindByPath(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (const auto& scene : scenes_) {
        if (GameObject* root = scene->FindRoot(first)) return root->FindChild(rest);
    }
    return nullptr;
}

void World::AddSystem(WorldSystem* system) {
    systems_.push_back(system);
    std::stable_sort(systems_.begin(), systems_.end(),
                     [](WorldSystem* a, WorldSystem* b) { return a->SystemOrder() < b->SystemOrder(); });
}

void World::RemoveSystem(WorldSystem* system) {
    std::erase(systems_, system);
}

void World::Register(Component& c) {
    if (c.hooks_ & kHookFixedUpdate) phaseFixed_.push_back(&c);
    if (c.hooks_ & kHookUpdate) phaseUpdate_.push_back(&c);
    if (c.hooks_ & kHookLateUpdate) phaseLate_.push_back(&c);
    if (c.hooks_) phasesDirty_ = true;
}

// Blanks the slots instead of erasing them, because RunPhase may be walking a list by index and
// would skip a component if the rest moved up. The next RunPhase removes the blanks.
void World::Unregister(Component& c) {
    for (auto* list : {&phaseFixed_, &phaseUpdate_, &phaseLate_}) {
        for (auto& p : *list) {
            if (p == &c) p = nullptr;
        }
    }
    phasesDirty_ = true;
}

void World::QueueStart(Component& c) {
    if (c.startQueued_) return;
    c.startQueued_ = true;
    startQueue_.emplace_back(&c);
}

void World::RunStarts() {
    // Starts may spawn objects whose own Starts then run in the same pass.
    while (!startQueue_.empty()) {
        // Taken out of the member first, since a Start may queue more while the batch is walked.
        auto batch = std::move(startQueue_);
        startQueue_.clear();
        for (auto& h : batch) {
            Component* c = h.Get();
            if (!c) continue;
            // Cleared even when the Start is skipped below, so that a component inactive now can
            // be queued again later.
            c->startQueued_ = false;
            if (c->started_ || !c->IsActiveAndEnabled()) continue;
            c->started_ = true;
            c->Start();
        }
    }
}

void World::RunPhase(unsigned hook) {
    auto& list = hook == kHookFixedUpdate ? phaseFixed_ : hook == kHookUpdate ? phaseUpdate_ : phaseLate_;
    // Tidied only before a walk. The blanks must go before the sort, whose comparison reads
    // through the pointers; components of equal order fall back to their sequence number.
    if (phasesDirty_) {
        for (auto* l : {&phaseFixed_, &phaseUpdate_, &phaseLate_}) {
            std::erase(*l, nullptr);
            std::stable_sort(l->begin(), l->end(), [](const Component* a, const Component* b) {
                return a->order_ != b->order_ ? a->order_ < b->order_ : a->sequence_ < b->sequence_;
            });
        }
        phasesDirty_ = false;
    }
    // Fixed in advance: components registered during the walk are appended and first run in a
    // later one. Slots are read by index because appending may reallocate the list.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (!c || !c->started_ || !c->IsActiveAndEnabled()) continue;
        switch (hook) {
            case kHookFixedUpdate:
                c->FixedUpdate();
                break;
            case kHookUpdate:
                c->Update();
                break;
            default:
                c->LateUpdate();
                break;
        }
    }
}

// Whole steps are taken from the accumulated scaled time and the rest carries over: with steps of
// 1/60 s, a frame of 0.04 s on an empty accumulator runs two and leaves about 0.0067 s. The step
// must be above zero, since subtracting it is what ends the loop.
void World::FixedSteps() {
    fixedAccumulator_ += time_.deltaTime;
    const double step = time_.fixedDeltaTime;
    while (fixedAccumulator_ + 1e-6 >= step) {
        fixedAccumulator_ -= step;
        time_.fixedTime += step;
        time_.inFixedStep = true;
        RunPhase(kHookFixedUpdate);
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep(time_.fixedDeltaTime);
        time_.inFixedStep = false;
    }
}

void World::RunFrame(float realDelta, const std::function<void()>& draw) {
    realDelta = std::max(0.0f, realDelta);
    time_.unscaledDeltaTime = realDelta;
    // Only scaled time is cut: with the default limit of 1/3 s and scale 1, a frame of 0.5 s adds
    // 0.5 to unscaledTime but about 0.333 to time.
    time_.deltaTime = std::min(realDelta, time_.maximumDeltaTime) * time_.timeScale;
    time_.unscaledTime += realDelta;
    time_.time += time_.deltaTime;
    ++time_.frameCount;

    // Runs first, because RunPhase passes over components that have not started.
    RunStarts();
    FixedSteps();
    RunPhase(kHookUpdate);
    // Refreshed just before Step, which judges the waits by these readings.
    routineClock_ = {time_.time, time_.unscaledTime, time_.frameCount};
    routines_.Step();
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->Animate(time_.deltaTime, time_.unscaledDeltaTime);
    RunPhase(kHookLateUpdate);
    if (draw) draw();
    FlushDestroyed();
}

// Works from the leaves up, so an object's systems and components hear of its end after its
// children are dead. Nothing is freed here; DestroyNow does that afterwards.
void World::NotifyDestroyed(GameObject& object) {
    for (auto& child : object.children_) NotifyDestroyed(*child);
    for (auto* s : systems_) s->ObjectDestroyed(object);
    for (auto& c : object.components_) ComponentDestroyedNow(*c);
    object.MarkDead();
}

// Routines are stopped first, so that none is resumed after its owner is gone. OnDestroy goes only
// to components that were awoken.
void World::ComponentDestroyedNow(Component& c) {
    routines_.StopAllOf(&c);
    if (c.awoken_) {
        Unregister(c);
        c.OnDestroy();
    }
    c.MarkDead();
}

void World::DestroyNow(GameObject& object) {
    // OnDisable for the whole tree first, as when it is deactivated, then OnDestroy.
    bool wasActive = object.activeInHierarchy_;
    if (wasActive) object.UpdateActiveInHierarchy(false);
    NotifyDestroyed(object);
    auto& list = object.parent_ ? object.parent_->children_ : object.scene_->roots_;
    // Erasing the owning pointer frees the object with its whole subtree, so the reference must
    // not be used from here on.
    std::erase_if(list, [&](const auto& p) { return p.get() == &object; });
    TouchTree();
}

void World::FlushDestroyed() {
    // OnDisable and OnDestroy may destroy further components and objects; they go in the same pass.
    while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& h : components) {
            Component* c = h.Get();
            if (!c) continue;
            if (c->enabledCalled_) {
                // Cleared before the call, so that code reached from OnDisable no longer sees the
                // component as enabled.
                c->enabledCalled_ = false;
                c->OnDisable();
            }
            ComponentDestroyedNow(*c);
            auto& comps = c->object_->components_;
            std::erase_if(comps, [c](const auto& p) { return p.get() == c; });
            TouchTree();
        }
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& h : objects) {
            // A child queued along with its parent may have gone with it, so the handle is asked
            // just before use.
            if (GameObject* o = h.Get()) DestroyNow(*o);
        }
    }
}

}  // namespace eng
