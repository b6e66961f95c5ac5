/*
 * Looks up the object's name in a fixed table once, at Start, and spawns the effect paired with it
 * on the object. A later rename changes nothing, and a name outside the table gets no effect.
 */
#include "stages/walkers/HitEffectByName.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "stages/actors/StageEffects.h"
#include "stages/walkers/WalkerNames.h"

namespace jiffy {

JIFFY_COMPONENT(HitEffectByName)

namespace {
using namespace walkers;
// Source names and their effects, tested in order.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kPairs{{
    {kHazardNameE, "walkers.flame_idle"},
    {kHazardNameD, "walkers.spark"},
    {kHazardNameC, "walkers.dust"},
    {kHazardNameB, "walkers.sand_hit"},
    {kBurstActorName, "walkers.bubble_bump"},
    {kHazardNameA, "walkers.dart_hit"},
}};
}  // namespace

void HitEffectByName::Start() {
    for (const auto& [name, effect] : kPairs) {
        // The whole name must match, and the first match ends the search, so one object gets at
        // most one effect.
        if (Object().Name() == name) {
            StageEffects::Spawn(effect, &Object());
            return;
        }
    }
}

}  // namespace jiffy
