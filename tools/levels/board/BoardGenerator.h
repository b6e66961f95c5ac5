#pragma once
// Makes candidate boards. Each column is built along a hidden line of play that clears it, so every
// candidate can be cleared; the values are drawn close to the piece's power at that point, so that
// other orders often fail. The solver then measures what came out.
#include <cstdint>
#include <vector>

#include "BoardLayout.h"
#include "LevelRandom.h"

namespace jiffy::board {

struct GeneratorSpec {
    int minColumns = 2;  // columns after the player's
    int maxColumns = 3;
    int minCells = 1;  // cells in each of those columns
    int maxCells = 1;
    std::vector<CellKind> kinds;  // what may stand on the board
    int32_t minStart = 1;         // the player's power at the start
    int32_t maxStart = 5;
    int32_t powerCap = 999;  // no value and no power along the hidden line goes above it
};

class BoardGenerator {
public:
    explicit BoardGenerator(uint64_t seed) : random_(seed) {}
    BoardLayout Generate(const GeneratorSpec& spec);

private:
    Cell MakeCell(const GeneratorSpec& spec, int32_t power);

    LevelRandom random_;
};

}  // namespace jiffy::board
