#pragma once
// Keeps a label of the stage canvas over a point of the course (a pickup's sign), as the main
// camera sees it; it folds away while the point is behind the camera or gone. The top of the frame
// belongs to the stage HUD (stage tag, clock, medal gauge, readout): a label never rises into it, and
// it fades in on the way down, so that the far signs bunched at the horizon stay out of sight.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace eng {
class CanvasGroup;
class GameObject;
}  // namespace eng

namespace jiffy {

class CourseLabelPin : public eng::Component {
public:
    eng::Handle<eng::GameObject> target;
    glm::vec3 offset{0};
    // Canvas units below the top edge that the HUD's top row takes, and the depth below that over
    // which a label comes in from nothing to full strength.
    float clearTop = 130;
    float fadeDepth = 80;

    static void Fields(eng::FieldList<CourseLabelPin>& f);
    void Awake() override;
    void LateUpdate() override;

    // How strongly a label whose top edge stands `labelTop` canvas units from the canvas's top edge
    // (positive downwards) shows: 0 inside the HUD's band, rising to 1 over the fade depth.
    float StrengthAt(float labelTop) const;

private:
    eng::Handle<eng::CanvasGroup> group_;
};

}  // namespace jiffy
