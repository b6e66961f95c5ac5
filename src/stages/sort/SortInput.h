#pragma once
// What both sorting puzzles read of the player's input, and their cursor's step over the containers
// that can be chosen. Nothing is read while the player has no control of the stage.
#include <functional>

namespace jiffy {

struct SortInput {
    static constexpr int kLeftBits[] = {2, 10};  // pad left, left stick left (and the left key)
    static constexpr int kRightBits[] = {3, 11};
    static constexpr int kRightMouseBit = 25;  // cancels as the cancel button does

    static bool HasControl();
    static bool Left();  // newly pressed or repeating
    static bool Right();
    static bool Confirm();  // newly pressed
    static bool Cancel();
    // From `cursor`, up to `count` steps of `step`, the first index `selectable` takes; `cursor` when
    // none does, when `step` is 0 or when there is nothing to choose from.
    static int Next(int cursor, int count, int step, const std::function<bool(int)>& selectable);
};

}  // namespace jiffy
