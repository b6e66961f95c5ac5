/*
 * Runs the registered installer on the first scene's root, if there is one.
 */
#include "core/app/DebugToolsLink.h"

namespace jiffy {

void DebugToolsLink::Install(eng::GameObject& firstSceneRoot) {
    if (installer_) installer_(firstSceneRoot);
}

}  // namespace jiffy
