#pragma once
// Keyframed motion of an object tree: tracks that each drive one property of the object at a child
// path (its position, euler rotation, scale, active flag, a component's enabled flag or any declared
// number, vector, colour, whole-number or flag field of a component), plus named events at set times.
//
//   { "length": 1.0, "loop": true,
//     "tracks": [
//       { "path": "Arm", "property": "rotation", "keys": [[0, [0, 0, -20]], [0.5, [0, 0, 20]]],
//         "interpolation": "ease" },
//       { "path": "Lid", "property": "active", "keys": [[0, true], [0.6, false]] },
//       { "property": "Image.color", "keys": [[0, "#ffffff"], [1, "#ffffff00"]] },
//       { "property": "BoxCollider.size", "curves": [[[0, 1, 0, 0], [1, 2, 0, 0]], [[0, 1]], [[0, 1]]] } ],
//     "events": [ { "time": 0.25, "name": "PlaySound", "string": "step" } ] }
//
// Flags and whole numbers step: a key's value holds from its time until the next key.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Curve.h"
#include "engine/scene/Fields.h"

namespace eng {

enum class AnimatedProperty : uint8_t { Position, Rotation, Scale, Active, ComponentEnabled, Field };

struct AnimationTrack {
    std::string path;  // below the animated object; empty for the object itself
    AnimatedProperty property = AnimatedProperty::Position;
    std::string component;              // type name, for ComponentEnabled and Field
    std::string field;                  // field name, for Field
    FieldKind kind = FieldKind::Float;  // storage shape of the target (Vec3 for transform tracks)
    int channels = 1;
    bool stepped = false;
    std::vector<Curve> curves;                                // one per channel, when not stepped
    std::vector<std::pair<float, std::vector<float>>> steps;  // (time, channel values), when stepped

    // Writes `channels` values at clip time `t`.
    void Sample(float t, float* out) const;
    // The same property on the same object: tracks of different clips that share a binding.
    std::string BindingKey() const;
};

struct AnimationEvent {
    float time = 0;
    std::string name;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

class AnimationClip {
public:
    // Parses and checks a clip; on failure returns null and sets `error` ("file: /pointer: message").
    static std::shared_ptr<const AnimationClip> Parse(const std::string& text, const std::string& file,
                                                      const std::string& name, std::string& error);

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    bool Loop() const { return loop_; }
    const std::vector<AnimationTrack>& Tracks() const { return tracks_; }
    const std::vector<AnimationEvent>& Events() const { return events_; }  // sorted by time

    // Clip time for a state that has run `stateTime` seconds: wrapped when looping, else held at the ends.
    float LocalTime(double stateTime) const;

    // For clips built in code.
    AnimationClip(std::string name, float length, bool loop)
        : name_(std::move(name)), length_(length), loop_(loop) {}
    void AddTrack(AnimationTrack track) { tracks_.push_back(std::move(track)); }
    void AddEvent(AnimationEvent event);

private:
    std::string name_;
    float length_ = 0;
    bool loop_ = false;
    std::vector<AnimationTrack> tracks_;
    std::vector<AnimationEvent> events_;
};

}  // namespace eng
