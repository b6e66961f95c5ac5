#pragma once
// The records screen: empties the downloaded boards, uploads the player's best of the month and
// downloads the boards of all eighteen runs under a loading header, then lets the player browse
// them. A failed or unanswered download empties the boards again and shows the error window first;
// the boards then all read as empty.
#include "core/app/GameServices.h"
#include "core/generic/StateMachine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace jiffy {

class LeaderboardRequestSet;
class MessageWindow;

enum class RecordsScreenState : int32_t {
    Opening = 0,
    Loading = 1,
    Error = 2,
    Browse = 3,
    Leaving = 4,
    Done = 5
};

class RecordsScreenController : public GameServices {
public:
    static constexpr float kLoadingDelay = 0.1f;
    static constexpr const char* kMusic = "music.results";
    static constexpr const char* kRequestsName = "LeaderboardRequests";
    static constexpr const char* kHeaderKey = "records.header";
    static constexpr const char* kStatusKey = "records.status";
    static constexpr const char* kErrorKey = "records.error";

    static void Fields(eng::FieldList<RecordsScreenController>&) {}
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    RecordsScreenState State() const { return stateMachine_.Current(); }
    LeaderboardRequestSet* Requests() const { return requests_.Get(); }
    MessageWindow* ErrorWindow() const;
    bool Loading() const { return loading_; }
    static RecordsScreenController* Current() { return current_; }

private:
    void EnterState();
    void UpdateState();
    void TickViews();
    LeaderboardRequestSet* CreateLeaderboardRequests();

    static inline RecordsScreenController* current_ = nullptr;
    bool loading_ = false;
    StateMachine<RecordsScreenState> stateMachine_;
    float loadingDelay_ = 0;
    eng::Handle<LeaderboardRequestSet> requests_;
    eng::Handle<eng::GameObject> errorWindow_;
};

}  // namespace jiffy
