#pragma once
// The collection screen (opened from the main menu): shows the collection view until the player backs
// out, then fades to the main menu. It reads the save and changes nothing in it.
#include <cstdint>

#include "core/app/GameServices.h"
#include "core/generic/StateMachine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Routine.h"

namespace jiffy {

class CollectionView;

enum class CollectionScreenState : int32_t { Enter = 0, Browse = 1 };

class CollectionScreenController : public GameServices {
public:
    static constexpr const char* kHintKey = "collection.hint";

    static void Fields(eng::FieldList<CollectionScreenController>&) {}
    void Start() override { StartRoutine(CollectionScreenRoutine()); }
    void Update() override {
        if (leaving_) TickViews();
    }
    void EnterState();
    void UpdateState();
    void TickViews();
    bool Leaving() const { return leaving_; }
    CollectionScreenState State() const { return states_.Current(); }

    // The view the interface root holds (null before the interface is bound).
    static CollectionView* View();

private:
    eng::Routine CollectionScreenRoutine();
    StateMachine<CollectionScreenState> states_;
    bool leaving_ = false;
};

}  // namespace jiffy
