#pragma once
// The records interface for the whole run: it sits on the records content, holds the downloaded
// boards, the board view, the loading header and the backdrop, and applies their visibility once a
// frame (each is hidden on a frame nobody asked for it; nothing changes while time is stopped).
#include <memory>

#include "core/generic/SingletonBehaviour.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"
#include "steam/host/RecordsStore.h"
#include "ui/framework/VisibilityHandle.h"

namespace eng {
class Text;
}

namespace jiffy {

class GameSaveRules;
class PulseDotsIndicator;
class RecordsView;

// The loading header: the screen's caption and the dots that fill as the boards arrive.
struct RecordsHeaderView {
    VisibilityHandle handle;
    VisibilityHandle loading;
    eng::Handle<eng::Text> label;
    eng::Handle<PulseDotsIndicator> dots;
};

class RecordsUiController : public SingletonBehaviour<RecordsUiController> {
public:
    static constexpr int kExecutionOrder = 89000;

    RecordsUiController();
    ~RecordsUiController() override;
    static void Fields(eng::FieldList<RecordsUiController>&) {}

    void Init();
    void LateUpdate() override;

    RecordsView& View();
    RecordsHeaderView& Header();
    VisibilityHandle& Backdrop();
    RecordsStore& Store() { return store_; }
    const GameSaveRules* Rules();

private:
    RecordsStore store_;
    std::unique_ptr<RecordsView> view_;
    std::unique_ptr<RecordsHeaderView> header_;
    std::unique_ptr<GameSaveRules> rules_;
    VisibilityHandle backdrop_;
    bool bound_ = false;
};

}  // namespace jiffy
