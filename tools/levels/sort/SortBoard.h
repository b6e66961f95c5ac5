#pragma once
// One position of a sorting puzzle: containers left to right, each a column of colour entries bottom first,
// and the rules of a pour between two of them. Colour 0 is no colour; level colours run from 1.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "SortKind.h"

namespace jiffy::sortlevels {

struct Pour {
    int from = 0;
    int to = 0;
    bool operator==(const Pour&) const = default;
};

class SortBoard {
public:
    static constexpr int kMaxContainers = 16;
    static constexpr int kMaxColour = 15;  // four bits an entry
    // Containers packed four bits an entry, bottom entry in the low bits, sorted: the same position
    // whatever the order of the containers, which is all a solver needs.
    using Key = std::array<uint16_t, kMaxContainers>;

    SortBoard() = default;
    // Fails (returns false, with a reason) on too many containers, an overfull one or a colour out of range.
    static bool FromColumns(const std::vector<std::vector<int>>& columns, SortBoard& board,
                            std::string& error);

    int Count() const { return count_; }
    int Size(int i) const;
    int Entry(int i, int k) const { return (cells_[i] >> (4 * k)) & 0xF; }
    int Free(int i) const { return kContainerCapacity - Size(i); }
    int TopColour(int i) const;
    int TopRun(int i) const;  // entries of the top colour that touch, from the top down
    bool IsMonochrome(int i) const;
    std::vector<std::vector<int>> Columns() const;
    int ColourCount() const;  // distinct colours present

    bool CanPour(SortKind kind, int from, int to) const;
    // Moves the whole top run of `from` onto `to`; the pour must be legal.
    SortBoard Poured(int from, int to) const;
    std::vector<Pour> Moves(SortKind kind) const;
    bool HasMove(SortKind kind) const;
    // Every container holds one colour and no colour stands in two containers. Containers need not be full.
    bool IsSolved() const;
    // Whether a solved position exists at all: every colour fits one container.
    bool ColoursFit() const;

    Key SortedKey() const;
    static SortBoard FromKey(const Key& key, int count);
    bool operator==(const SortBoard&) const = default;

private:
    std::array<uint16_t, kMaxContainers> cells_{};
    int count_ = 0;
};

}  // namespace jiffy::sortlevels
