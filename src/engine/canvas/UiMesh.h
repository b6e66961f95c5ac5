#pragma once
// Base of the game's custom interface shapes (gauges, bands, stacked layers): a graphic without a
// texture whose subclass writes vertex-coloured triangles every time the canvas draws it. The mesh is
// rebuilt from the subclass's state at each draw, so a subclass only keeps that state up to date.
#include "engine/canvas/Graphic.h"

namespace eng {

class UiMesh : public Graphic {
public:
    void PopulateMesh(UiMeshBuilder& mesh, const UiRect& rect) final {
        mesh.SetTexture(kNoTexture);
        BuildMesh(mesh, rect);
    }

protected:
    virtual void BuildMesh(UiMeshBuilder& mesh, const UiRect& rect) = 0;
};

}  // namespace eng
