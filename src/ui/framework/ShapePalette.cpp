/*
 * Looks a palette index up in the loaded sort settings, falling back to opaque white.
 */
#include "ui/framework/ShapePalette.h"

#include "core/app/AppRoot.h"
#include "engine/scene/Log.h"

namespace jiffy {

glm::vec4 ShapePalette::Colour(int index) {
    if (!AppRoot::Exists()) return glm::vec4(1);
    const auto& colours = AppRoot::Instance()->Database().sortSettingsB.colours;
    // Tested while still signed: a cast to size_t would first turn -1 into a huge number.
    if (index < 0 || index >= static_cast<int>(colours.size())) {
        eng::Log::Error("ShapePalette: colour {} is outside the palette of {}", index, colours.size());
        return glm::vec4(1);
    }
    return colours[static_cast<size_t>(index)];
}

}  // namespace jiffy
