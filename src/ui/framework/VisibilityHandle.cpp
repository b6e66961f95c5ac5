/*
 * Turns the show requests of a frame into one change of the object, by its active flag or its
 * scale, and forgets the request at each apply.
 */
#include "ui/framework/VisibilityHandle.h"

#include "engine/scene/GameObject.h"

namespace jiffy {

VisibilityHandle::VisibilityHandle(eng::GameObject* target, Mode mode) : target_(target), mode_(mode) {
    if (!target) return;
    if (mode == Mode::Activation) {
        target->SetActive(false);
    } else {
        // In Scale mode the object stays active and is hidden by a zero scale.
        target->SetActive(true);
        SetScaleVisible(target, false);
    }
}

bool VisibilityHandle::Apply() {
    // A request lasts for one apply. Asked for in frame 1, the object is shown; with no request in
    // frame 2, false differs from the applied true and it is hidden.
    if (requested_ == applied_) {
        requested_ = false;
        return false;
    }
    if (eng::GameObject* o = target_.Get()) {
        if (mode_ == Mode::Activation)
            o->SetActive(requested_);
        else
            SetScaleVisible(o, requested_);
    }
    applied_ = requested_;
    requested_ = false;
    return true;
}

void VisibilityHandle::SetVisibleNow(bool visible) {
    applied_ = visible;
    if (eng::GameObject* o = target_.Get()) o->SetActive(visible);
}

void VisibilityHandle::SetScaleVisible(eng::GameObject* object, bool visible) {
    if (object) object->GetTransform().SetLocalScale(glm::vec3(visible ? 1.0f : 0.0f));
}

}  // namespace jiffy
