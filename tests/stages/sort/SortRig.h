#pragma once
// A sorting stage in the whole game: boots, puts containers of the test's own into the stage's record,
// enters the stage as stage select would and plays it with the keys a person presses.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "core/app/GameLaunch.h"
#include "core/app/GameManager.h"
#include "core/app/GameServices.h"
#include "core/data/GameDatabase.h"
#include "core/flow/GameRig.h"
#include "stages/sort/SortStageBuilderA.h"
#include "stages/sort/SortStageBuilderB.h"

namespace jiffy::test {

using Containers = std::vector<std::vector<int>>;  // colour values, bottom first

class SortRig {
public:
    explicit SortRig(const std::string& name)
        : data_(fmt::format("{}-{}", name, getpid())), rig_(data_.path) {}

    GameRig& Rig() { return rig_; }
    GameManager& Manager() { return *rig_.Find<GameManager>(); }
    GameDatabase& Database() { return const_cast<GameDatabase&>(*GameManager::GetGameDatabase()); }
    SortStageBuilderB* Amounts() { return Manager().SortBuilderB.Get(); }
    SortStageBuilderA* Units() { return Manager().SortBuilderA.Get(); }

    // Enters stage 1 of `kind` with these containers and waits for control and a settled fade.
    bool Enter(const std::string& kind, const Containers& containers) {
        // The stage left behind is only gone once the new scene stands.
        eng::Handle<eng::Component> before;
        if (kind == "amounts") {
            before = Manager().SortBuilderB.Get();
        } else {
            before = Manager().SortBuilderA.Get();
        }
        std::string error;
        if (!EnterStage(rig_.Host(), kind, 1, error)) {
            ADD_FAILURE() << error;
            return false;
        }
        // Only requested yet: the builder reads the record once its scene stands.
        std::vector<SortContainerRow> rows;
        for (const auto& c : containers) rows.push_back({c});
        if (kind == "amounts") {
            Database().sortRecordsB.items[0].containers = rows;
        } else {
            Database().sortRecordsA.items[0].containers = rows;
        }
        auto builder = [&]() -> eng::Component* {
            if (kind == "amounts") return Amounts();
            return Units();
        };
        return rig_.Until([&] {
            return !before && builder() && Manager().ControlEnabled && GameServices::IsFadeSettled();
        });
    }
    // Right presses until the cursor is on `goal`, then confirm.
    template <typename Puzzle>
    void Choose(Puzzle& p, int goal) {
        for (int i = 0; i < 16 && p.cursor != goal; ++i) rig_.Tap("Right");
        ASSERT_EQ(p.cursor, goal);
        rig_.Tap("Return");
        rig_.Seconds(0.2f);
    }

private:
    DataFolder data_;
    GameRig rig_;
};

}  // namespace jiffy::test
