#pragma once
// Plays the states of a controller on an object tree: one current state per layer, cross-fades in
// fixed time, speed, parameters, state behaviours and clip events. The animation system steps it
// once a frame; Play and cross-fade take effect at once for the state queries and are shown by the
// next step, which starts the new state at the requested point rather than past it.
//
// Properties a state animates are written every step; once no state animates a property any more it
// gets the value it had before the animator first touched it, once, and is then left alone.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace eng {

class AnimationSystem;

enum class AnimatorUpdateMode : uint8_t { Normal, UnscaledTime };

class Animator : public Component {
public:
    // Content fields.
    std::string controllerKey;  // "controller": loaded through the animation system's library
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    float speed = 1;  // multiplies every state's time and every fade; may be negative

    static void Fields(FieldList<Animator>& f);

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const;
    // True once a controller is set up (every layer in its default state).
    bool IsInitialized() const { return controller_ != nullptr; }
    // Puts back what the animator changed, and starts every layer and parameter from its default.
    void Rebind();

    // Starts `state` on `layer` (-1: the first layer that has it) at a normalized time.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
    // Fades from what the layer plays to `state` over `seconds` of animator time; the new state starts
    // `offsetSeconds` into its clip. `normalizedTransitionTime` starts the fade part-way through.
    void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = -1, float offsetSeconds = 0,
                              float normalizedTransitionTime = 0);

    int LayerCount() const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // During a fade, the state being faded to; outside fades an empty info (fullPathHash 0).
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int layer) const;
    bool HasState(int layer, int stateHash) const;

    int ParameterCount() const;
    const AnimatorParameter& GetParameter(int index) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    // This animator's copy of a behaviour of type T, on any state; null when there is none.
    template <typename T>
    T* GetBehaviour() const {
        for (const auto& list : behaviours_) {
            for (const auto& b : list) {
                if (auto* t = dynamic_cast<T*>(b.get())) return t;
            }
        }
        return nullptr;
    }

    static int StringToHash(std::string_view name) { return AnimatorHash(name); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // One step of `dt` seconds (scaled or unscaled, as the update mode says).
    void Step(float dt);

private:
    friend class AnimationSystem;

    struct Instance {
        int state = -1;
        double time = 0;    // seconds of clip time, not wrapped
        bool fresh = true;  // not yet stepped: the first step shows the start point
        bool entered = false;
        bool active() const { return state >= 0; }
    };
    struct Layer {
        Instance current, next;
        float fadeDuration = 0, fadeElapsed = 0;
        float weight = 1;
        std::vector<Instance> exiting;  // left since the last step; told to their behaviours there
    };
    struct Binding {
        std::string path;
        AnimatedProperty property = AnimatedProperty::Position;
        FieldKind kind = FieldKind::Float;
        int channels = 1;
        Handle<GameObject> object;
        Handle<Component> component;
        void* address = nullptr;
        float rest[4] = {0, 0, 0, 0};
        float value[4] = {0, 0, 0, 0};
        bool resolved = false;
        bool touched = false;     // animated in this step
        bool wasTouched = false;  // animated in the last step
    };

    bool EnsureController();
    void ResetLayers();
    void Bind();
    void ReadCurrent(Binding& b, float* out) const;
    void Write(Binding& b, const float* v);
    void RestoreRest();
    int ResolveLayer(std::string_view state, int layer, int& stateIndex) const;
    // ResolveLayer for Play and cross-fades: loads the controller first, logs a state it cannot find.
    int LayerToPlay(std::string_view state, int layer, int& stateIndex);
    // Switches a layer to `state` at once, ending any fade.
    void Cut(Layer& layer, int state, double time);
    const AnimatorState& StateOf(int layer, const Instance& i) const;
    AnimatorStateInfo InfoOf(int layer, const Instance& i) const;
    double StateRate(int layer, const Instance& i) const;
    void Leave(Layer& layer, Instance& i);
    void Sample(int layer, const Instance& i, float weight, std::vector<char>& has, std::vector<float>& out);
    void CollectEvents(const Instance& i, int layer, double from, double to, bool inclusive);
    void Notify();
    void DispatchEvents();

    std::shared_ptr<const AnimatorController> controller_;
    AnimationSystem* system_ = nullptr;
    bool loadTried_ = false;
    unsigned generation_ = 0;  // bumped when the controller or its behaviour copies change
    std::vector<Layer> layers_;
    std::vector<float> parameters_;
    std::vector<Binding> bindings_;
    bool bound_ = false;
    // Per state (flattened over layers): binding index of each track of its clip, -1 if unresolved.
    std::vector<std::vector<int>> trackBindings_;
    std::vector<int> stateBase_;  // first flattened index of each layer
    std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours_;  // per flattened state
    std::vector<const AnimationEvent*> pendingEvents_;
    enum class Call : uint8_t { Enter, Update, Exit };
    struct Pending {
        Call call;
        int layer;
        int state;
        AnimatorStateInfo info;
    };
    // Reused every step, so that a playing animator does not allocate.
    std::vector<char> scratchHas_, scratchNextHas_;
    std::vector<float> scratchValues_, scratchNextValues_;
    std::vector<Pending> scratchCalls_;
};

}  // namespace eng
