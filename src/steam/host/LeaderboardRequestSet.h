#pragma once
// Starts one leaderboard service per run (ids 1 to 18) when the records screen opens, publishes the
// share of finished services and reports when all are finished and whether any failed.
#include <array>
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "save/data/LocalDateTime.h"
#include "steam/host/LeaderboardService.h"

namespace jiffy {

class LeaderboardRequestSet : public eng::Component {
public:
    static constexpr int kRunCount = 18;
    static constexpr const char* kServiceNameFormat = "Leaderboard{:02}";

    // Set by the creator before Start: the moment of the request (its month picks the boards), the
    // save and tables the services read, the store they fill and the gauge that shows progress.
    LocalDateTime Now;
    const SaveData* Save = nullptr;
    const SaveRules* Rules = nullptr;
    RecordsStore* Store = nullptr;
    std::function<void(float)> PublishProgress;

    void Start() override;
    void Update() override;

    LeaderboardService* CreateService(int runId);
    const LocalDateTime& RequestDate() const { return requestDate_; }
    bool IsFinished() const { return isFinished_; }
    bool HasFailed() const { return hasFailed_; }
    LeaderboardService* Service(int runId) const;

private:
    LocalDateTime requestDate_;
    std::array<eng::Handle<LeaderboardService>, kRunCount> services_;
    bool started_ = false;
    bool isFinished_ = false;
    bool hasFailed_ = false;
};

}  // namespace jiffy
