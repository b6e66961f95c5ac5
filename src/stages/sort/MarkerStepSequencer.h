#pragma once
// Shows one unit travelling from one column to another in the sorting-by-units stage: a marker piece
// per gap, strictly one after another, each anchored at that gap's icon; then it removes itself.
#include <string>

#include "core/generic/StateMachine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace jiffy {

class MarkerPiece;
class SortStageBuilderA;

enum class MarkerStepState { Idle = 0, SpawnStep = 1, WaitStep = 2, Done = 3 };

class MarkerStepSequencer : public eng::Component {
public:
    std::string piecePrefab;
    int from = 0, to = 0, colour = 0;
    int currentStep = 0, lastStep = 0;
    bool forward = false;
    int amount = 0;
    eng::Handle<MarkerPiece> piece;

    static void Fields(eng::FieldList<MarkerStepSequencer>& f) {
        f("piecePrefab", &MarkerStepSequencer::piecePrefab);
    }
    void Update() override;

    void Begin(int value, int unitColour, int fromIndex, int toIndex);
    MarkerPiece* SpawnStep(int step, int unitColour, bool isForward);
    static SortStageBuilderA* GetBuilder();
    MarkerStepState State() const { return states_.Current(); }

private:
    StateMachine<MarkerStepState> states_;
};

}  // namespace jiffy
