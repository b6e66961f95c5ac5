/*
 * Alternates two relabelling steps, containers from their colours' labels and colours from the
 * places they fill, then folds the sorted container labels into one hash. Colour numbers serve
 * only as map keys and never enter a label.
 */
#include "PuzzleIdentity.h"

#include <algorithm>
#include <map>

namespace jiffy::sortlevels {

namespace {
uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 29);
}
}  // namespace

uint64_t PuzzleIdentity(const std::vector<std::vector<int>>& columns) {
    std::map<int, uint64_t> colourLabel;
    for (const auto& c : columns)
        for (int v : c) colourLabel[v] = 1;
    std::vector<uint64_t> containerLabel(columns.size());
    // Each round carries a difference one container further through shared colours, so the count
    // grows with the puzzle.
    const size_t rounds = columns.size() + 2;
    for (size_t round = 0; round < rounds; ++round) {
        for (size_t i = 0; i < columns.size(); ++i) {
            uint64_t h = Mix(0x5157, columns[i].size());
            for (int v : columns[i]) h = Mix(h, colourLabel[v]);
            containerLabel[i] = h;
        }
        std::map<int, std::vector<uint64_t>> seen;  // each colour: (container label, height) of every entry
        for (size_t i = 0; i < columns.size(); ++i)
            for (size_t k = 0; k < columns[i].size(); ++k)
                seen[columns[i][k]].push_back(Mix(containerLabel[i], k));
        for (auto& [colour, places] : seen) {
            // Places were gathered in container order and Mix depends on order, so without this
            // sort a reordered puzzle would hash differently.
            std::sort(places.begin(), places.end());
            uint64_t h = 0xC0105;
            for (uint64_t p : places) h = Mix(h, p);
            colourLabel[colour] = h;
        }
    }
    std::sort(containerLabel.begin(), containerLabel.end());
    uint64_t h = Mix(0x1D, columns.size());
    for (uint64_t l : containerLabel) h = Mix(h, l);
    return h;
}

}  // namespace jiffy::sortlevels
