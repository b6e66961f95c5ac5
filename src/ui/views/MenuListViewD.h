#pragma once
// The list shown after a failed single stage: replay or leave, no way to back out.
#include "ui/views/MenuListView.h"

namespace jiffy {

class MenuListViewD : public MenuListView {
public:
    static constexpr const char* kPath = "UiRoot/StageLists/Failed";
    explicit MenuListViewD(const SceneContentLoader& content)
        : MenuListView(content, kPath, std::string(kPath) + "/Panel/Buttons", "MenuListViewD") {}
};

}  // namespace jiffy
