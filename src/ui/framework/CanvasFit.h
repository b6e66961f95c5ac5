#pragma once
// The design canvas's height for a screen: the interface is laid out 1920 units wide, and its height
// follows the screen's aspect (1080 at 16:9, 1200 at 16:10, 810 at 21:9).
#include <glm/glm.hpp>

namespace eng {
class World;
}

namespace jiffy {

class CanvasFit {
public:
    static constexpr int kDesignWidth = 1920;
    static constexpr float kDesignHeight = 1080;
    static float ReferenceHeight(int width, int height);
    // The screen that the world's canvas system lays out for (1920 x 1080 without one).
    static glm::ivec2 ScreenOf(const eng::World& world);
};

}  // namespace jiffy
