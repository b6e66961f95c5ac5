#pragma once
// The frame-by-frame show request of one interface object: a view is on screen only in frames in
// which somebody asks for it. The interface root applies every handle once a frame; an apply touches
// the object only when the request differs from what was applied last.
#include "engine/scene/Handle.h"

namespace eng {
class GameObject;
}

namespace jiffy {

class VisibilityHandle {
public:
    enum class Mode { Activation = 0, Scale = 1 };

    VisibilityHandle() = default;
    // Hides the object at once. What was applied starts as hidden, so a view asked for in its very
    // first frame is shown by the first apply.
    VisibilityHandle(eng::GameObject* target, Mode mode = Mode::Activation);

    void RequestShow() { requested_ = true; }
    // True when the object was changed.
    bool Apply();
    void SetVisibleNow(bool visible);
    static void SetScaleVisible(eng::GameObject* object, bool visible);

    bool Applied() const { return applied_; }
    bool Requested() const { return requested_; }
    eng::GameObject* Target() const { return target_.Get(); }

private:
    eng::Handle<eng::GameObject> target_;
    Mode mode_ = Mode::Activation;
    bool requested_ = false;
    bool applied_ = false;
};

}  // namespace jiffy
