#pragma once
// The course HUD's tier badge: one icon per course tier 0 to 4, a fill image per tier and a label.
// The runner fills the fields directly each time its amount changes and places the badge over its
// head each frame of the collecting phase.
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace jiffy {

class CourseTierBadge : public eng::Component {
public:
    std::vector<eng::Handle<eng::GameObject>> Icons;
    std::vector<eng::Handle<eng::Image>> Fills;
    eng::Handle<eng::Text> Label;

    static void Fields(eng::FieldList<CourseTierBadge>& f);

    // Shows the icon of `index` alone, with its fill at `fill` (0 to 1).
    void ShowTier(int index, float fill);
    // Moves the badge over a world point as the main camera sees it.
    void PlaceOver(glm::vec3 world);
};

}  // namespace jiffy
