#pragma once
// A fingerprint of a puzzle that stays the same when its colours are renamed or its containers reordered,
// so that two stages which are one puzzle in disguise are caught. Colours and containers are labelled
// by rounds of refinement: a container by the labels of its colours in order, a colour by where it stands.
// Equal puzzles always give equal fingerprints; unequal ones give equal fingerprints only by a 64-bit
// accident, which at worst rejects a stage that was fine.
#include <cstdint>
#include <vector>

namespace jiffy::sortlevels {

uint64_t PuzzleIdentity(const std::vector<std::vector<int>>& columns);

}  // namespace jiffy::sortlevels
