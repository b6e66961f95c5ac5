#pragma once
// Base of everything a canvas draws: a tint, whether the pointer can hit it, and the mesh step that
// fills a UiMeshBuilder in the element's own space. The element's rectangle comes from the
// RectTransform of the same object.
#include <glm/glm.hpp>

#include "engine/canvas/UiMeshBuilder.h"
#include "engine/canvas/UiRect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace eng {

class RectTransform;

class Graphic : public Component {
public:
    glm::vec4 color{1};
    bool raycastTarget = true;

    static void Fields(FieldList<Graphic>& f);

    // Fills `mesh` for the rectangle `rect` (relative to the pivot). Colours are multiplied by
    // MeshTint() and the alpha of groups afterwards, so most graphics write white.
    virtual void PopulateMesh(UiMeshBuilder& mesh, const UiRect& rect) = 0;
    virtual glm::vec4 MeshTint() const { return color; }
    // Whether the mesh is moved so that the rectangle's lower-left corner lands on a whole pixel
    // (text, whose glyphs map texels to pixels one to one from that corner).
    virtual bool SnapsToPixels() const { return false; }
    // Whether a point of the element's space (relative to the pivot) hits it.
    virtual bool HitTest(glm::vec2 local, const UiRect& rect) const { return rect.Contains(local); }

    // A second alpha that hides a graphic without touching its colour (a renderer's own alpha).
    void SetRendererAlpha(float alpha) { rendererAlpha_ = alpha; }
    float RendererAlpha() const { return rendererAlpha_; }

    // Target pixels per unit of this element's space for a canvas drawn at `canvasScale`: the canvas's
    // scale times the element's own, the latter in steps of 1/8 so that a pulsing element does not ask
    // for a new raster size every frame.
    static float PixelScaleOf(const glm::mat4& elementToCanvas, float canvasScale);

    RectTransform* Rect() const;
    UiRect LocalRect() const;

private:
    float rendererAlpha_ = 1;
};

}  // namespace eng
