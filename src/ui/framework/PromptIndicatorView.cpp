/*
 * The constructor binds the splash object, its canvas group and the two pictures; SetMode then
 * chooses the picture, sets the alpha and requests the show.
 */
#include "ui/framework/PromptIndicatorView.h"

#include "core/flow/SceneContentLoader.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"

namespace jiffy {

PromptIndicatorView::PromptIndicatorView(const SceneContentLoader& content) {
    eng::GameObject* o = content.FindByPath(kPath);
    if (!o) eng::Log::Error("PromptIndicatorView: the interface has no {}", kPath);
    handle_ = VisibilityHandle(o);
    if (o) group_ = o->GetComponent<eng::CanvasGroup>();
    for (int i = 0; i < 2; ++i) pictures_[i] = content.FindByPath(kPictures[i]);
}

void PromptIndicatorView::SetMode(int mode, float alpha) {
    // The pictures are switched only when the mode changes, while the alpha and the show request
    // are renewed on every call.
    if (mode != mode_) {
        for (int i = 0; i < 2; ++i)
            if (eng::GameObject* p = pictures_[i].Get()) p->SetActive(i == mode);
        mode_ = mode;
    }
    if (eng::CanvasGroup* g = group_.Get()) g->alpha = alpha;
    handle_.RequestShow();
}

}  // namespace jiffy
