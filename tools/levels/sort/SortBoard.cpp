/*
 * Packs each container into a 16-bit word and answers the rules of the puzzle from those words.
 * FromColumns checks and packs the input, the size and top-run queries read single entries, and
 * CanPour, Poured and IsSolved build on them. A zero entry marks the end of a column, so a column
 * must never have a gap.
 */
#include "SortBoard.h"

#include <algorithm>

namespace jiffy::sortlevels {

bool SortBoard::FromColumns(const std::vector<std::vector<int>>& columns, SortBoard& board,
                            std::string& error) {
    board = SortBoard{};
    if (columns.size() > kMaxContainers) {
        error = "more than " + std::to_string(kMaxContainers) + " containers";
        return false;
    }
    for (size_t i = 0; i < columns.size(); ++i) {
        const auto& c = columns[i];
        if (c.size() > kContainerCapacity) {
            error = "container " + std::to_string(i) + " holds more than " +
                    std::to_string(kContainerCapacity) + " entries";
            return false;
        }
        uint16_t packed = 0;
        for (size_t k = 0; k < c.size(); ++k) {
            if (c[k] < 1 || c[k] > kMaxColour) {
                error = "container " + std::to_string(i) + " has colour " + std::to_string(c[k]) +
                        " outside 1.." + std::to_string(kMaxColour);
                return false;
            }
            // Entry k takes bits 4k to 4k+3, so a column {2, 5} packs to 2 + (5 << 4) = 0x52.
            packed |= static_cast<uint16_t>(c[k] << (4 * k));
        }
        board.cells_[i] = packed;
    }
    // The count is set only on success, so a refused input leaves a board that reports no
    // containers.
    board.count_ = static_cast<int>(columns.size());
    return true;
}

int SortBoard::Size(int i) const {
    int n = 0;
    while (n < kContainerCapacity && Entry(i, n) != 0) ++n;
    return n;
}

int SortBoard::TopColour(int i) const {
    int n = Size(i);
    return n == 0 ? 0 : Entry(i, n - 1);
}

int SortBoard::TopRun(int i) const {
    int n = Size(i);
    if (n == 0) return 0;
    int colour = Entry(i, n - 1);
    int run = 0;
    for (int k = n - 1; k >= 0 && Entry(i, k) == colour; --k) ++run;
    return run;
}

bool SortBoard::IsMonochrome(int i) const {
    // An empty container passes too, since both sides are 0.
    return TopRun(i) == Size(i);
}

std::vector<std::vector<int>> SortBoard::Columns() const {
    std::vector<std::vector<int>> out(count_);
    for (int i = 0; i < count_; ++i)
        for (int k = 0; k < Size(i); ++k) out[i].push_back(Entry(i, k));
    return out;
}

int SortBoard::ColourCount() const {
    uint32_t seen = 0;
    for (int i = 0; i < count_; ++i)
        for (int k = 0; k < Size(i); ++k) seen |= 1u << Entry(i, k);
    return __builtin_popcount(seen);
}

bool SortBoard::CanPour(SortKind kind, int from, int to) const {
    if (from == to || from < 0 || to < 0 || from >= count_ || to >= count_) return false;
    int run = TopRun(from);
    // A run moves whole or not at all: three touching entries are refused by a container with room
    // for two, even when the colours match.
    if (run == 0 || run > Free(to)) return false;
    if (kind == SortKind::Units) return true;
    return Size(to) == 0 || TopColour(to) == TopColour(from);
}

SortBoard SortBoard::Poured(int from, int to) const {
    // Run and sizes are read from the unchanged board while the copy is edited. Pouring 0x0221
    // onto 0x0002 moves a run of two 2s: the source loses entries 2 and 1 and becomes 0x0001, the
    // target gains entries 1 and 2 and becomes 0x0222.
    SortBoard out = *this;
    int run = TopRun(from);
    int colour = TopColour(from);
    int fromSize = Size(from);
    int toSize = Size(to);
    for (int k = 0; k < run; ++k) {
        out.cells_[from] &= static_cast<uint16_t>(~(0xF << (4 * (fromSize - 1 - k))));
        out.cells_[to] |= static_cast<uint16_t>(colour << (4 * (toSize + k)));
    }
    return out;
}

std::vector<Pour> SortBoard::Moves(SortKind kind) const {
    std::vector<Pour> out;
    for (int a = 0; a < count_; ++a)
        for (int b = 0; b < count_; ++b)
            if (CanPour(kind, a, b)) out.push_back({a, b});
    return out;
}

bool SortBoard::HasMove(SortKind kind) const {
    for (int a = 0; a < count_; ++a)
        for (int b = 0; b < count_; ++b)
            if (CanPour(kind, a, b)) return true;
    return false;
}

bool SortBoard::IsSolved() const {
    uint32_t tops = 0;
    for (int i = 0; i < count_; ++i) {
        if (!IsMonochrome(i)) return false;
        int c = TopColour(i);
        // Empty containers are skipped, as several of them may stand in a solved position.
        if (c == 0) continue;
        if (tops & (1u << c)) return false;
        tops |= 1u << c;
    }
    return true;
}

bool SortBoard::ColoursFit() const {
    std::array<int, kMaxColour + 1> total{};
    for (int i = 0; i < count_; ++i)
        for (int k = 0; k < Size(i); ++k) ++total[Entry(i, k)];
    return std::all_of(total.begin(), total.end(), [](int n) { return n <= kContainerCapacity; });
}

SortBoard::Key SortBoard::SortedKey() const {
    Key key = cells_;
    // Only the containers in use are sorted. The unused words are zero and would sort to the
    // front, pushing real containers past count_.
    std::sort(key.begin(), key.begin() + count_);
    return key;
}

// Container indices of the result follow the sorted key, not the board the key was taken from.
SortBoard SortBoard::FromKey(const Key& key, int count) {
    SortBoard b;
    b.cells_ = key;
    b.count_ = count;
    return b;
}

}  // namespace jiffy::sortlevels
