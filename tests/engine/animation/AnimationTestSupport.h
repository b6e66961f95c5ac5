/*
 * Gives animation tests their common ground: components to animate and listen with, a log catcher,
 * and a fixture. The fixture's reader serves the library from a map, so a test writes clips and
 * controllers into the map, makes an animated object by controller key, and steps the world by
 * frames.
 */
#pragma once
// A world with an animation system whose content comes from strings, and a component with one field
// of each animatable kind.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/animation/AnimationEventListener.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace animtest {

constexpr float kFrame = 1.0f / 60.0f;

struct Gauge : eng::Component {
    float level = 0;
    glm::vec4 tint{1};
    glm::vec2 size{1, 1};
    bool lit = false;
    int count = 0;
    // Tracks address these fields by the names given here, as in "Gauge.level".
    static void Fields(eng::FieldList<Gauge>& f) {
        f("level", &Gauge::level)("tint", &Gauge::tint)("size", &Gauge::size)("lit", &Gauge::lit)(
            "count", &Gauge::count);
    }
};

struct EventLog : eng::Component, eng::AnimationEventListener {
    std::vector<std::string> heard;
    void OnAnimationEvent(eng::Animator&, const eng::AnimationEvent& e) override {
        // An event "mid" with string "x" is noted as "mid:x", one without a string by its name
        // alone.
        heard.push_back(e.name + (e.stringParameter.empty() ? "" : ":" + e.stringParameter));
    }
};

// Counts errors logged while it lives.
struct ErrorCatcher {
    std::vector<std::string> errors;
    int id;
    ErrorCatcher()
        : id(eng::Log::AddSink([this](eng::LogLevel level, std::string_view text) {
              if (level == eng::LogLevel::Error) errors.emplace_back(text);
          })) {}
    // The sink holds a pointer to this object, so it must be removed before the object is gone.
    ~ErrorCatcher() { eng::Log::RemoveSink(id); }
};

class AnimationTest : public ::testing::Test {
protected:
    eng::World world;
    // Declared after the world it refers to, so it is destroyed first.
    eng::AnimationSystem system{world};
    std::map<std::string, std::string> files;

    void SetUp() override {
        system.Library().SetReader([this](const std::string& key, std::string& text, std::string& error) {
            // Looked up when the library asks, so files can still be added after SetUp but before
            // the first use of their key.
            auto it = files.find(key);
            if (it == files.end()) {
                error = "no file for \"" + key + "\"";
                return false;
            }
            text = it->second;
            return true;
        });
    }

    // Pass an object when children or components must exist before the animator; with null a new
    // one is created.
    eng::Animator& MakeAnimated(const std::string& controller, eng::GameObject* on = nullptr) {
        eng::GameObject& o = on ? *on : world.CreateObject("figure");
        auto& a = o.AddComponent<eng::Animator>();
        a.SetController(system.Library().Controller(controller));
        return a;
    }
    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) world.RunFrame(dt);
    }
};

}  // namespace animtest
