#pragma once
// The states an animator can play: up to four layers of named states, each a clip with a speed, an
// optional speed-multiplier or time parameter and its state behaviours, plus the parameters.
//
//   { "parameters": [ { "name": "SpeedScale", "type": "float", "default": 1 } ],
//     "layers": [
//       { "name": "Base", "default": "Idle",
//         "states": [ { "name": "Idle", "clip": "figure/idle" },
//                     { "name": "Walk", "clip": "figure/walk", "speed": 1.5, "speedParameter": "SpeedScale",
//                       "behaviours": [ { "type": "FootstepDust", "frame": 12 } ] } ] },
//       { "name": "Face", "weight": 1, "states": [ { "name": "Blink", "clip": "figure/blink" } ] } ] }
//
// Layers above the first override what the layers below them set, by their weight; a state without a
// clip animates nothing and lasts one second.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateBehaviour.h"

namespace eng {

enum class AnimatorParameterType : uint8_t { Float, Int, Bool };

struct AnimatorParameter {
    std::string name;
    int nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0;  // ints and bools too (0 or 1)
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    int fullPathHash = 0;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1;
    int speedParameter = -1;  // index into the parameters, or -1
    int timeParameter = -1;   // when set, the parameter gives the normalized time and the state does not run
    std::vector<std::unique_ptr<StateBehaviour>> behaviours;  // prototypes, copied into each animator

    float ClipLength() const { return clip && clip->Length() > 0 ? clip->Length() : 1.0f; }
};

struct AnimatorLayer {
    std::string name;
    float weight = 1;
    int defaultState = 0;
    std::vector<AnimatorState> states;
};

using ClipResolver =
    std::function<std::shared_ptr<const AnimationClip>(const std::string& key, std::string& error)>;

class AnimatorController {
public:
    static constexpr int kMaxLayers = 4;

    static std::shared_ptr<const AnimatorController> Parse(const std::string& text, const std::string& file,
                                                           const ClipResolver& clips, std::string& error);

    const std::vector<AnimatorLayer>& Layers() const { return layers_; }
    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    // A state of `layer` by name, "Layer.State" path or either's hash; -1 when there is none.
    int FindState(int layer, int hash) const;
    int FindParameter(int hash) const;
    // The first clip of any state whose name equals; null when there is none.
    const AnimationClip* FindClip(const std::string& name) const;

    // For controllers built in code; every layer needs at least one state before use.
    int AddLayer(std::string name, float weight = 1);
    int AddState(int layer, std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1);
    AnimatorState& State(int layer, int state) { return layers_[layer].states[state]; }
    void SetDefaultState(int layer, int state) { layers_[layer].defaultState = state; }
    int AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0);

private:
    std::vector<AnimatorLayer> layers_;
    std::vector<AnimatorParameter> parameters_;
};

}  // namespace eng
