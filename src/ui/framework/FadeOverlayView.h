#pragma once
// The full-screen image through which the screen fader covers and uncovers every change of screen.
// It shows only in frames in which the fader draws it; while it is opaque, nothing beneath it is drawn.
#include <glm/glm.hpp>

#include "engine/scene/Handle.h"
#include "ui/framework/VisibilityHandle.h"

namespace eng {
class Canvas;
class Image;
}  // namespace eng

namespace jiffy {

class SceneContentLoader;

class FadeOverlayView {
public:
    static constexpr const char* kPath = "UiRoot/Fade";

    explicit FadeOverlayView(const SceneContentLoader& content);
    // The image takes the stored colour's red, green and blue with this alpha, and shows this frame.
    // At full alpha the frame is drawn as covered: the world and the canvases beneath are left out.
    void SetAlpha(float alpha);
    void SetColor(glm::vec4 color) { color_ = color; }
    glm::vec4 Color() const { return color_; }
    VisibilityHandle& Handle() { return handle_; }

private:
    VisibilityHandle handle_;
    eng::Handle<eng::Image> image_;
    eng::Handle<eng::Canvas> canvas_;
    glm::vec4 color_{0};
};

}  // namespace jiffy
