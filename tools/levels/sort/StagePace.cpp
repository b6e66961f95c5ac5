/*
 * Turns a list of pours into key presses, waits and the stage time they take. Play walks the board
 * forward, using Steps for the cursor and PourSeconds for the animations, and Thresholds adds
 * thinking time to the resulting clock. Each pour must be measured on the board as it stands
 * before that pour, since the containers the cursor can stop on change with it.
 */
#include "StagePace.h"

#include <fmt/format.h>
#include <cmath>
#include <cstdlib>

namespace jiffy::sortlevels {

namespace {
constexpr double kTilt = 0.5;          // tilt up, and again untilt, of a jar
constexpr double kEntrySeconds = 1.0;  // one band of 250 at 250 a second; one unit of 100 at 100 a second
constexpr double kTravelPerGap = 0.5;  // units travel 0.5 s a container apart, less 0.5 s per unit
constexpr double kFrame = 1.0 / 60.0;

std::vector<bool> SourceChoices(const SortBoard& b) {
    std::vector<bool> s(b.Count());
    for (int i = 0; i < b.Count(); ++i) s[i] = b.Size(i) > 0;
    return s;
}

// The source stays selectable because the cursor is resting on it when the choice of target
// begins.
std::vector<bool> TargetChoices(SortKind kind, const SortBoard& b, int source) {
    std::vector<bool> s(b.Count());
    for (int i = 0; i < b.Count(); ++i) s[i] = i == source || b.CanPour(kind, source, i);
    return s;
}
}  // namespace

// The jump costs no press and wraps past the end. If nothing is selectable the cursor stays put;
// the empty case is tested first so that the list is not indexed.
int StagePace::EffectiveCursor(const std::vector<bool>& selectable, int cursor) {
    const int n = static_cast<int>(selectable.size());
    if (n == 0 || selectable[cursor]) return cursor;
    for (int k = 1; k <= n; ++k) {
        int i = (cursor + k) % n;
        if (selectable[i]) return i;
    }
    return cursor;
}

// Counts the selectable stops going right, goal included; the rest of the circle is the way left.
// With 0, 2, 3 and 5 selectable out of six, going from 0 to 5 takes 3 right or 4 - 3 = 1 left, so
// the result is -1. The goal must itself be selectable.
int StagePace::Steps(const std::vector<bool>& selectable, int cursor, int goal) {
    const int n = static_cast<int>(selectable.size());
    cursor = EffectiveCursor(selectable, cursor);
    int total = 0;
    int right = 0;
    for (int i = 0; i < n; ++i) total += selectable[i] ? 1 : 0;
    for (int k = 1, i = cursor; i != goal && k <= n; ++k) {
        i = (cursor + k) % n;
        if (selectable[i]) ++right;
    }
    if (cursor == goal) return 0;
    int left = total - right;
    return right <= left ? right : -left;
}

int StagePace::PressesFor(SortKind kind, const SortBoard& board, const Pour& pour, int cursor) {
    return std::abs(Steps(SourceChoices(board), cursor, pour.from)) + 1 +
           std::abs(Steps(TargetChoices(kind, board, pour.from), pour.from, pour.to)) + 1;
}

double StagePace::PourSeconds(SortKind kind, const SortBoard& board, const Pour& pour) {
    const int run = board.TopRun(pour.from);
    if (kind == SortKind::Amounts) return kTilt + run * kEntrySeconds + kTilt + 4 * kFrame;
    // From container 0 to 3 with a run of 2, travel is (3 - 2) * 0.5 + 0.5 = 1 s, for 5.1 s in
    // all. A long run to a near container makes this negative, hence the clamp below.
    double travel = (std::abs(pour.to - pour.from) - run) * kTravelPerGap + kTravelPerGap;
    return 2 * run * kEntrySeconds + std::max(0.0, travel) + 6 * kFrame;
}

PacedSolution StagePace::Play(SortKind kind, const SortBoard& start, const std::vector<Pour>& solution) {
    PacedSolution out;
    std::string& s = out.script;
    s += fmt::format("wait {}\n", kFadeWait);
    // The stage clock starts after the 0.5 s fade, so the first wait of 0.6 s adds only 0.1 s.
    double clock = kFadeWait - 0.5;
    SortBoard board = start;
    int cursor = 0;
    auto presses = [&](int steps) {
        const char* key = steps > 0 ? "Right" : "Left";
        for (int k = 0; k < std::abs(steps); ++k) {
            s += fmt::format("press {}\nwait {}\n", key, kPressGap);
            clock += kPressGap;
            ++out.presses;
        }
    };
    for (size_t m = 0; m < solution.size(); ++m) {
        const Pour& p = solution[m];
        s += fmt::format("# pour {}: {} to {}\n", m + 1, p.from + 1, p.to + 1);
        presses(Steps(SourceChoices(board), cursor, p.from));
        s += fmt::format("press Return\nwait {}\n", kPressGap);
        clock += kPressGap;
        presses(Steps(TargetChoices(kind, board, p.from), p.from, p.to));
        double pour = PourSeconds(kind, board, p);
        const bool last = m + 1 == solution.size();
        s += last ? "press Return\n" : fmt::format("press Return\nwait {:.2f}\n", pour + kSettleMargin);
        // The last pour ends the clock when its animation does, with no settling margin, as no
        // press follows.
        clock += pour + (last ? 0.0 : kSettleMargin);
        out.presses += 2;
        board = board.Poured(p.from, p.to);
        cursor = p.to;
    }
    out.clockSeconds = clock;
    return out;
}

MedalThresholds StagePace::Thresholds(double clockSeconds, int pours) {
    // A 20 s solution of 6 pours is passed on as 20 + 15 + 4 = 39 s.
    return levels::PacedThresholds(clockSeconds + kThinkPerPour * pours + kFirstLook);
}

}  // namespace jiffy::sortlevels
