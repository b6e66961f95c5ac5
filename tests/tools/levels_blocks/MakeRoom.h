#pragma once
// A room for a test, drawn as rows of cell characters, checked sound as it is made.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "BlockRoom.h"

namespace jiffy::blocklevels::test {

inline Room MakeRoom(const std::vector<std::string>& rows, const std::vector<BlockSpec>& blocks,
                     PushRule rule = PushRule::Both, std::optional<Hazard> hazard = std::nullopt) {
    Room r;
    r.rule = rule;
    r.rows = static_cast<int>(rows.size());
    r.cols = static_cast<int>(rows[0].size());
    for (const auto& line : rows)
        for (char c : line) r.cells.push_back(*CellFromChar(c));
    r.blocks = blocks;
    r.hazard = hazard;
    EXPECT_EQ(CheckRoom(r), "");
    return r;
}

}  // namespace jiffy::blocklevels::test
