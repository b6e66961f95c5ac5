#pragma once
// Holds the run select board for the whole run: it sits on the board's part of the interface
// content, binds the view the first time it is asked for and applies its visibility once a frame.
#include <memory>

#include "core/generic/SingletonBehaviour.h"
#include "engine/scene/Fields.h"

namespace jiffy {

class RunSelectView;

class RunSelectViewRoot : public SingletonBehaviour<RunSelectViewRoot> {
public:
    static constexpr int kExecutionOrder = 89000;

    RunSelectViewRoot();
    ~RunSelectViewRoot() override;
    static void Fields(eng::FieldList<RunSelectViewRoot>&) {}

    RunSelectView& View();
    void LateUpdate() override;

private:
    std::unique_ptr<RunSelectView> view_;
};

}  // namespace jiffy
