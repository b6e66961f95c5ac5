#pragma once
// What the menus may lead to while the game is still growing: a screen whose prefab is not in the
// content yet, or a stage scene that has no stage builder on its root, is shown as not ready instead
// of being entered (entering it would leave the player on an empty screen).
#include "core/flow/SceneId.h"

namespace eng {
class World;
}

namespace jiffy {

struct ScreenAvailability {
    static bool IsScreenBuilt(const eng::World& world, SceneId id);
    // The stage scene of `kind` holds a stage builder, and the game database counts stages of it.
    static bool IsKindPlayable(const eng::World& world, int kind);
};

}  // namespace jiffy
