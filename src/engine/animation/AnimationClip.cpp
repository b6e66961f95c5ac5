/*
 * Turns a clip's JSON into tracks and events, and gives their values at a clip time. Parse goes
 * from the top down; for a track, ReadTrack settles the target through ReadProperty first, because
 * its kind, channel count and stepping decide how ReadKeys and ReadValue take the values. One
 * FieldContext passes through the readers, and its pointer is moved to the place being read before
 * a check, so that an error names that place. The first failure ends the parse with null. To play
 * a clip, LocalTime maps the running time into it and Sample reads a track there.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/JsonChecks.h"
#include "engine/scene/ComponentRegistry.h"

namespace eng {

// `out` needs room for `channels` floats. The track needs one curve per channel or, when stepped,
// at least one key; the readers below refuse empty lists.
void AnimationTrack::Sample(float t, float* out) const {
    if (!stepped) {
        for (int c = 0; c < channels; ++c) out[c] = curves[c].Evaluate(t);
        return;
    }
    // The last key at or before t; before the first key the first key holds.
    auto it =
        std::upper_bound(steps.begin(), steps.end(), t, [](float v, const auto& k) { return v < k.first; });
    // upper_bound finds the first key after t, so a key counts from its exact time: with keys at 0
    // and 0.6, t = 0.59 takes the first and t = 0.6 the second.
    const auto& key = it == steps.begin() ? steps.front() : *(it - 1);
    for (int c = 0; c < channels; ++c) out[c] = key.second[c];
}

std::string AnimationTrack::BindingKey() const {
    std::string what;
    switch (property) {
        case AnimatedProperty::Position:
            what = "position";
            break;
        case AnimatedProperty::Rotation:
            what = "rotation";
            break;
        case AnimatedProperty::Scale:
            what = "scale";
            break;
        case AnimatedProperty::Active:
            what = "active";
            break;
        case AnimatedProperty::ComponentEnabled:
            what = component + ".enabled";
            break;
        case AnimatedProperty::Field:
            what = component + "." + field;
            break;
    }
    // Gives "Lid|active" for a child and "|Image.color" for the animated object itself, whose path
    // is empty.
    return path + "|" + what;
}

float AnimationClip::LocalTime(double stateTime) const {
    // Also keeps fmod below from dividing by zero, which would give NaN.
    if (length_ <= 0) return 0;
    if (loop_) {
        double t = std::fmod(stateTime, static_cast<double>(length_));
        // fmod keeps the sign of its first argument: at length 1, a time of -0.25 stays -0.25 and
        // becomes 0.75 here. A time of exactly 1 wraps to 0, while a clip that does not loop holds
        // 1.
        if (t < 0) t += length_;
        return static_cast<float>(t);
    }
    return static_cast<float>(std::clamp(stateTime, 0.0, static_cast<double>(length_)));
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // Inserting after events of equal time keeps the list sorted whatever the order of calls, and
    // simultaneous events in the order they were added.
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

namespace {

// Numbers and flags fall to the single channel; ReadProperty turns away FieldKind::Other before
// asking.
int ChannelsOf(FieldKind kind) {
    switch (kind) {
        case FieldKind::Vec2:
            return 2;
        case FieldKind::Vec3:
            return 3;
        case FieldKind::Vec4:
            return 4;
        default:
            return 1;
    }
}

// Reads the target of a track from "property"; fills everything but the keys.
bool ReadProperty(const Json& j, AnimationTrack& track, FieldContext& c) {
    if (!j.is_string()) return c.Fail("expected a property name"), false;
    std::string p = j.get<std::string>();
    if (p == "position" || p == "rotation" || p == "scale") {
        track.property = p == "position"   ? AnimatedProperty::Position
                         : p == "rotation" ? AnimatedProperty::Rotation
                                           : AnimatedProperty::Scale;
        track.kind = FieldKind::Vec3;
        track.channels = 3;
        return true;
    }
    if (p == "active") {
        track.property = AnimatedProperty::Active;
        track.kind = FieldKind::Bool;
        // The channel count stays at its default of 1, which a flag needs.
        track.stepped = true;
        return true;
    }
    // The first dot splits the name: "Image.color" gives component "Image" and field "color".
    size_t dot = p.find('.');
    if (dot == std::string::npos) {
        c.Fail("unknown property \"" + p +
               "\": expected position, rotation, scale, active or Component.field");
        return false;
    }
    track.component = p.substr(0, dot);
    track.field = p.substr(dot + 1);
    const ComponentType* type = ComponentRegistry::Find(track.component);
    if (!type) return c.Fail("unknown component type \"" + track.component + "\""), false;
    // Tested before the declared fields, so "enabled" means the component's own flag even if its
    // type declares a field of that name.
    if (track.field == "enabled") {
        track.property = AnimatedProperty::ComponentEnabled;
        track.kind = FieldKind::Bool;
        track.stepped = true;
        return true;
    }
    const FieldInfo* info = type->fields.Find(track.field);
    if (!info) return c.Fail(track.component + " has no field \"" + track.field + "\""), false;
    if (info->kind == FieldKind::Other || !info->address) {
        c.Fail(track.component + "." + track.field + " is not a number, vector, colour or flag");
        return false;
    }
    track.property = AnimatedProperty::Field;
    track.kind = info->kind;
    track.channels = ChannelsOf(info->kind);
    // Flags and whole numbers have no values in between, so they step whatever interpolation the
    // track asks for.
    track.stepped = info->kind == FieldKind::Bool || info->kind == FieldKind::Int;
    return true;
}

// Reads one key's value into `channels` floats. The track's kind and channels must be set already,
// as they choose the accepted JSON form; a flag is stored as 1 or 0.
bool ReadValue(const Json& j, const AnimationTrack& track, std::vector<float>& out, FieldContext& c) {
    out.assign(track.channels, 0);
    if (track.kind == FieldKind::Bool) {
        if (!j.is_boolean()) return c.Fail("expected true or false"), false;
        out[0] = j.get<bool>() ? 1.0f : 0.0f;
        return true;
    }
    if (track.channels == 1) {
        if (!j.is_number()) return c.Fail("expected a number"), false;
        out[0] = j.get<float>();
        return true;
    }
    // A target of four channels is read as a colour, so it takes the forms ReadColor accepts.
    if (track.channels == 4) {
        glm::vec4 v;
        if (!ReadColor(j, v, c)) return false;
        for (int i = 0; i < 4; ++i) out[i] = v[i];
        return true;
    }
    return ReadFloats(j, out.data(), track.channels, c);
}

enum class Interpolation { Linear, Ease, Step };

// Keys [[time, value], ...] into one curve per channel (or steps).
bool ReadKeys(const Json& j, Interpolation interp, AnimationTrack& track, FieldContext& c) {
    if (!j.is_array() || j.empty()) return c.Fail("expected a list of [time, value] keys"), false;
    std::vector<std::pair<float, std::vector<float>>> keys;
    std::string base = c.pointer;
    for (size_t i = 0; i < j.size(); ++i) {
        c.pointer = base + "/" + std::to_string(i);
        const Json& k = j[i];
        if (!k.is_array() || k.size() != 2 || !k[0].is_number())
            return c.Fail("a key is [time, value]"), false;
        std::vector<float> value;
        // Points at the value inside the pair, so an error in the third key of the first track is
        // placed at /tracks/0/keys/2/1.
        c.pointer += "/1";
        if (!ReadValue(k[1], track, value, c)) return false;
        keys.emplace_back(k[0].get<float>(), std::move(value));
    }
    c.pointer = base;
    // Keys may stand in any order in the file, but Sample's search and the slopes below need them
    // sorted by time. The stable sort leaves keys of equal time in file order, so in a stepped
    // track the last of them wins.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    if (track.stepped || interp == Interpolation::Step) {
        // Step interpolation can make a vector or number track stepped too; Sample chooses between
        // steps and curves by this flag.
        track.stepped = true;
        track.steps = std::move(keys);
        return true;
    }
    track.curves.clear();
    for (int ch = 0; ch < track.channels; ++ch) {
        std::vector<CurveKey> ck(keys.size());
        // Tangents start at zero, which makes the motion level out at each key. Ease keeps them
        // so; Linear replaces them below.
        for (size_t i = 0; i < keys.size(); ++i) ck[i] = {keys[i].first, keys[i].second[ch], 0, 0};
        if (interp == Interpolation::Linear) {
            // Each key's tangents follow the segments beside it, so Hermite segments are straight.
            for (size_t i = 0; i + 1 < ck.size(); ++i) {
                float dt = ck[i + 1].time - ck[i].time;
                // From (0, 0) to (0.5, 10) the slope is 20, written as the first key's out tangent
                // and the second's in tangent. Two keys at one time get 0 instead of a division by
                // zero.
                float slope = dt > 0 ? (ck[i + 1].value - ck[i].value) / dt : 0;
                ck[i].outTangent = slope;
                ck[i + 1].inTangent = slope;
            }
        }
        track.curves.emplace_back(std::move(ck));
    }
    return true;
}

bool ReadTrack(const Json& j, AnimationTrack& track, FieldContext& c) {
    if (!CheckKeys(j, {"path", "property", "keys", "curves", "interpolation"}, c)) return false;
    std::string base = c.pointer;
    if (j.contains("path")) {
        c.pointer = base + "/path";
        if (!j["path"].is_string()) return c.Fail("expected a child path"), false;
        track.path = j["path"].get<std::string>();
    }
    c.pointer = base + "/property";
    if (!j.contains("property")) return c.Fail("missing"), false;
    if (!ReadProperty(j["property"], track, c)) return false;
    Interpolation interp = Interpolation::Linear;
    if (j.contains("interpolation")) {
        c.pointer = base + "/interpolation";
        const Json& v = j["interpolation"];
        if (v == "linear") {
            interp = Interpolation::Linear;
        } else if (v == "ease") {
            interp = Interpolation::Ease;
        } else if (v == "step") {
            interp = Interpolation::Step;
        } else {
            return c.Fail("expected one of: linear, ease, step"), false;
        }
    }
    bool hasKeys = j.contains("keys"), hasCurves = j.contains("curves");
    // Equal flags mean that both were given or neither, and both cases are refused.
    if (hasKeys == hasCurves) {
        c.pointer = base;
        return c.Fail("a track has either \"keys\" or \"curves\""), false;
    }
    if (hasKeys) {
        c.pointer = base + "/keys";
        return ReadKeys(j["keys"], interp, track, c);
    }
    c.pointer = base + "/curves";
    // Only ReadProperty can have set `stepped` by now, so this concerns the target's kind, not the
    // "interpolation" entry.
    if (track.stepped) return c.Fail("flags and whole numbers take \"keys\""), false;
    const Json& curves = j["curves"];
    if (!curves.is_array() || static_cast<int>(curves.size()) != track.channels) {
        return c.Fail("expected " + std::to_string(track.channels) + " curves, one per channel"), false;
    }
    track.curves.resize(track.channels);
    for (int ch = 0; ch < track.channels; ++ch) {
        c.pointer = base + "/curves/" + std::to_string(ch);
        if (!FieldCodec<Curve>::Read(curves[ch], track.curves[ch], c)) return false;
        // Sample evaluates each channel's curve, and LastKeyTime reads its last key.
        if (track.curves[ch].Empty()) return c.Fail("a curve needs at least one key"), false;
    }
    return true;
}

bool ReadEvent(const Json& j, AnimationEvent& e, FieldContext& c) {
    if (!CheckKeys(j, {"time", "name", "string", "float", "int"}, c)) return false;
    std::string base = c.pointer;
    c.pointer = base + "/time";
    // A missing entry is told apart from an unreadable one, and only the missing one is reported
    // here.
    if (!j.contains("time") || !FieldCodec<float>::Read(j["time"], e.time, c)) {
        if (!j.contains("time")) c.Fail("missing");
        return false;
    }
    c.pointer = base + "/name";
    if (!j.contains("name") || !FieldCodec<std::string>::Read(j["name"], e.name, c)) {
        if (!j.contains("name")) c.Fail("missing");
        return false;
    }
    if (j.contains("string")) {
        c.pointer = base + "/string";
        if (!FieldCodec<std::string>::Read(j["string"], e.stringParameter, c)) return false;
    }
    if (j.contains("float")) {
        c.pointer = base + "/float";
        if (!FieldCodec<float>::Read(j["float"], e.floatParameter, c)) return false;
    }
    if (j.contains("int")) {
        c.pointer = base + "/int";
        if (!FieldCodec<int>::Read(j["int"], e.intParameter, c)) return false;
    }
    c.pointer = base;
    return true;
}

// Time of the track's latest key, never below 0. For a curve it looks at the last key alone, which
// relies on the keys being in time order.
float LastKeyTime(const AnimationTrack& t) {
    float last = 0;
    for (const auto& curve : t.curves) {
        if (!curve.Empty()) last = std::max(last, curve.Keys().back().time);
    }
    for (const auto& s : t.steps) last = std::max(last, s.first);
    return last;
}

}  // namespace

std::shared_ptr<const AnimationClip> AnimationClip::Parse(const std::string& text, const std::string& file,
                                                          const std::string& name, std::string& error) {
    Json j;
    if (!ParseJson(text, file, j, error)) return nullptr;
    FieldContext c;
    c.file = file;
    // Hands the first recorded error to the caller, or a general message naming the file if none
    // was recorded.
    auto fail = [&]() -> std::shared_ptr<const AnimationClip> {
        error = c.errors.empty() ? file + ": invalid clip" : c.errors.front();
        return nullptr;
    };
    if (!CheckKeys(j, {"name", "length", "loop", "tracks", "events"}, c)) return fail();
    // The caller's name is the default; a "name" in the file replaces it.
    auto clip = std::make_shared<AnimationClip>(name, 0.0f, false);
    if (j.contains("name")) {
        c.pointer = "/name";
        if (!FieldCodec<std::string>::Read(j["name"], clip->name_, c)) return fail();
    }
    if (j.contains("loop")) {
        c.pointer = "/loop";
        if (!FieldCodec<bool>::Read(j["loop"], clip->loop_, c)) return fail();
    }
    if (j.contains("tracks")) {
        c.pointer = "/tracks";
        if (!j["tracks"].is_array()) return c.Fail("expected a list of tracks"), fail();
        for (size_t i = 0; i < j["tracks"].size(); ++i) {
            c.pointer = "/tracks/" + std::to_string(i);
            AnimationTrack track;
            if (!ReadTrack(j["tracks"][i], track, c)) return fail();
            // The length grows to the latest key of the tracks; events do not extend it.
            clip->length_ = std::max(clip->length_, LastKeyTime(track));
            clip->tracks_.push_back(std::move(track));
        }
    }
    if (j.contains("events")) {
        c.pointer = "/events";
        if (!j["events"].is_array()) return c.Fail("expected a list of events"), fail();
        for (size_t i = 0; i < j["events"].size(); ++i) {
            c.pointer = "/events/" + std::to_string(i);
            AnimationEvent e;
            if (!ReadEvent(j["events"][i], e, c)) return fail();
            clip->AddEvent(std::move(e));
        }
    }
    // Read after the tracks so that a stated length replaces the one found from the keys, even a
    // shorter one: keys up to 0.6 with "length": 0.5 give 0.5. Read earlier, it would be stretched
    // back to 0.6.
    if (j.contains("length")) {
        c.pointer = "/length";
        if (!FieldCodec<float>::Read(j["length"], clip->length_, c)) return fail();
        if (clip->length_ < 0) return c.Fail("a length cannot be negative"), fail();
    }
    return clip;
}

}  // namespace eng
