/*
 * Turns controller JSON into a finished, read-only controller, and holds the lookups and add
 * methods that the reader shares with controllers built in code. Parse walks the document top down
 * with one FieldContext: parameters first, then each layer with its states and their behaviours.
 * That order matters, because states refer to parameters and a layer's default refers to its
 * states, and both become indices on the spot. The readers for parameters, states and layers move
 * the context's pointer to the value being checked, restore it on success and leave it at the
 * trouble on failure. The first failure ends the parse and drops the half-built controller.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/JsonChecks.h"

namespace eng {

// Scans in order and returns the first state whose own or full path hash matches. The layer is
// range-checked here, unlike in AddState and State, so a bad index gives -1.
int AnimatorController::FindState(int layer, int hash) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return -1;
    const auto& states = layers_[layer].states;
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].nameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindParameter(int hash) const {
    for (size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].nameHash == hash) return static_cast<int>(i);
    }
    return -1;
}

// The lowest layer wins when clips share a name, then the earliest state in it. The raw pointer
// stays valid only while some shared_ptr, such as the state's own, holds the clip.
const AnimationClip* AnimatorController::FindClip(const std::string& name) const {
    for (const auto& layer : layers_) {
        for (const auto& s : layer.states) {
            if (s.clip && s.clip->Name() == name) return s.clip.get();
        }
    }
    return nullptr;
}

int AnimatorController::AddLayer(std::string name, float weight) {
    AnimatorLayer layer;
    layer.name = std::move(name);
    // The first layer has no layer below it to override, so its weight is fixed at 1: adding
    // weights 0.3 and then 0.5 stores 1 and 0.5.
    layer.weight = layers_.empty() ? 1 : weight;
    layers_.push_back(std::move(layer));
    return static_cast<int>(layers_.size()) - 1;
}

// The layer index is used unchecked, so it must come from an earlier AddLayer.
int AnimatorController::AddState(int layer, std::string name, std::shared_ptr<const AnimationClip> clip,
                                 float speed) {
    AnimatorState s;
    // Both hashes are taken before the name is moved away. In layer "Base", state "Idle" gets the
    // hashes of "Idle" and "Base.Idle".
    s.nameHash = AnimatorHash(name);
    s.fullPathHash = AnimatorHash(layers_[layer].name + "." + name);
    s.name = std::move(name);
    s.clip = std::move(clip);
    s.speed = speed;
    // Growing the vector can move its states, so a reference from State() must not be kept across
    // another AddState on the same layer.
    layers_[layer].states.push_back(std::move(s));
    return static_cast<int>(layers_[layer].states.size()) - 1;
}

// Does not look for duplicates; with two equal names FindParameter returns the earlier one.
// ReadParameter makes that check before it calls this.
int AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float defaultValue) {
    AnimatorParameter p;
    p.nameHash = AnimatorHash(name);
    p.name = std::move(name);
    p.type = type;
    p.defaultValue = defaultValue;
    parameters_.push_back(std::move(p));
    return static_cast<int>(parameters_.size()) - 1;
}

namespace {

bool ReadParameter(const Json& j, AnimatorController& ctl, FieldContext& c) {
    if (!CheckKeys(j, {"name", "type", "default"}, c)) return false;
    std::string base = c.pointer;
    std::string name, type = "float";
    c.pointer = base + "/name";
    if (!j.contains("name")) return c.Fail("missing"), false;
    if (!FieldCodec<std::string>::Read(j["name"], name, c)) return false;
    if (j.contains("type")) {
        c.pointer = base + "/type";
        if (!FieldCodec<std::string>::Read(j["type"], type, c)) return false;
    }
    AnimatorParameterType t;
    if (type == "float") {
        t = AnimatorParameterType::Float;
    } else if (type == "int") {
        t = AnimatorParameterType::Int;
    } else if (type == "bool") {
        t = AnimatorParameterType::Bool;
    } else {
        return c.Fail("expected one of: float, int, bool"), false;
    }
    float value = 0;
    if (j.contains("default")) {
        c.pointer = base + "/default";
        const Json& d = j["default"];
        // The default is read as the declared type but stored as a float, so true becomes 1 and
        // the int 3 becomes 3.0. Without the key it stays 0.
        if (t == AnimatorParameterType::Bool) {
            bool b = false;
            if (!FieldCodec<bool>::Read(d, b, c)) return false;
            value = b ? 1.0f : 0.0f;
        } else if (t == AnimatorParameterType::Int) {
            int i = 0;
            if (!FieldCodec<int>::Read(d, i, c)) return false;
            value = static_cast<float>(i);
        } else if (!FieldCodec<float>::Read(d, value, c)) {
            return false;
        }
    }
    // Compared by hash, as the lookups are, so two different names that share a hash are refused
    // too.
    if (ctl.FindParameter(AnimatorHash(name)) >= 0) {
        c.pointer = base + "/name";
        return c.Fail("parameter \"" + name + "\" is declared twice"), false;
    }
    ctl.AddParameter(name, t, value);
    c.pointer = base;
    return true;
}

// Resolves a name to an index, which works only for parameters added before the call. A failed
// lookup writes -1 to out, the same value that means no parameter in AnimatorState.
bool ReadParameterRef(const Json& j, const AnimatorController& ctl, int& out, FieldContext& c) {
    std::string name;
    if (!FieldCodec<std::string>::Read(j, name, c)) return false;
    out = ctl.FindParameter(AnimatorHash(name));
    if (out < 0) return c.Fail("no parameter \"" + name + "\""), false;
    if (ctl.Parameters()[out].type != AnimatorParameterType::Float) {
        return c.Fail("parameter \"" + name + "\" is not a float"), false;
    }
    return true;
}

bool ReadState(const Json& j, AnimatorController& ctl, int layer, const ClipResolver& clips,
               FieldContext& c) {
    if (!CheckKeys(j, {"name", "clip", "speed", "speedParameter", "timeParameter", "behaviours"}, c))
        return false;
    std::string base = c.pointer;
    std::string name;
    c.pointer = base + "/name";
    if (!j.contains("name")) return c.Fail("missing"), false;
    if (!FieldCodec<std::string>::Read(j["name"], name, c)) return false;
    // Only this layer is searched, so another layer may use the same name.
    if (ctl.FindState(layer, AnimatorHash(name)) >= 0) return c.Fail("state \"" + name + "\" twice"), false;
    std::shared_ptr<const AnimationClip> clip;
    // An explicit null means the same as leaving the key out: a state without a clip.
    if (j.contains("clip") && !j["clip"].is_null()) {
        c.pointer = base + "/clip";
        std::string key;
        if (!FieldCodec<std::string>::Read(j["clip"], key, c)) return false;
        std::string clipError;
        // An empty resolver counts as a failed load, so a controller that names clips needs one.
        clip = clips ? clips(key, clipError) : nullptr;
        if (!clip) {
            // The clip's own error names its file; say where it was asked for too.
            c.Fail("clip \"" + key + "\" did not load" + (clipError.empty() ? "" : ": " + clipError));
            return false;
        }
    }
    int s = ctl.AddState(layer, name, clip);
    // The state is filled in place. The reference holds because no later step here adds another
    // state to the layer.
    AnimatorState& state = ctl.State(layer, s);
    if (j.contains("speed")) {
        c.pointer = base + "/speed";
        if (!FieldCodec<float>::Read(j["speed"], state.speed, c)) return false;
    }
    if (j.contains("speedParameter")) {
        c.pointer = base + "/speedParameter";
        if (!ReadParameterRef(j["speedParameter"], ctl, state.speedParameter, c)) return false;
    }
    if (j.contains("timeParameter")) {
        c.pointer = base + "/timeParameter";
        if (!ReadParameterRef(j["timeParameter"], ctl, state.timeParameter, c)) return false;
    }
    if (j.contains("behaviours")) {
        c.pointer = base + "/behaviours";
        if (!j["behaviours"].is_array()) return c.Fail("expected a list of behaviours"), false;
        for (size_t i = 0; i < j["behaviours"].size(); ++i) {
            c.pointer = base + "/behaviours/" + std::to_string(i);
            auto b = StateBehaviourRegistry::Read(j["behaviours"][i], c);
            if (!b) return false;
            state.behaviours.push_back(std::move(b));
        }
    }
    c.pointer = base;
    return true;
}

bool ReadLayer(const Json& j, AnimatorController& ctl, const ClipResolver& clips, FieldContext& c) {
    if (!CheckKeys(j, {"name", "weight", "default", "states"}, c)) return false;
    std::string base = c.pointer;
    // Counted before this layer is added, so an unnamed first layer becomes "Layer0" and an
    // unnamed second one "Layer1".
    std::string name = "Layer" + std::to_string(ctl.Layers().size());
    if (j.contains("name")) {
        c.pointer = base + "/name";
        if (!FieldCodec<std::string>::Read(j["name"], name, c)) return false;
    }
    float weight = 1;
    if (j.contains("weight")) {
        c.pointer = base + "/weight";
        if (!FieldCodec<float>::Read(j["weight"], weight, c)) return false;
    }
    // The layer has to exist, with its final name, before its states are read, since AddState
    // hashes that name into each state's path.
    int layer = ctl.AddLayer(name, weight);
    c.pointer = base + "/states";
    if (!j.contains("states") || !j["states"].is_array() || j["states"].empty()) {
        return c.Fail("a layer needs a list of at least one state"), false;
    }
    for (size_t i = 0; i < j["states"].size(); ++i) {
        c.pointer = base + "/states/" + std::to_string(i);
        if (!ReadState(j["states"][i], ctl, layer, clips, c)) return false;
    }
    // Resolved after the states, because it is looked up among them. Either hash matches, so
    // "Idle" and "Base.Idle" both work in layer "Base". Without the key, index 0 stays the
    // default.
    if (j.contains("default")) {
        c.pointer = base + "/default";
        std::string def;
        if (!FieldCodec<std::string>::Read(j["default"], def, c)) return false;
        int s = ctl.FindState(layer, AnimatorHash(def));
        if (s < 0) return c.Fail("no state \"" + def + "\" in this layer"), false;
        ctl.SetDefaultState(layer, s);
    }
    c.pointer = base;
    return true;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Parse(const std::string& text,
                                                                    const std::string& file,
                                                                    const ClipResolver& clips,
                                                                    std::string& error) {
    Json j;
    // A syntax error comes back with its line and column already in it, so it bypasses the fail
    // helper below.
    if (!ParseJson(text, file, j, error)) return nullptr;
    FieldContext c;
    c.file = file;
    auto ctl = std::make_shared<AnimatorController>();
    // Hands back the first recorded error. It reads c.errors when called, which is why c.Fail
    // comes first in the comma expressions below.
    auto fail = [&]() -> std::shared_ptr<const AnimatorController> {
        error = c.errors.empty() ? file + ": invalid controller" : c.errors.front();
        return nullptr;
    };
    if (!CheckKeys(j, {"parameters", "layers"}, c)) return fail();
    if (j.contains("parameters")) {
        c.pointer = "/parameters";
        if (!j["parameters"].is_array()) return c.Fail("expected a list of parameters"), fail();
        for (size_t i = 0; i < j["parameters"].size(); ++i) {
            c.pointer = "/parameters/" + std::to_string(i);
            if (!ReadParameter(j["parameters"][i], *ctl, c)) return fail();
        }
    }
    c.pointer = "/layers";
    if (!j.contains("layers") || !j["layers"].is_array() || j["layers"].empty()) {
        return c.Fail("expected a list of one to four layers"), fail();
    }
    if (j["layers"].size() > kMaxLayers) return c.Fail("at most four layers"), fail();
    for (size_t i = 0; i < j["layers"].size(); ++i) {
        c.pointer = "/layers/" + std::to_string(i);
        if (!ReadLayer(j["layers"][i], *ctl, clips, c)) return fail();
    }
    return ctl;
}

}  // namespace eng
