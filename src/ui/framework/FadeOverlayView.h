#pragma once
// The full-screen image through which the screen fader covers and uncovers every change of screen.
// It shows only in frames in which the fader draws it.
#include <glm/glm.hpp>

#include "engine/scene/Handle.h"
#include "ui/framework/VisibilityHandle.h"

namespace eng {
class Image;
}

namespace jiffy {

class SceneContentLoader;

class FadeOverlayView {
public:
    static constexpr const char* kPath = "UiRoot/Fade";

    explicit FadeOverlayView(const SceneContentLoader& content);
    // The image takes the stored colour's red, green and blue with this alpha, and shows this frame.
    void SetAlpha(float alpha);
    void SetColor(glm::vec4 color) { color_ = color; }
    glm::vec4 Color() const { return color_; }
    VisibilityHandle& Handle() { return handle_; }

private:
    VisibilityHandle handle_;
    eng::Handle<eng::Image> image_;
    glm::vec4 color_{0};
};

}  // namespace jiffy
