#pragma once
// A picture that the art kit's pictures are laid out on, the way the canvas will show them: plain
// pictures at a size, nine-sliced ones stretched over a rectangle (borders kept, the rest stretched,
// sampled bilinearly), composited over what is there.
#include <glm/glm.hpp>

#include "engine/render/Picture.h"

namespace art {

class SheetCanvas {
public:
    SheetCanvas(int width, int height, glm::u8vec4 fill);

    eng::Picture& Picture() { return image_; }
    void FillRect(int x, int y, int w, int h, glm::u8vec4 colour);
    // Vertical gradient, for backgrounds that look like the surfaces widgets sit on.
    void FillGradient(int x, int y, int w, int h, glm::u8vec4 top, glm::u8vec4 bottom);
    // Draws `src` with its top-left at (x, y), scaled to w x h. `border` (left, bottom, right, top, in
    // source pixels) slices it; its screen size is border * borderScale. `tint` multiplies the picture,
    // as an image colour does.
    void Draw(const eng::Picture& src, int x, int y, int w, int h, glm::vec4 border = glm::vec4(0),
              float borderScale = 1, glm::vec4 tint = glm::vec4(1));

private:
    glm::vec4 Sample(const eng::Picture& src, float u, float v) const;
    void Blend(int x, int y, glm::vec4 colour);

    eng::Picture image_;
};

}  // namespace art
