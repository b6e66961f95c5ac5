#include "ui/framework/FadeOverlayView.h"

#include "core/flow/SceneContentLoader.h"
#include "engine/canvas/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"

namespace jiffy {

FadeOverlayView::FadeOverlayView(const SceneContentLoader& content) {
    eng::GameObject* o = content.FindByPath(kPath);
    if (!o) eng::Log::Error("FadeOverlayView: the interface has no {}", kPath);
    handle_ = VisibilityHandle(o);
    if (o) image_ = o->GetComponent<eng::Image>();
}

void FadeOverlayView::SetAlpha(float alpha) {
    if (eng::Image* image = image_.Get()) image->color = glm::vec4(glm::vec3(color_), alpha);
    handle_.RequestShow();
}

}  // namespace jiffy
