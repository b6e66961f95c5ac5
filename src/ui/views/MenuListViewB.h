#pragma once
// The replay-or-leave list of a run, with a header that names what the run is scored by. The pause
// menu and the failed-stage choice use it during a run.
#include "ui/views/MenuListView.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace jiffy {

class MenuListViewB : public MenuListView {
public:
    static constexpr const char* kPath = "UiRoot/StageLists/Run";
    static constexpr const char* kHeaderPath = "UiRoot/StageLists/Run/Panel/RunHeader";
    static constexpr const char* kPointsHeaderKey = "stage_menu.run_header_points";
    static constexpr const char* kTimeHeaderKey = "stage_menu.run_header_time";

    explicit MenuListViewB(const SceneContentLoader& content);
    void RefreshLabels() override;
    eng::GameObject* Header() const { return header_.Get(); }

private:
    eng::Handle<eng::GameObject> header_;
    eng::Handle<eng::Text> headerText_;
};

}  // namespace jiffy
