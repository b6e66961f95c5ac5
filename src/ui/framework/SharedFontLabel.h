#pragma once
// One of the two notices a failed stage shows (this one for a single stage; SharedFontLabelB for a
// run): a banner scaled to cover any aspect. Both are built by the same recipe on different objects.
#include "ui/framework/MenuViewParts.h"

namespace jiffy {

class SharedFontLabel : public MenuViewParts {
public:
    static constexpr const char* kPath = "UiRoot/FailNotice";
    explicit SharedFontLabel(const SceneContentLoader& content) : SharedFontLabel(content, kPath) {}

protected:
    SharedFontLabel(const SceneContentLoader& content, const char* path);
};

}  // namespace jiffy
