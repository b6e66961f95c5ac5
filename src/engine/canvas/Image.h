#pragma once
// A sprite (or a plain colour) drawn over the element's rectangle: stretched, sliced into nine parts
// whose borders keep their size, or filled part-way (linear or radial) for gauges and timers.
#include <memory>
#include <string>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Sprite.h"

namespace eng {

enum class ImageType : uint8_t { Simple, Sliced, Filled };
enum class FillMethod : uint8_t { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Fill origins. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial90 (the corner it turns
// around): 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right. Radial180 (the edge it turns
// around): 0 bottom, 1 left, 2 top, 3 right. Radial360 (where the sweep starts): 0 bottom, 1 right,
// 2 top, 3 left.
class Image : public Graphic {
public:
    std::string sprite;  // key for SpriteLibrary; empty draws the colour
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;  // simple and filled: fit the sprite's aspect inside the rectangle
    bool fillCenter = true;       // sliced: draw the middle part
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    float pixelsPerUnitMultiplier = 1;  // sliced: larger values make the borders thinner

    static void Fields(FieldList<Image>& f);

    // Uses this sprite in place of the key's (null: back to the key).
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    const Sprite* CurrentSprite();

    void PopulateMesh(UiMeshBuilder& mesh, const UiRect& rect) override;

    // The geometry alone, for tests and for graphics that draw an image-like part.
    static void BuildSimple(UiMeshBuilder& mesh, const UiRect& rect, glm::vec2 uvMin, glm::vec2 uvMax);
    // `border` in canvas units (left, bottom, right, top); shrunk evenly when the rectangle is smaller.
    static void BuildSliced(UiMeshBuilder& mesh, const UiRect& rect, glm::vec4 border, glm::vec4 uvBorder,
                            glm::vec2 uvMin, glm::vec2 uvMax, bool fillCenter);
    static void BuildFilled(UiMeshBuilder& mesh, const UiRect& rect, glm::vec2 uvMin, glm::vec2 uvMax,
                            FillMethod method, int origin, float amount, bool clockwise);
    // The largest rectangle of `aspect` inside `rect`, placed by `pivot`.
    static UiRect FitAspect(const UiRect& rect, float aspect, glm::vec2 pivot);

private:
    std::shared_ptr<const Sprite> override_;
    std::shared_ptr<const Sprite> loaded_;
    std::string loadedKey_;
    bool loadTried_ = false;
};

}  // namespace eng
