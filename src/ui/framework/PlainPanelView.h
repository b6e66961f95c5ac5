#pragma once
// The menu backdrop that every menu screen asks for each frame while it is open: a painted-wood wall
// with a soft vignette, scaled to cover any aspect.
#include "ui/framework/MenuViewParts.h"

namespace jiffy {

class PlainPanelView : public MenuViewParts {
public:
    static constexpr const char* kPath = "UiRoot/MenuBackdrop";
    explicit PlainPanelView(const SceneContentLoader& content);
};

}  // namespace jiffy
