#pragma once
// Made after a failed stage: puts the choice sequence of the run or of the single stage on a child
// object and, once that sequence is done, holds the chosen index for the stage's life cycle, which
// then leaves the stage with it.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace jiffy {

class ScreenSequenceA;
class ScreenSequenceB;

class ChildPanelSpawner : public eng::Component {
public:
    static constexpr const char* kObjectName = "[StageChoice]";
    static constexpr const char* kRunChildName = "RunChoice";
    static constexpr const char* kSingleChildName = "StageChoice";
    bool done = false;
    int choice = 0;

    static ChildPanelSpawner* Create();
    static void Fields(eng::FieldList<ChildPanelSpawner>&) {}
    void Start() override;
    void Update() override;

private:
    eng::Handle<ScreenSequenceB> single_;
    eng::Handle<ScreenSequenceA> run_;
};

}  // namespace jiffy
