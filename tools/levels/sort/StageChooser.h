#pragma once
// Makes the stages of one sorting kind: deals random puzzles of many shapes, keeps those that are fit to
// ship (solvable, fully explored, not solved at the start, with a pour to make, unlike every other
// stage up to colours and order of containers), and picks from them a curve of rising difficulty that
// follows the hand-made teaching stages.
#include <cstdint>
#include <string>
#include <vector>

#include "SeededRandom.h"
#include "SortSolver.h"

namespace jiffy::sortlevels {

using levels::SeededRandom;

struct DealShape {
    int colours = 2;
    int containers = 3;
    int perColour = 4;   // entries of each colour
    bool loose = false;  // entries spread over the containers at random, rather than packed full
};

struct Candidate {
    std::vector<std::vector<int>> columns;  // colour values 1..colours
    SortAnalysis analysis;
    std::vector<Pour> solution;
    double difficulty = 0.0;
    uint64_t identity = 0;
};

struct ChooserPlan {
    SortKind kind = SortKind::Amounts;
    int stages = 0;                 // teaching stages included
    std::vector<DealShape> shapes;  // every shape is dealt `tries` times
    int tries = 0;
    int64_t stateLimit = 0;
    uint64_t seed = 0;
};

std::vector<std::vector<int>> Deal(const DealShape& shape, SeededRandom& random);
// Empty when the puzzle may ship, else why not.
std::string Unfit(SortKind kind, const SortBoard& board, const SortAnalysis& analysis);
// One number for how hard a stage is: pours to make, colours to keep apart, and the chance of a pour
// that throws the win away.
double Difficulty(const SortAnalysis& analysis, int colours);
// Measures a puzzle; fills the solution with the fewest cursor presses among the shortest ones.
Candidate Measure(SortKind kind, const std::vector<std::vector<int>>& columns, int64_t stateLimit);

// The teaching stages first, as given, then the generated ones in rising difficulty. Fails (empty, with a
// reason) when a teaching stage is unfit or the pool is too small.
std::vector<Candidate> ChooseStages(const ChooserPlan& plan,
                                    const std::vector<std::vector<std::vector<int>>>& lessons,
                                    std::string& error);

}  // namespace jiffy::sortlevels
