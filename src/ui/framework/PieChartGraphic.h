#pragma once
// What it really is: the stacked coloured layers inside one sort container, in the container's own
// frame (x -50..50, y -250..250). The surface stays level while the container tilts, the top layer
// waves while `wobble` is on, and a last layer runs up the wall as it pours out. Each layer is a quad
// shaded from the colour in shadow on one side to its colour on the other, mirrored with the container.
#include <vector>

#include "engine/canvas/UiMesh.h"
#include "ui/framework/UiMeshExtensions.h"

namespace jiffy {

class PieChartGraphic : public eng::UiMesh {
public:
    struct Layer {
        int amount = 0;  // height amount / 2 units
        int colourIndex = 0;
    };
    static constexpr int kLayerCount = 4;
    static constexpr float kHalfWidth = 50, kHalfHeight = 250, kFullAmount = 100;

    bool wobble = false;
    std::vector<Layer> segments = std::vector<Layer>(kLayerCount);

    static void Fields(eng::FieldList<PieChartGraphic>& f);
    void Update() override;
    void ClearSegmentRefs();
    // `tilt` in [-1, 1): the container's z rotation over 180 degrees; `wave` the top layer's offset.
    void BuildLayers(float tilt, float wave, bool flipped);
    const std::vector<ShapeVertex>& Vertices() const { return vertices_; }
    float Clock() const { return time_; }

protected:
    void BuildMesh(eng::UiMeshBuilder& mesh, const eng::UiRect& rect) override;

private:
    float time_ = 0;
    std::vector<ShapeVertex> vertices_;
};

}  // namespace jiffy
