#pragma once
// The failed-stage notice of a run (see SharedFontLabel).
#include "ui/framework/SharedFontLabel.h"

namespace jiffy {

class SharedFontLabelB : public SharedFontLabel {
public:
    static constexpr const char* kPath = "UiRoot/RunFailNotice";
    explicit SharedFontLabelB(const SceneContentLoader& content) : SharedFontLabel(content, kPath) {}
};

}  // namespace jiffy
