/*
 * Builds the run select view lazily over this object and applies its visibility in frames whose
 * time scale isn't zero.
 */
#include "ui/run_select/RunSelectViewRoot.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "ui/run_select/RunSelectView.h"

namespace jiffy {

// Needs the complete RunSelectView, which the header only forward-declares.
RunSelectViewRoot::RunSelectViewRoot() = default;
RunSelectViewRoot::~RunSelectViewRoot() = default;

RunSelectView& RunSelectViewRoot::View() {
    if (!view_) view_ = std::make_unique<RunSelectView>(&Object());
    return *view_;
}

void RunSelectViewRoot::LateUpdate() {
    if (GetWorld().GetTime().timeScale == 0) return;
    View().Handle().Apply();
}

JIFFY_COMPONENT(RunSelectViewRoot)

}  // namespace jiffy
