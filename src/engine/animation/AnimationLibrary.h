#pragma once
// Clips and controllers loaded by key and kept for the run. The host says where the text of a key
// comes from; a key that fails to load is reported once and stays missing.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"

namespace eng {

// Fills `text` with the content of `key`, or returns false with a reason in `error`.
using ContentReader = std::function<bool(const std::string& key, std::string& text, std::string& error)>;

class AnimationLibrary {
public:
    void SetReader(ContentReader reader) { reader_ = std::move(reader); }

    // A clip's name is its "name", else the last part of its key ("figure/walk" is "walk").
    std::shared_ptr<const AnimationClip> Clip(const std::string& key);
    std::shared_ptr<const AnimatorController> Controller(const std::string& key);

    // Content made in code (tests, tools) under a key of its own.
    void Add(const std::string& key, std::shared_ptr<const AnimationClip> clip) {
        clips_[key] = std::move(clip);
    }
    void Add(const std::string& key, std::shared_ptr<const AnimatorController> c) {
        controllers_[key] = std::move(c);
    }

private:
    std::shared_ptr<const AnimationClip> LoadClip(const std::string& key, std::string& error);
    bool Read(const std::string& key, std::string& text, std::string& error) const;

    ContentReader reader_;
    std::map<std::string, std::shared_ptr<const AnimationClip>> clips_;
    std::map<std::string, std::shared_ptr<const AnimatorController>> controllers_;
};

}  // namespace eng
