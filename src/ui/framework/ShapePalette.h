#pragma once
// The colours the sort containers' shapes are painted with: the sorting stage settings' palette.
// Without the game's data (a bare test world) every index is white; an index outside the palette is
// logged and drawn white for that frame.
#include <glm/glm.hpp>

namespace jiffy {

class ShapePalette {
public:
    static glm::vec4 Colour(int index);
};

}  // namespace jiffy
