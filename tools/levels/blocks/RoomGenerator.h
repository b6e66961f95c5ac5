#pragma once
// Deals random rooms from a plan: the grid's size, the gaps in the rim, posts and benches, a gate with its
// plates, a hazard's walk, and blocks turned so that most of them have a way out along their own axis.
// Whether a room is any good is for the solver and the chooser to say.
#include "BlockRoom.h"
#include "SeededRandom.h"

namespace jiffy::blocklevels {

using levels::SeededRandom;

struct RoomPlan {
    int cols = 7;  // the grid, rim included
    int rows = 6;
    int blocks = 4;
    int exits = 3;
    int posts = 1;
    int benches = 0;
    bool hazard = false;
    bool gate = false;
    PushRule rule = PushRule::Both;
    int stripedPercent = 20;
    int dottedPercent = 20;
};

class RoomGenerator {
public:
    static Room Deal(const RoomPlan& plan, SeededRandom& random);
};

}  // namespace jiffy::blocklevels
