#pragma once
// How a world shows on the menus: its accent colour and the colour of text on it (from the theme's
// worlds), its emblem, and the text keys of its name and descriptions. Read once from the theme.
#include <string>

#include <glm/glm.hpp>

namespace eng {
class AssetStore;
}

namespace jiffy {

struct WorldLook {
    glm::vec4 accent{0.74f, 0.49f, 0.27f, 1};
    glm::vec4 text{0.97f, 0.93f, 0.85f, 1};
    std::string emblem;     // sprite key
    std::string themeName;  // the theme's name of the world ("sort" for the amounts world)
    std::string nameKey;    // "world.name.board"
    std::string descriptionA, descriptionB;

    // The look of world 1 to 5; a neutral wooden look for anything else.
    static const WorldLook& Of(int world);
    // Reads the theme's colours (once; later calls do nothing).
    static void Load(eng::AssetStore& assets);
    static glm::vec4 ParseColour(const std::string& hex, glm::vec4 fallback);
};

}  // namespace jiffy
