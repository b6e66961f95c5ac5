#pragma once
// What it really is: the stream a sort container pours, a band ten units wide hanging down from its
// origin whose right edge wobbles while it flows. Rebuilt every unpaused frame; frozen while paused.
#include <vector>

#include "engine/canvas/UiMesh.h"
#include "ui/framework/UiMeshExtensions.h"

namespace jiffy {

class RadialSegmentsGraphic : public eng::UiMesh {
public:
    float length = 0;  // only its whole part is used
    int colourIndex = 0;

    static void Fields(eng::FieldList<RadialSegmentsGraphic>& f);
    void Update() override;
    void ClearSegments() { vertices_.clear(); }
    void BuildShape(float offset);
    const std::vector<ShapeVertex>& Vertices() const { return vertices_; }
    float Clock() const { return time_; }

protected:
    void BuildMesh(eng::UiMeshBuilder& mesh, const eng::UiRect& rect) override;

private:
    float time_ = 0;
    std::vector<ShapeVertex> vertices_;
};

}  // namespace jiffy
