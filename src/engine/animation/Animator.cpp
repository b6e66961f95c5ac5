/*
 * Turns the states of a controller into values written on an object tree. Setting or loading a
 * controller builds the layers, parameters and behaviour copies; the first Step after that binds
 * the clip tracks to their targets. A Step advances the playing instances, mixes their samples
 * layer by layer over the rest values, writes the result, and then calls behaviours and event
 * listeners. Playing or fading to a state only edits the instances of a layer, and the pose
 * follows in the next Step. Behaviours and track maps share one flattened state index, and a
 * generation counter tells running callbacks that these lists were rebuilt.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/AnimationEventListener.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace eng {

namespace {
// Euler degrees to a rotation, in the order Transform::SetLocalEuler uses (z, then x, then y).
glm::quat EulerToQuat(const float* e) {
    glm::vec3 r = glm::radians(glm::vec3(e[0], e[1], e[2]));
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}
glm::quat LoadQuat(const float* v) {
    // Values are stored as x, y, z, w, while this constructor is given w first.
    return glm::quat(v[3], v[0], v[1], v[2]);
}
void StoreQuat(const glm::quat& q, float* v) {
    v[0] = q.x, v[1] = q.y, v[2] = q.z, v[3] = q.w;
}
// A quaternion and its negative are the same rotation, so flipping b changes the path taken and
// not the end point. The result is normalized because it is mixed again by the layers above.
glm::quat Mix(const glm::quat& a, glm::quat b, float f) {
    if (glm::dot(a, b) < 0) b = -b;  // the short way round
    return glm::normalize(glm::slerp(a, b, f));
}

// A step that crosses more loops than this (a huge frame on a tiny clip) fires the events of the
// last ones only, rather than flooding listeners.
constexpr double kMaxEventLoops = 16;
}  // namespace

void Animator::Fields(FieldList<Animator>& f) {
    f("controller", &Animator::controllerKey)("speed", &Animator::speed);
    f.Enum("updateMode", &Animator::updateMode,
           {{"normal", AnimatorUpdateMode::Normal}, {"unscaled", AnimatorUpdateMode::UnscaledTime}});
}

JIFFY_COMPONENT(Animator)

void Animator::OnEnable() {
    system_ = GetWorld().Service<AnimationSystem>();
    if (!system_) {
        Log::Error("animator on '{}': the world has no animation system", Object().Path());
        return;
    }
    system_->Add(*this);
    // Loading here means that layers and parameters exist before the first Step; SetFloat does not
    // load a controller by itself.
    EnsureController();
}

// Only the registration is dropped. Controller, layers, parameters and bindings stay, so an
// animator enabled again goes on where it stopped. A second call, as from OnDestroy after a
// disable, finds system_ null and does nothing.
void Animator::OnDisable() {
    if (system_) system_->Remove(*this);
    system_ = nullptr;
}

void Animator::OnDestroy() {
    OnDisable();
}

// Asks the library for the controller at most once: loadTried_ is set before the request and not
// reset elsewhere, so a failed key is not requested again on every step. An empty key or a world
// without the system returns false without using up that one attempt.
bool Animator::EnsureController() {
    if (controller_) return true;
    if (loadTried_ || controllerKey.empty()) return false;
    // system_ is null while the animator is disabled; asking the world then lets Play load the
    // controller before the first enable.
    AnimationSystem* sys = system_ ? system_ : GetWorld().Service<AnimationSystem>();
    if (!sys) return false;
    loadTried_ = true;
    auto ctl = sys->Library().Controller(controllerKey);
    if (ctl) SetController(std::move(ctl));
    return controller_ != nullptr;
}

const AnimatorController* Animator::Controller() const {
    return controller_.get();
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Has to run before bindings_ is cleared, since the rest values are kept there. Without it the
    // objects would hold on to the last pose of the old controller.
    RestoreRest();
    controller_ = std::move(controller);
    ++generation_;
    bindings_.clear();
    trackBindings_.clear();
    bound_ = false;
    behaviours_.clear();
    stateBase_.clear();
    if (controller_) {
        for (const auto& layer : controller_->Layers()) {
            // With layers of 3 and 2 states, stateBase_ becomes {0, 3}, and state 1 of layer 1 is
            // found at 3 + 1 = 4. Bind walks layers and states in the same order, so
            // trackBindings_ uses the same index.
            stateBase_.push_back(static_cast<int>(behaviours_.size()));
            for (const auto& state : layer.states) {
                std::vector<std::unique_ptr<StateBehaviour>> copies;
                for (const auto& b : state.behaviours) {
                    // The controller is shared and const, so each animator works on its own
                    // copies. A behaviour for which Clone returns null is left out.
                    if (auto copy = StateBehaviourRegistry::Clone(*b)) copies.push_back(std::move(copy));
                }
                // States without behaviours get an empty list too; leaving it out would shift the
                // flattened index of every state after them.
                behaviours_.push_back(std::move(copies));
            }
        }
    }
    ResetLayers();
}

void Animator::ResetLayers() {
    layers_.clear();
    parameters_.clear();
    // These are raw pointers into the clips of the controller that was just replaced, so they must
    // not survive it. Events collected in a step are dropped when a behaviour swaps the controller
    // in that step.
    pendingEvents_.clear();
    if (!controller_) return;
    for (const auto& p : controller_->Parameters()) parameters_.push_back(p.defaultValue);
    for (const auto& l : controller_->Layers()) {
        Layer layer;
        // The first layer is the base and has weight 1 whatever the controller says. Step also
        // takes it as 1, and SetLayerWeight refuses to change it.
        layer.weight = layers_.empty() ? 1 : l.weight;
        // State -1 makes the instance inactive, so stepping, pose and queries pass over a layer
        // that has no states.
        layer.current.state = l.states.empty() ? -1 : l.defaultState;
        layers_.push_back(std::move(layer));
    }
}

void Animator::Rebind() {
    RestoreRest();
    bindings_.clear();
    trackBindings_.clear();
    bound_ = false;
    ++generation_;
    // Fresh behaviour copies too: a rebound animator starts as if new.
    auto ctl = controller_;
    // The local copy keeps the controller alive while the member is empty, and SetController
    // rebuilds everything from it. As bound_ is false, the next Step binds again and reads the
    // rest values afresh from the objects.
    controller_.reset();
    SetController(std::move(ctl));
}

// --- state control

int Animator::ResolveLayer(std::string_view state, int layer, int& stateIndex) const {
    stateIndex = -1;
    if (!controller_) return -1;
    int hash = AnimatorHash(state);
    if (layer >= 0) {
        stateIndex = controller_->FindState(layer, hash);
        return stateIndex >= 0 ? layer : -1;
    }
    for (int l = 0; l < LayerCount(); ++l) {
        stateIndex = controller_->FindState(l, hash);
        if (stateIndex >= 0) return l;
    }
    return -1;
}

// Queues an exit only for a state whose entry was already listed by Notify. A state played and
// replaced between two steps therefore vanishes without any call, and no behaviour gets an exit
// without an enter. In every case the instance is reset, which also makes it fresh again.
void Animator::Leave(Layer& layer, Instance& i) {
    if (i.active() && i.entered) layer.exiting.push_back(i);
    i = Instance{};
}

int Animator::LayerToPlay(std::string_view state, int layer, int& stateIndex) {
    // Without a controller there is nothing to play; a failed load has been reported already.
    if (!EnsureController()) return -1;
    int l = ResolveLayer(state, layer, stateIndex);
    if (l < 0) {
        Log::Error("animator on '{}': no state '{}'{}", Object().Path(), state,
                   layer >= 0 ? fmt::format(" on layer {}", layer) : std::string());
    }
    return l;
}

// Leaves both sides of a fade, so each one that was entered gets its exit in the next step. `time`
// is in seconds of clip time, not normalized.
void Animator::Cut(Layer& layer, int state, double time) {
    Leave(layer, layer.current);
    Leave(layer, layer.next);
    layer.current.state = state;
    layer.current.time = time;
    layer.fadeDuration = layer.fadeElapsed = 0;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    int s = -1;
    int l = LayerToPlay(state, layer, s);
    if (l < 0) return;
    // A normalized time of 0.5 on a state with a clip length of 2 seconds starts at 1 second.
    Cut(layers_[l], s, static_cast<double>(normalizedTime) * controller_->Layers()[l].states[s].ClipLength());
}

void Animator::CrossFadeInFixedTime(std::string_view state, float seconds, int layer, float offsetSeconds,
                                    float normalizedTransitionTime) {
    int s = -1;
    int l = LayerToPlay(state, layer, s);
    if (l < 0) return;
    Layer& L = layers_[l];
    // Written as a negation so that a NaN duration cuts as well. A layer that plays nothing has no
    // state to fade from and also switches at once.
    if (!(seconds > 0) || !L.current.active()) return Cut(L, s, offsetSeconds);
    if (L.next.active()) {
        // A fade interrupted by another: the side that shows more carries on as the one faded from.
        float f = L.fadeDuration > 0 ? L.fadeElapsed / L.fadeDuration : 1;
        // With 0.3 of 0.4 seconds gone, f is 0.75: the state being faded to becomes current, and
        // the older one, now in next, is left. With f at 0.25 there is no swap, and the state
        // being faded to is left instead.
        if (f >= 0.5f) std::swap(L.current, L.next);
        Leave(L, L.next);
    }
    // L.next is a default Instance at this point, so its fresh and entered flags already have
    // their starting values.
    L.next.state = s;
    L.next.time = offsetSeconds;
    L.fadeDuration = seconds;
    // A start of 0.25 on a fade of 2 seconds counts 0.5 seconds as gone. A start of 1 lets the
    // next step finish the fade.
    L.fadeElapsed = std::clamp(normalizedTransitionTime, 0.0f, 1.0f) * seconds;
}

// --- queries

int Animator::LayerCount() const {
    return static_cast<int>(layers_.size());
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < LayerCount() ? layers_[layer].weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer > 0 && layer < LayerCount()) layers_[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

// Checks nothing: the caller makes sure that a controller is set, the layer exists and the
// instance is active.
const AnimatorState& Animator::StateOf(int layer, const Instance& i) const {
    return controller_->Layers()[layer].states[i.state];
}

AnimatorStateInfo Animator::InfoOf(int layer, const Instance& i) const {
    AnimatorStateInfo info;
    if (!controller_ || layer < 0 || layer >= LayerCount() || !i.active()) return info;
    const AnimatorState& s = StateOf(layer, i);
    info.nameHash = s.nameHash;
    info.fullPathHash = s.fullPathHash;
    float clipLength = s.ClipLength();
    // The time is not wrapped, so the whole part counts finished loops: 5 seconds into a clip of 2
    // seconds gives 2.5.
    info.normalizedTime = static_cast<float>(i.time / clipLength);
    // The duration at the state's own speed: a clip of 2 seconds at speed -2 lasts 1 second. The
    // animator's speed and the speed parameter are not counted in. A speed of 0 would divide by
    // zero, so the plain clip length is given.
    info.length = s.speed != 0 ? clipLength / std::fabs(s.speed) : clipLength;
    info.speed = s.speed;
    info.speedMultiplier = s.speedParameter >= 0 ? parameters_[s.speedParameter] : 1.0f;
    info.loop = s.clip && s.clip->Loop();
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    return layer >= 0 && layer < LayerCount() ? InfoOf(layer, layers_[layer].current) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    return layer >= 0 && layer < LayerCount() ? InfoOf(layer, layers_[layer].next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < LayerCount() && layers_[layer].next.active();
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    std::vector<AnimatorClipInfo> out;
    if (layer < 0 || layer >= LayerCount() || !layers_[layer].current.active()) return out;
    const Layer& L = layers_[layer];
    const AnimatorState& s = StateOf(layer, L.current);
    // The two sides of a fade add up to 1: with a quarter of it done, the current clip reports
    // 0.75 and the next one 0.25. The layer's weight is not included.
    float f = L.next.active() && L.fadeDuration > 0 ? std::min(1.0f, L.fadeElapsed / L.fadeDuration) : 0;
    if (s.clip) out.push_back({s.clip.get(), 1 - f});
    return out;
}

std::vector<AnimatorClipInfo> Animator::GetNextAnimatorClipInfo(int layer) const {
    std::vector<AnimatorClipInfo> out;
    if (layer < 0 || layer >= LayerCount() || !layers_[layer].next.active()) return out;
    const Layer& L = layers_[layer];
    const AnimatorState& s = StateOf(layer, L.next);
    float f = L.fadeDuration > 0 ? std::min(1.0f, L.fadeElapsed / L.fadeDuration) : 1;
    if (s.clip) out.push_back({s.clip.get(), f});
    return out;
}

bool Animator::HasState(int layer, int stateHash) const {
    return controller_ && controller_->FindState(layer, stateHash) >= 0;
}

// --- parameters

int Animator::ParameterCount() const {
    return static_cast<int>(parameters_.size());
}

// Needs a controller and an index from 0 to ParameterCount() - 1.
const AnimatorParameter& Animator::GetParameter(int index) const {
    return controller_->Parameters()[index];
}

namespace {
int FindParam(const AnimatorController* c, std::string_view name) {
    return c ? c->FindParameter(AnimatorHash(name)) : -1;
}
}  // namespace

// Parameters of every type are held as one float each. The name is looked up in the current
// controller, so a value set before there is one is logged and lost.
void Animator::SetFloat(std::string_view name, float value) {
    int p = FindParam(controller_.get(), name);
    if (p < 0) return Log::Warning("animator on '{}': no parameter '{}'", Object().Path(), name);
    parameters_[p] = value;
}

float Animator::GetFloat(std::string_view name) const {
    int p = FindParam(controller_.get(), name);
    return p < 0 ? 0 : parameters_[p];
}

// Goes through a float, which holds whole numbers exactly only up to 16777216 in size.
void Animator::SetInteger(std::string_view name, int value) {
    SetFloat(name, static_cast<float>(value));
}

int Animator::GetInteger(std::string_view name) const {
    // Rounds to the nearest whole number, so a stored 2.9999 reads as 3 and not 2.
    return static_cast<int>(std::lround(GetFloat(name)));
}

void Animator::SetBool(std::string_view name, bool value) {
    SetFloat(name, value ? 1.0f : 0.0f);
}

bool Animator::GetBool(std::string_view name) const {
    return GetFloat(name) != 0;
}

// --- bindings

void Animator::ReadCurrent(Binding& b, float* out) const {
    // When the object or component is gone, `out` keeps what the caller had in it.
    GameObject* o = b.object.Get();
    if (!o) return;
    Transform& t = o->GetTransform();
    switch (b.property) {
        case AnimatedProperty::Position: {
            glm::vec3 p = t.LocalPosition();
            out[0] = p.x, out[1] = p.y, out[2] = p.z;
            break;
        }
        case AnimatedProperty::Rotation:
            StoreQuat(t.LocalRotation(), out);
            break;
        case AnimatedProperty::Scale: {
            glm::vec3 s = t.LocalScale();
            out[0] = s.x, out[1] = s.y, out[2] = s.z;
            break;
        }
        case AnimatedProperty::Active:
            out[0] = o->ActiveSelf() ? 1.0f : 0.0f;
            break;
        case AnimatedProperty::ComponentEnabled:
            if (Component* c = b.component.Get()) out[0] = c->Enabled() ? 1.0f : 0.0f;
            break;
        case AnimatedProperty::Field:
            if (!b.component.Get()) break;
            switch (b.kind) {
                case FieldKind::Bool:
                    out[0] = *static_cast<bool*>(b.address) ? 1.0f : 0.0f;
                    break;
                case FieldKind::Int:
                    out[0] = static_cast<float>(*static_cast<int*>(b.address));
                    break;
                // Other kinds are read as b.channels floats in a row, and `out` must have room for
                // them.
                default:
                    std::copy_n(static_cast<float*>(b.address), b.channels, out);
                    break;
            }
            break;
    }
}

void Animator::Write(Binding& b, const float* v) {
    GameObject* o = b.object.Get();
    if (!o) return;
    Transform& t = o->GetTransform();
    switch (b.property) {
        case AnimatedProperty::Position: {
            glm::vec3 p(v[0], v[1], v[2]);
            // Transforms are set only when the value differs, so a pose that holds still causes no
            // setter calls.
            if (p != t.LocalPosition()) t.SetLocalPosition(p);
            break;
        }
        case AnimatedProperty::Rotation: {
            glm::quat q = LoadQuat(v);
            if (q != t.LocalRotation()) t.SetLocalRotation(q);
            break;
        }
        case AnimatedProperty::Scale: {
            glm::vec3 s(v[0], v[1], v[2]);
            if (s != t.LocalScale()) t.SetLocalScale(s);
            break;
        }
        case AnimatedProperty::Active:
            // On and off arrive as floats, and 0.5 is the dividing line: 0.7 switches on, 0.3
            // switches off.
            o->SetActive(v[0] >= 0.5f);
            break;
        case AnimatedProperty::ComponentEnabled:
            if (Component* c = b.component.Get()) c->SetEnabled(v[0] >= 0.5f);
            break;
        case AnimatedProperty::Field:
            // b.address points into the component, so it may be used only while the handle still
            // finds that component.
            if (!b.component.Get()) break;
            switch (b.kind) {
                case FieldKind::Bool:
                    *static_cast<bool*>(b.address) = v[0] >= 0.5f;
                    break;
                case FieldKind::Int:
                    *static_cast<int*>(b.address) = static_cast<int>(std::lround(v[0]));
                    break;
                default:
                    std::copy_n(v, b.channels, static_cast<float*>(b.address));
                    break;
            }
            break;
    }
}

// Makes one binding for each distinct property that the controller's clips animate, and for each
// state a map from track number to binding. Objects are looked up only here, so a child added or
// renamed later is not picked up until the controller is set again or Rebind is called.
void Animator::Bind() {
    bound_ = true;
    bindings_.clear();
    trackBindings_.assign(behaviours_.size(), {});
    if (!controller_) return;
    int flat = 0;
    for (const auto& layer : controller_->Layers()) {
        for (const auto& state : layer.states) {
            // The index advances before the clip test, so a state without a clip still uses up its
            // slot and keeps an empty map.
            auto& map = trackBindings_[flat++];
            if (!state.clip) continue;
            for (const auto& track : state.clip->Tracks()) {
                std::string key = track.BindingKey();
                int found = -1;
                for (size_t i = 0; i < bindings_.size(); ++i) {
                    // Tracks of one key agree on the property; the key holds path and property.
                    if (bindings_[i].path == key) found = static_cast<int>(i);
                }
                if (found < 0) {
                    Binding b;
                    b.path = key;
                    b.property = track.property;
                    b.kind = track.kind;
                    b.channels = track.channels;
                    // An empty track path means the animator's own object.
                    GameObject* o = track.path.empty() ? &Object() : Object().FindChild(track.path);
                    if (!o) {
                        Log::Warning("animator on '{}': clip '{}' animates '{}', which is not there",
                                     Object().Path(), state.clip->Name(), track.path);
                    } else if (track.property == AnimatedProperty::ComponentEnabled ||
                               track.property == AnimatedProperty::Field) {
                        Component* comp = nullptr;
                        for (const auto& c : o->Components()) {
                            // When the object has several components of this type, the first one
                            // is animated.
                            if (c->TypeName() == track.component) comp = c.get();
                            if (comp) break;
                        }
                        const ComponentType* type = ComponentRegistry::Find(track.component);
                        const FieldInfo* info = type ? type->fields.Find(track.field) : nullptr;
                        if (!comp) {
                            Log::Warning("animator on '{}': clip '{}' animates {} of '{}', which has none",
                                         Object().Path(), state.clip->Name(), track.component, o->Path());
                        } else {
                            b.object = o;
                            b.component = comp;
                            if (track.property == AnimatedProperty::Field && info)
                                b.address = info->address(*comp);
                            // The enabled flag needs just the component, while a field also needs
                            // its address. A field name that the registry does not have leaves the
                            // binding unresolved, and nothing is logged for it.
                            b.resolved = track.property == AnimatedProperty::ComponentEnabled || b.address;
                        }
                    } else {
                        b.object = o;
                        b.resolved = true;
                    }
                    // Has to happen before the first Write to this target, because these values
                    // are the base of the pose and what is put back later.
                    if (b.resolved) ReadCurrent(b, b.rest);
                    // Unresolved bindings are stored too. Later clips with the same key then find
                    // them, and the warning is not repeated for each clip.
                    bindings_.push_back(std::move(b));
                    found = static_cast<int>(bindings_.size()) - 1;
                }
                // The -1 entries keep the map as long as the track list, since Sample walks both
                // with one index.
                map.push_back(bindings_[found].resolved ? found : -1);
            }
        }
    }
    scratchHas_.assign(bindings_.size(), 0);
    // Each binding has four floats whatever its channel count, so the values of binding 3 start at
    // index 12.
    scratchValues_.assign(bindings_.size() * 4, 0);
    scratchNextHas_.assign(bindings_.size(), 0);
    scratchNextValues_.assign(bindings_.size() * 4, 0);
}

// Puts back only what was animated in the last step. A property that had already returned to rest
// may have been changed by other code since, and that change is kept. Clearing wasTouched makes a
// second call do nothing.
void Animator::RestoreRest() {
    for (auto& b : bindings_) {
        if (b.resolved && b.wasTouched) Write(b, b.rest);
        b.wasTouched = false;
    }
}

// --- stepping

double Animator::StateRate(int layer, const Instance& i) const {
    // The three factors multiply: animator speed 2, state speed 0.5 and a parameter of -1 give -1,
    // so the clip runs backwards at its normal pace.
    const AnimatorState& s = StateOf(layer, i);
    double mul = s.speedParameter >= 0 ? parameters_[s.speedParameter] : 1.0;
    return static_cast<double>(speed) * s.speed * mul;
}

// Writes the clip's values at the instance's time into `out` and marks their bindings in `has`.
// Slots that the clip does not drive may still hold numbers from an earlier layer or step, so
// `out` may be read only where `has` is set.
void Animator::Sample(int layer, const Instance& i, float weight, std::vector<char>& has,
                      std::vector<float>& out) {
    const AnimatorState& s = StateOf(layer, i);
    if (!s.clip) return;
    int flat = stateBase_[layer] + i.state;
    float t = s.clip->LocalTime(i.time);
    const auto& tracks = s.clip->Tracks();
    const auto& map = trackBindings_[flat];
    for (size_t k = 0; k < tracks.size(); ++k) {
        int b = map[k];
        if (b < 0) continue;
        tracks[k].Sample(t, &out[b * 4]);
        has[b] = 1;
    }
}

// Appends the events lying between two points of unwrapped clip time. The list holds pointers into
// the clip, which the controller keeps alive until DispatchEvents runs.
void Animator::CollectEvents(const Instance& i, int layer, double from, double to, bool inclusive) {
    const AnimatorState& s = StateOf(layer, i);
    if (!s.clip || s.clip->Events().empty()) return;
    const auto& events = s.clip->Events();
    double L = s.clip->Length();
    bool forward = to >= from;
    double lo = std::min(from, to), hi = std::max(from, to);
    // Forward, an event at the start point fires on the first step; later steps take (from, to].
    auto inRange = [&](double t) {
        if (forward) return (inclusive ? t >= lo : t > lo) && t <= hi;
        // Backwards the range is [to, from). A step from 1.2 to 1.0 fires an event at 1.0, and the
        // following step from 1.0 to 0.8 does not fire it again.
        return t >= lo && (inclusive ? t <= hi : t < hi);
    };
    size_t first = pendingEvents_.size();
    if (!s.clip->Loop() || L <= 0) {
        for (const auto& e : events) {
            if (inRange(e.time)) pendingEvents_.push_back(&e);
        }
    } else {
        // On a looping clip of 1 second, a step from 0.9 to 2.1 gives k from 0 to 2. An event at
        // 0.5 is then tested at 0.5, 1.5 and 2.5, and fires once, at 1.5.
        double k0 = std::floor(lo / L), k1 = std::floor(hi / L);
        k0 = std::max(k0, k1 - kMaxEventLoops);
        for (double k = k0; k <= k1; ++k) {
            for (const auto& e : events) {
                if (inRange(k * L + e.time)) pendingEvents_.push_back(&e);
            }
        }
    }
    // Only the part added by this call is turned round, so events already collected from other
    // instances keep their order.
    if (!forward)
        std::reverse(pendingEvents_.begin() + static_cast<std::ptrdiff_t>(first), pendingEvents_.end());
}

void Animator::Step(float dt) {
    if (!EnsureController() || layers_.empty()) return;
    if (!bound_) Bind();
    const double adt = static_cast<double>(dt);

    // Time: every playing instance advances, fresh ones show their start point first.
    for (int l = 0; l < LayerCount(); ++l) {
        Layer& L = layers_[l];
        for (Instance* i : {&L.current, &L.next}) {
            if (!i->active()) continue;
            const AnimatorState& s = StateOf(l, *i);
            double before = i->time;
            // A time parameter replaces the speed altogether, even for a fresh instance: 0.25 on a
            // clip length of 2 seconds shows the pose at 0.5 seconds.
            if (s.timeParameter >= 0) {
                i->time = static_cast<double>(parameters_[s.timeParameter]) * s.ClipLength();
            } else if (!i->fresh) {
                i->time += adt * StateRate(l, *i);
            }
            // Without a time parameter a fresh instance has not moved, so the range is a single
            // point. The inclusive flag is what lets an event exactly there fire.
            CollectEvents(*i, l, before, i->time, i->fresh);
            i->fresh = false;
        }
        if (L.next.active()) {
            // A fade follows the animator's speed but not that of the states. The absolute value
            // lets it advance while playing backwards, and at speed 0 it stands still.
            L.fadeElapsed += static_cast<float>(std::fabs(adt * speed));
            if (L.fadeElapsed >= L.fadeDuration) {
                // Has to come before the overwrite, or the old state's behaviours would get no
                // exit.
                Leave(L, L.current);
                L.current = L.next;
                // Reset directly and not through Leave: the state goes on playing as current, with
                // its entered flag, so it gets neither an exit nor a second enter.
                L.next = Instance{};
                L.fadeDuration = L.fadeElapsed = 0;
            }
        }
    }

    // Pose: each layer overrides what the ones below set, by its weight; within a layer a fade mixes
    // the two states, and a property only one of them animates mixes with what lies below.
    const size_t n = bindings_.size();
    // The pose is built up from the rest values and not from what the objects hold now, so layer
    // weights do not pile up from step to step.
    for (auto& b : bindings_) {
        b.touched = false;
        std::copy_n(b.rest, 4, b.value);
    }
    std::vector<char>& hasNext = scratchNextHas_;
    std::vector<float>& nextValues = scratchNextValues_;
    for (int l = 0; l < LayerCount(); ++l) {
        Layer& L = layers_[l];
        float w = l == 0 ? 1.0f : L.weight;
        // A weight of 0 takes the layer out of the pose only; its time, events and behaviour calls
        // go on.
        if (w <= 0 || !L.current.active()) continue;
        std::fill(scratchHas_.begin(), scratchHas_.end(), 0);
        std::fill(hasNext.begin(), hasNext.end(), 0);
        Sample(l, L.current, 1, scratchHas_, scratchValues_);
        float f = 0;
        if (L.next.active()) {
            Sample(l, L.next, 1, hasNext, nextValues);
            f = L.fadeDuration > 0 ? std::clamp(L.fadeElapsed / L.fadeDuration, 0.0f, 1.0f) : 1.0f;
        }
        for (size_t b = 0; b < n; ++b) {
            if (!scratchHas_[b] && !hasNext[b]) continue;
            Binding& B = bindings_[b];
            // A side that does not animate this property stands in with the value from below. With
            // 0 below, a next state that sets 10 and f at 0.25, the result at full weight is 2.5.
            const float* a = scratchHas_[b] ? &scratchValues_[b * 4] : B.value;
            const float* c = hasNext[b] ? &nextValues[b * 4] : B.value;
            B.touched = true;
            if (B.property == AnimatedProperty::Rotation) {
                // Clips key euler angles; mixing goes through rotations, so layers and fades turn
                // the short way.
                glm::quat below = LoadQuat(B.value);
                // The samples are Euler degrees, but B.value already holds a quaternion. Where a
                // flag is not set, a or c points at B.value and must not go through EulerToQuat.
                glm::quat qa = scratchHas_[b] ? EulerToQuat(a) : below;
                glm::quat qc = hasNext[b] ? EulerToQuat(c) : below;
                StoreQuat(Mix(below, Mix(qa, qc, f), w), B.value);
                continue;
            }
            // Values of these kinds switch instead of blending: half-way through the fade to the
            // next state, and at half weight over the layer below.
            bool discrete = B.kind == FieldKind::Bool || B.kind == FieldKind::Int;
            float mixed[4];
            for (int ch = 0; ch < B.channels; ++ch) {
                mixed[ch] = discrete ? (f >= 0.5f ? c[ch] : a[ch]) : a[ch] + (c[ch] - a[ch]) * f;
            }
            for (int ch = 0; ch < B.channels; ++ch) {
                // With 2 below, 6 from this layer and a weight of 0.5, a blended value becomes 4.
                B.value[ch] = discrete ? (w >= 0.5f ? mixed[ch] : B.value[ch])
                                       : B.value[ch] + (mixed[ch] - B.value[ch]) * w;
            }
        }
    }
    for (auto& b : bindings_) {
        if (!b.resolved) continue;
        if (b.touched) {
            Write(b, b.value);
        } else if (b.wasTouched) {
            Write(b, b.rest);
        }
        // Carrying the flag over makes the return to rest happen once: in the step after it both
        // flags are false, and the object is left to other code.
        b.wasTouched = b.touched;
    }

    // Callbacks come after all loops over layers and bindings, because they may play states or set
    // another controller, which rebuilds those vectors.
    Notify();
    DispatchEvents();
}

void Animator::Notify() {
    // Exits of states left since the last step, then entries, then updates; calls are listed first
    // so that a behaviour may play other states (seen from the next step on).
    std::vector<Pending>& calls = scratchCalls_;
    calls.clear();
    auto hasBehaviours = [this](int l, int state) { return !behaviours_[stateBase_[l] + state].empty(); };
    for (int l = 0; l < LayerCount(); ++l) {
        Layer& L = layers_[l];
        for (const Instance& i : L.exiting) {
            // The info is taken now, since the left instance is gone once the exiting list is
            // cleared.
            if (hasBehaviours(l, i.state)) calls.push_back({Call::Exit, l, i.state, InfoOf(l, i)});
        }
        L.exiting.clear();
        for (Instance* i : {&L.current, &L.next}) {
            if (!i->active() || i->entered) continue;
            i->entered = true;
            if (hasBehaviours(l, i->state)) calls.push_back({Call::Enter, l, i->state, InfoOf(l, *i)});
        }
        // A state entered in this step also gets its first update in this step.
        for (Instance* i : {&L.current, &L.next}) {
            if (i->active() && hasBehaviours(l, i->state))
                calls.push_back({Call::Update, l, i->state, InfoOf(l, *i)});
        }
    }
    if (calls.empty()) return;
    // Moved out of the reused storage, so that nothing a behaviour does can change it under the loop.
    std::vector<Pending> running = std::move(calls);
    calls.clear();
    const unsigned generation = generation_;
    for (const Pending& p : running) {
        auto& list = behaviours_[stateBase_[p.layer] + p.state];
        // SetController and Rebind rebuild behaviours_, after which `list` no longer refers to
        // anything valid. The generation must therefore be compared before list.size() is read.
        for (size_t k = 0; generation == generation_ && k < list.size(); ++k) {
            StateBehaviour& b = *list[k];
            switch (p.call) {
                case Call::Enter:
                    b.OnStateEnter(*this, p.info, p.layer);
                    break;
                case Call::Update:
                    b.OnStateUpdate(*this, p.info, p.layer);
                    break;
                case Call::Exit:
                    b.OnStateExit(*this, p.info, p.layer);
                    break;
            }
        }
        // The calls still waiting name layers and states of the old set, so they are dropped.
        if (generation != generation_) break;
    }
    running.clear();
    scratchCalls_ = std::move(running);  // keep the storage for the next step
}

void Animator::DispatchEvents() {
    if (pendingEvents_.empty()) return;
    // Working on a local list lets a listener set a controller or rebind, both of which clear
    // pendingEvents_, without disturbing this loop.
    auto events = std::move(pendingEvents_);
    pendingEvents_.clear();
    // The controller (and so the events) stays alive while this copy is held.
    auto keep = controller_;
    // A listener may destroy components, so handles are kept and asked again before each call.
    std::vector<Handle<Component>> listeners;
    for (const auto& c : Object().Components()) {
        if (dynamic_cast<AnimationEventListener*>(c.get())) listeners.emplace_back(c.get());
    }
    for (const AnimationEvent* e : events) {
        for (auto& h : listeners) {
            Component* c = h.Get();
            // Enabled is checked for each event, so a listener switched off during an earlier
            // event gets no more of them.
            if (c && c->Enabled()) dynamic_cast<AnimationEventListener*>(c)->OnAnimationEvent(*this, *e);
        }
    }
}

}  // namespace eng
