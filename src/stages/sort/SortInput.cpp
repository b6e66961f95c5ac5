/*
 * Turns the frame's input into the few actions the puzzles know, and moves their cursor. Button
 * reads go through Frame, which gives null while control is off, so each action then reads as not
 * pressed.
 */
#include "stages/sort/SortInput.h"

#include "core/app/GameManager.h"
#include "core/input/PlayerInputState.h"

namespace jiffy {
namespace {

const PlayerInputState* Frame() {
    const GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    if (!gm || !gm->ControlEnabled) return nullptr;
    return GameManager::GetInputFrame();
}

bool PressedOrRepeated(const int (&bits)[2]) {
    const PlayerInputState* in = Frame();
    if (!in) return false;
    for (int b : bits)
        if (in->IsPressed(b) || in->IsRepeated(b)) return true;
    return false;
}

}  // namespace

bool SortInput::HasControl() {
    const GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    return gm && gm->ControlEnabled;
}

bool SortInput::Left() {
    return PressedOrRepeated(kLeftBits);
}

bool SortInput::Right() {
    return PressedOrRepeated(kRightBits);
}

bool SortInput::Confirm() {
    const PlayerInputState* in = Frame();
    return in && in->IsPressed(GameManager::GetConfirmButton());
}

bool SortInput::Cancel() {
    const PlayerInputState* in = Frame();
    return in && (in->IsPressed(GameManager::GetCancelButton()) || in->IsPressed(kRightMouseBit));
}

int SortInput::Next(int cursor, int count, int step, const std::function<bool(int)>& selectable) {
    if (step == 0 || count <= 0) return cursor;
    int index = cursor;
    for (int k = 0; k < count; ++k) {
        // Adding count before the second remainder keeps the index from going negative: from 0
        // with step -1 and count 4, -1 becomes 3. With a step of 1 or -1 the last index tried is
        // the cursor itself.
        index = ((index + step) % count + count) % count;
        if (selectable(index)) return index;
    }
    return cursor;
}

}  // namespace jiffy
