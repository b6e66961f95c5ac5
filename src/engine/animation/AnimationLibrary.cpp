/*
 * Loads clips and controllers by key and keeps each result, failures included, so a key is read
 * and parsed once. Controllers get their clips through LoadClip, and so share them with direct
 * requests.
 */
#include "engine/animation/AnimationLibrary.h"

#include "engine/scene/Log.h"

namespace eng {

bool AnimationLibrary::Read(const std::string& key, std::string& text, std::string& error) const {
    if (!reader_) {
        error = "no content reader for animation \"" + key + "\"";
        return false;
    }
    return reader_(key, text, error);
}

std::shared_ptr<const AnimationClip> AnimationLibrary::LoadClip(const std::string& key, std::string& error) {
    auto it = clips_.find(key);
    if (it != clips_.end()) {
        // A null entry marks an earlier failure; the error is set again because each caller
        // expects a reason with a null.
        if (!it->second) error = "clip \"" + key + "\" failed to load earlier";
        return it->second;
    }
    std::string text;
    std::shared_ptr<const AnimationClip> clip;
    if (Read(key, text, error)) {
        size_t slash = key.rfind('/');
        // Key "hero/walk" gives the file "hero/walk.json" and the default name "walk".
        clip = AnimationClip::Parse(text, key + ".json",
                                    slash == std::string::npos ? key : key.substr(slash + 1), error);
    }
    clips_[key] = clip;
    return clip;
}

std::shared_ptr<const AnimationClip> AnimationLibrary::Clip(const std::string& key) {
    // Asked before LoadClip, which adds the key even on failure; asked afterwards, it would be
    // true each time and no error would be logged.
    bool known = clips_.count(key) != 0;
    std::string error;
    auto clip = LoadClip(key, error);
    if (!clip && !known) Log::Error("{}", error);
    return clip;
}

std::shared_ptr<const AnimatorController> AnimationLibrary::Controller(const std::string& key) {
    auto it = controllers_.find(key);
    if (it != controllers_.end()) return it->second;
    std::string text, error;
    std::shared_ptr<const AnimatorController> ctl;
    if (Read(key, text, error)) {
        ctl = AnimatorController::Parse(
            text, key + ".json", [this](const std::string& k, std::string& e) { return LoadClip(k, e); },
            error);
    }
    if (!ctl) Log::Error("{}", error);
    // A null is stored too, so a failed controller is logged once and later requests return null
    // quietly.
    controllers_[key] = ctl;
    return ctl;
}

}  // namespace eng
