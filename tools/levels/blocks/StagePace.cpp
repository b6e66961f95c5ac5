/*
 * Simulates keyboard play of a solved room and produces the input script, the press count and the
 * time taken. Play carries a RoomState from push to push: PressesBetween finds the presses that
 * select the block, by searching over DirectionalPick, and NearestOther gives the selection left
 * behind by the push. Script and clock have to advance together, apart from the opening fade and
 * the closing wait, which are in the script alone. LaneRoute supplies the way a delivered block
 * still has to travel after it leaves the room.
 */
#include "StagePace.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <deque>

namespace jiffy::blocklevels {

namespace {

// World x grows to the right, world z towards the top of the screen, which is the first row.
double WorldX(Coord c) {
    return c.col;
}
// Rows count downwards while z grows upwards, hence the minus: row 3 lies at z = -3.
double WorldZ(Coord c) {
    return -c.row;
}

// Measured in cells and left squared, which is enough for comparing distances and keeps whole
// numbers exact, so ties are true ties.
double SquaredDistance(Coord a, Coord b) {
    const double dx = WorldX(b) - WorldX(a), dz = WorldZ(b) - WorldZ(a);
    return dx * dx + dz * dz;
}

// The order is a quarter turn anticlockwise per code, matching the code * 90 degrees in
// DirectionalPick. The code must be 0 to 3.
const char* KeyOf(int code) {
    static const char* keys[] = {"Right", "Up", "Left", "Down"};
    return keys[code];
}

// The key that pushes a block moving `dir`: the arrow towards where it goes.
const char* KeyFor(Facing dir) {
    switch (dir) {
        case Facing::Up:
            return "Up";
        case Facing::Down:
            return "Down";
        case Facing::Left:
            return "Left";
        case Facing::Right:
            return "Right";
    }
    return "Up";
}

}  // namespace

// The wide cone is tried only when the narrow one is empty, so a block in the narrow cone wins
// over a nearer one outside it. On equal distance the lower block index stays.
std::optional<int> StagePace::DirectionalPick(const Room& room, const RoomState& s, int selected, int code) {
    if (!BlockRules::Live(s, selected)) return std::nullopt;
    const Coord from = BlockRules::Where(room, s, selected);
    for (double cone : {90.0, 112.5}) {
        int best = -1;
        double bestDistance = 0.0;
        for (int i = 0; i < static_cast<int>(room.blocks.size()); ++i) {
            if (i == selected || !BlockRules::Live(s, i)) continue;
            const Coord at = BlockRules::Where(room, s, i);
            double bearing = std::atan2(WorldZ(at) - WorldZ(from), WorldX(at) - WorldX(from)) * 180.0 / M_PI;
            // Makes the bearing relative to the pressed direction, then wraps it into (-180, 180].
            // A block straight below has bearing -90; for code 3 that becomes -360 and wraps to 0,
            // dead ahead.
            bearing -= code * 90.0;
            while (bearing <= -180.0) bearing += 360.0;
            while (bearing > 180.0) bearing -= 360.0;
            // Half the cone lies on each side: 45 degrees, then 56.25. A block 2 to the right and
            // 3 up is 56.3 degrees off Right, so both passes miss it, but 33.7 off Up, so the
            // first pass finds it.
            if (std::abs(bearing) > cone / 2.0) continue;
            const double d = SquaredDistance(from, at);
            if (best < 0 || d < bestDistance) {
                best = i;
                bestDistance = d;
            }
        }
        if (best >= 0) return best;
    }
    return std::nullopt;
}

// The strict comparison gives equal distances to the lower index.
int StagePace::NearestOther(const Room& room, const RoomState& s, int pushed) {
    const Coord from = BlockRules::Where(room, s, pushed);
    int best = -1;
    double bestDistance = 0.0;
    for (int i = 0; i < static_cast<int>(room.blocks.size()); ++i) {
        if (i == pushed || !BlockRules::Live(s, i)) continue;
        const double d = SquaredDistance(from, BlockRules::Where(room, s, i));
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best < 0 ? pushed : best;
}

// Breadth-first search in which each block is a node and each direction press a one-way link, as
// the pick back may land elsewhere. In `parent`, -2 means not reached and -1 marks the start. When
// `from` equals `to` the result is an empty list, not nullopt.
std::optional<std::vector<int>> StagePace::PressesBetween(const Room& room, const RoomState& s, int from,
                                                          int to) {
    const int n = static_cast<int>(room.blocks.size());
    std::vector<int> parent(static_cast<size_t>(n), -2), code(static_cast<size_t>(n), -1);
    std::deque<int> queue{from};
    parent[static_cast<size_t>(from)] = -1;
    while (!queue.empty()) {
        const int u = queue.front();
        queue.pop_front();
        if (u == to) break;
        for (int c = 0; c < 4; ++c) {
            const auto v = DirectionalPick(room, s, u, c);
            if (!v || parent[static_cast<size_t>(*v)] != -2) continue;
            parent[static_cast<size_t>(*v)] = u;
            code[static_cast<size_t>(*v)] = c;
            queue.push_back(*v);
        }
    }
    if (parent[static_cast<size_t>(to)] == -2) return std::nullopt;
    std::vector<int> presses;
    // Walks back from the target, so the codes come out last press first and are reversed
    // afterwards.
    for (int v = to; v != from; v = parent[static_cast<size_t>(v)])
        presses.push_back(code[static_cast<size_t>(v)]);
    std::reverse(presses.begin(), presses.end());
    return presses;
}

void StagePace::LaneRoute(const Room& room, Coord at, Facing side, int& cells, int& zones) {
    // The lane runs outside the rim along the top to the right, down the right, along the bottom to the
    // left and up the left side to the delivery beyond the top-left corner.
    const int top = room.cols + 1, right = room.rows + 1, bottom = room.cols + 1, left = room.rows + 1;
    // With 5 rows and 4 columns, `right` and `left` are 6 and `bottom` is 5. Leaving upwards at
    // column 1 takes 3 + 6 + 5 + 6 = 20 cells through 4 zones; leaving downwards there takes 2 + 6
    // = 8 cells through 2.
    switch (side) {
        case Facing::Up:
            cells = (room.cols - at.col) + right + bottom + left;
            zones = 4;
            break;
        case Facing::Right:
            cells = (room.rows - at.row) + bottom + left;
            zones = 3;
            break;
        case Facing::Down:
            cells = (at.col + 1) + left;
            zones = 2;
            break;
        case Facing::Left:
            cells = at.row + 1;
            zones = 1;
            break;
    }
    (void)top;
}

PacedPlay StagePace::Play(const Room& room, const std::vector<Move>& solution) {
    PacedPlay out;
    std::string& script = out.script;
    RoomState s = BlockRules::Start(room);
    // The clock starts with control; the script waits out the fade first.
    script += fmt::format("wait {}\n", kFadeWait);
    double clock = 0.0, cleared = 0.0;
    int selected = 0;
    // Keeps script, clock and count in step for presses followed by the standard gap.
    auto press = [&](const char* key) {
        script += fmt::format("press {}\nwait {}\n", key, kPressGap);
        clock += kPressGap;
        ++out.presses;
    };
    for (size_t m = 0; m < solution.size(); ++m) {
        const Move& move = solution[m];
        script += fmt::format("# push {}: block {} {}\n", m + 1, move.block + 1,
                              move.push == Push::Forward ? "forward" : "backward");
        if (selected != move.block) {
            const auto presses = PressesBetween(room, s, selected, move.block);
            if (!presses) {
                out.keyboardOnly = false;
                press("Up");  // a stand-in; such a stage is not kept
            } else {
                for (int c : *presses) press(KeyOf(c));
            }
        }
        press("Return");
        // Read before `s` is replaced, because the exit cell below is counted from where the block
        // stood.
        const Coord at = BlockRules::Where(room, s, move.block);
        const PushResult r = BlockRules::Apply(room, s, move.block, move.push);
        // Does not go through `press`, since the wait that follows is the push's own rest and not
        // kPressGap.
        script += fmt::format("press {}\n", KeyFor(r.side));
        ++out.presses;
        // Four cells take 4 * 1.5 / 4.0 = 1.5 seconds.
        const double slide = r.cells * kCellUnits / kPushSpeed;
        double rest = slide + kSettle;
        if (r.outcome == Outcome::Moved) rest += kNudgeTime;
        if (r.outcome == Outcome::Delivered) {
            Coord exit = at;
            // Starts at 1 so that the walk ends one step short of r.cells: with 3 cells, two steps
            // from the start.
            for (int k = 1; k < r.cells; ++k) exit = Step(exit, r.side);
            int cells = 0, zones = 0;
            LaneRoute(room, exit, r.side, cells, zones);
            // Blocks travel the lane while later pushes go on, and a later one may arrive first,
            // so the latest arrival is kept.
            cleared = std::max(cleared, clock + slide + cells * kCellUnits / kPushSpeed + zones * kTurnTime);
            // The next push may begin once this block is out of the room.
        }
        if (room.HasGate() && r.crossedZone) rest += kGateWait;
        // Must run before `s` becomes r.next: the neighbour is chosen from the positions at the
        // start of the push.
        selected = NearestOther(room, s, move.block);
        s = r.next;
        // The last push adds no rest to the clock; the closing wait covers it.
        if (m + 1 < solution.size()) {
            script += fmt::format("wait {:.2f}\n", rest);
            clock += rest;
        }
    }
    out.clockSeconds = std::max(clock, cleared);
    // Waits for the last delivery plus one spare second: clock 10 and cleared 13.5 give "wait
    // 4.50".
    script += fmt::format("wait {:.2f}\n", std::max(0.0, cleared - clock) + 1.0);
    return out;
}

// For 20 seconds and 5 pushes the basis is 20 + 10 + 4 = 34 seconds.
MedalThresholds StagePace::Thresholds(double clockSeconds, int pushes) {
    return levels::PacedThresholds(clockSeconds + kThinkPerPush * pushes + kFirstLook);
}

}  // namespace jiffy::blocklevels
