#pragma once
// The pause menu's list for a single stage: replay or leave. Its owner keeps the cursor.
#include "ui/views/MenuListView.h"

namespace jiffy {

class MenuListViewC : public MenuListView {
public:
    static constexpr const char* kPath = "UiRoot/StageLists/Pause";
    explicit MenuListViewC(const SceneContentLoader& content)
        : MenuListView(content, kPath, std::string(kPath) + "/Panel/Buttons", "MenuListViewC") {}
};

}  // namespace jiffy
