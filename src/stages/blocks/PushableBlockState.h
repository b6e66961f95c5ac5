#pragma once
// The states of a pushable block. Pushes (3, 4) slide until the block stops; nudges (5, 6) follow a
// bump; a captured block steers into the lane (7) and rides it (8) to the delivery. 9 and 10 hold a
// block still as a trigger; nothing of the room enters them.
namespace jiffy {

enum class PushableBlockState {
    None = 0,
    Idle = 1,
    Grabbed = 2,
    PushForward = 3,
    PushBackward = 4,
    NudgeForward = 5,
    NudgeBackward = 6,
    SteerToZone = 7,
    RideZone = 8,
    StillA = 9,
    StillB = 10,
};

}  // namespace jiffy
