/*
 * Creates one LeaderboardService per run at start and then polls them each frame. A service counts
 * as finished whether it succeeded or not, so one failed run never holds back the rest. The
 * verdict is fixed in the frame in which the last service is done.
 */
#include "steam/host/LeaderboardRequestSet.h"

#include <fmt/format.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"

namespace jiffy {

void LeaderboardRequestSet::Start() {
    requestDate_ = Now;
    // The date is copied before this loop because CreateService hands it on, so all runs ask for
    // the same month. Run 1 goes to slot 0.
    for (int runId = 1; runId <= kRunCount; ++runId) services_[runId - 1] = CreateService(runId);
    started_ = true;
}

LeaderboardService* LeaderboardRequestSet::CreateService(int runId) {
    eng::GameObject& object = GetWorld().CreateObject(fmt::format(kServiceNameFormat, runId), &Object());
    auto& service = object.AddComponent<LeaderboardService>();
    service.RunId = runId;
    service.RequestDate = requestDate_;
    service.Save = Save;
    service.Rules = Rules;
    service.Store = Store;
    return &service;
}

LeaderboardService* LeaderboardRequestSet::Service(int runId) const {
    return runId >= 1 && runId <= kRunCount ? services_[runId - 1].Get() : nullptr;
}

void LeaderboardRequestSet::Update() {
    if (!started_ || isFinished_) return;
    int done = 0;
    bool failed = false;
    for (const auto& s : services_) {
        // A service destroyed from outside counts as finished and failed.
        const LeaderboardService* service = s.Get();
        if (!service || service->IsDone()) ++done;
        if (!service || service->HasFailed()) failed = true;
    }
    // The cast avoids integer division: 9 finished of 18 publishes 0.5, not 0.
    if (PublishProgress) PublishProgress(static_cast<float>(done) / kRunCount);
    if (done < kRunCount) return;
    hasFailed_ = failed;
    isFinished_ = true;
}

JIFFY_COMPONENT(LeaderboardRequestSet)

}  // namespace jiffy
