/*
 * Binds the backdrop object and adds an AspectScaleFit only when it has none, so one set in the
 * content is kept.
 */
#include "ui/framework/PlainPanelView.h"

#include "engine/scene/GameObject.h"
#include "ui/framework/AspectScaleFit.h"

namespace jiffy {

PlainPanelView::PlainPanelView(const SceneContentLoader& content) {
    eng::GameObject* o = Require(content, "PlainPanelView", kPath);
    handle = VisibilityHandle(o);
    if (o && !o->GetComponent<AspectScaleFit>()) o->AddComponent<AspectScaleFit>();
}

}  // namespace jiffy
