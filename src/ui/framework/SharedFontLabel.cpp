#include "ui/framework/SharedFontLabel.h"

#include "engine/scene/GameObject.h"
#include "ui/framework/AspectScaleFit.h"

namespace jiffy {

// Our content scenes name their fonts on every text, so there is no reference font to hand on.
SharedFontLabel::SharedFontLabel(const SceneContentLoader& content, const char* path) {
    eng::GameObject* o = Require(content, "SharedFontLabel", path);
    handle = VisibilityHandle(o);
    if (o && !o->GetComponent<AspectScaleFit>()) o->AddComponent<AspectScaleFit>();
}

}  // namespace jiffy
