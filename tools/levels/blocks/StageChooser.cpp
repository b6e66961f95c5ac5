/*
 * Decides whether a room can be used, scores how hard it is and gives it a text key that equals
 * that of its mirrored or turned twins. Judge runs the checks in order, from the room's form
 * through the solver to the paced play, and fills the candidate as it goes. Shape draws the room
 * as lines of characters and compares that picture in its eight positions.
 */
#include "StageChooser.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace jiffy::blocklevels {

namespace {

using Picture = std::vector<std::string>;

// A quarter turn clockwise; block arrows turn with the grid.
Picture Turn(const Picture& p) {
    const size_t rows = p.size(), cols = p[0].size();
    Picture out(cols, std::string(rows, ' '));
    for (size_t r = 0; r < cols; ++r)
        for (size_t c = 0; c < rows; ++c) {
            // The bottom row becomes the left column: in a picture of two rows, the top left
            // character lands at the top right. The picture needs at least one row.
            char ch = p[rows - 1 - c][r];
            if (ch == '^')
                ch = '>';
            else if (ch == '>')
                ch = 'v';
            else if (ch == 'v')
                ch = '<';
            else if (ch == '<')
                ch = '^';
            out[r][c] = ch;
        }
    return out;
}

Picture Mirror(const Picture& p) {
    Picture out = p;
    for (std::string& line : out) {
        std::reverse(line.begin(), line.end());
        // Only sideways arrows swap; up and down look the same in a mirror.
        for (char& ch : line) ch = ch == '<' ? '>' : ch == '>' ? '<' : ch;
    }
    return out;
}

}  // namespace

double StageChooser::Difficulty(const Analysis& a) {
    // For 12 pushes, 4 changes of block, a losing share of 0.1 and 7 dead ends this is 12 + 2 +
    // 2.5 + 6 = 22.5. Adding 1 inside the logarithm makes no dead ends count as zero.
    return a.shortest + 0.5 * a.switches + 25.0 * a.LosingShare() + 2.0 * std::log2(1.0 + a.deadEnds);
}

std::string StageChooser::Shape(const Room& room) {
    // The room drawn with its blocks and the hazard's walk. The three wall kinds stop a block alike, so
    // posts and benches draw the same; identities and the order of the blocks are left out.
    static const char arrows[] = {'^', 'v', '<', '>'};
    Picture p(static_cast<size_t>(room.rows), std::string(static_cast<size_t>(room.cols), '.'));
    for (int r = 0; r < room.rows; ++r)
        for (int c = 0; c < room.cols; ++c) {
            const Cell k = room.At({c, r});
            p[static_cast<size_t>(r)][static_cast<size_t>(c)] = (k == Cell::Post || k == Cell::Bench) ? 'o'
                                                                : room.OnHazardWalk({c, r})           ? 'x'
                                                                                            : CellChar(k);
        }
    // Blocks are drawn last so that their arrows replace the cell beneath. The arrow table must
    // follow the numeric order of Facing.
    for (const BlockSpec& b : room.blocks)
        p[static_cast<size_t>(b.at.row)][static_cast<size_t>(b.at.col)] = arrows[static_cast<int>(b.facing)];
    std::string best;
    for (int mirror = 0; mirror < 2; ++mirror) {
        Picture q = mirror ? Mirror(p) : p;
        for (int turns = 0; turns < 4; ++turns, q = Turn(q)) {
            // The rule leads the key, so rooms that differ only in their push rule count as
            // different.
            std::string s = RuleName(room.rule);
            for (const std::string& line : q) s += "/" + line;
            if (best.empty() || s < best) best = s;
        }
    }
    return best;
}

std::string StageChooser::Judge(const Room& room, Candidate& out, int positionCap) {
    std::string problem = CheckRoom(room);
    if (!problem.empty()) return problem;
    out.room = room;
    out.analysis = BlockSolver::Analyse(room, positionCap);
    const Analysis& a = out.analysis;
    // This comes before the test for a solution, because a search cut short by the cap proves
    // nothing about there being none. On any failure the candidate is left partly filled; its name
    // and lesson are never touched, so a caller may set them first.
    if (!a.complete) return "too many positions to explore";
    if (!a.solvable) return "no solution";
    if (a.shortest == 0) return "solved at the start";
    if (a.startMoves == 0) return "no push at the start";
    out.play = StagePace::Play(room, a.solution);
    if (!out.play.keyboardOnly) return "a block cannot be reached by direction presses";
    out.difficulty = Difficulty(a);
    return {};
}

}  // namespace jiffy::blocklevels
