/*
 * Registers the anchors component and ties each of its handles to a field name; FrameCount is not
 * among them, since Update counts it.
 */
#include "core/app/SceneAnchors.h"

#include "engine/scene/ComponentRegistry.h"

namespace jiffy {

void SceneAnchors::Fields(eng::FieldList<SceneAnchors>& f) {
    // A new handle in the class needs its own pair here to be reachable by name.
    f("canvasCamera", &SceneAnchors::canvasCamera)("camera0", &SceneAnchors::camera0)(
        "camera1", &SceneAnchors::camera1)("camera2", &SceneAnchors::camera2)(
        "loaderParent", &SceneAnchors::loaderParent)("contentParent", &SceneAnchors::contentParent)(
        "effectRoot", &SceneAnchors::effectRoot)("overlayRoot", &SceneAnchors::overlayRoot)(
        "backdrop", &SceneAnchors::backdrop)("loadingParent", &SceneAnchors::loadingParent);
}

JIFFY_COMPONENT(SceneAnchors)

}  // namespace jiffy
