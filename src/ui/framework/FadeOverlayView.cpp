#include "ui/framework/FadeOverlayView.h"

#include "core/flow/SceneContentLoader.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace jiffy {

FadeOverlayView::FadeOverlayView(const SceneContentLoader& content) {
    eng::GameObject* o = content.FindByPath(kPath);
    if (!o) eng::Log::Error("FadeOverlayView: the interface has no {}", kPath);
    handle_ = VisibilityHandle(o);
    if (o) image_ = o->GetComponent<eng::Image>();
    if (o) canvas_ = o->GetComponent<eng::Canvas>();
}

void FadeOverlayView::SetAlpha(float alpha) {
    eng::Image* image = image_.Get();
    if (image) image->color = glm::vec4(glm::vec3(color_), alpha);
    handle_.RequestShow();
    // Drawing what lies under an opaque fade costs a whole frame and shows nothing: the frames of a
    // change of screen, between the fade-out's end and the fade-in's start, are drawn as the fade alone.
    const eng::Canvas* canvas = canvas_.Get();
    if (alpha >= 1 && image && canvas)
        if (auto* renderer = image->GetWorld().Service<eng::Renderer>())
            renderer->CoverFrom(image->GetWorld(), canvas->SortKey());
}

}  // namespace jiffy
