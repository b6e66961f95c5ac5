#pragma once
// The fixed names the block room and its actors recognise one another by: blocks, lane zones, walls,
// the hazard, the gate and the delivery. The room builder names its objects with them.
#include <string_view>

namespace jiffy::block_names {

// Blocks: every name begins with the block prefix (compared ignoring case); the identity is in the rest.
inline constexpr std::string_view kBlockPrefix = "Block";
inline constexpr std::string_view kPlainBlock = "BlockPlain";      // goal code 1
inline constexpr std::string_view kStripedBlock = "BlockStriped";  // goal code 2
inline constexpr std::string_view kDottedBlock = "BlockDotted";    // goal code 3
// What a bump against another pushable object is told by (lower-cased names).
inline constexpr std::string_view kContactPrefix = "block";

// The lane outside the rim: one zone per side, named by the push that leads into it.
inline constexpr std::string_view kZonePrefix = "Lane";
inline constexpr std::string_view kZoneTop = "LaneTop";        // reached by pushing up; code 0
inline constexpr std::string_view kZoneBottom = "LaneBottom";  // pushing down; code 1
inline constexpr std::string_view kZoneLeft = "LaneLeft";      // pushing left; code 2
inline constexpr std::string_view kZoneRight = "LaneRight";    // pushing right; code 3
inline constexpr std::string_view kDelivery = "Delivery";

// The three wall kinds, the patrolling hazard and the gate.
inline constexpr std::string_view kRimWall = "Wall";
inline constexpr std::string_view kPost = "Post";
inline constexpr std::string_view kBench = "Bench";
inline constexpr std::string_view kHazard = "Guard";
inline constexpr std::string_view kGate = "Gate";

// A zone flag never counts this object (a block's own selection marker).
inline constexpr std::string_view kFlagExempt = "BlockMarker";
// What the guard shows over its head while a block stands in its way, removed when it walks on.
inline constexpr std::string_view kAlarm = "Alarm";

// Sensors on this layer see walls, blocks and the hazard but never the lane zones on theirs.
inline constexpr int kSensorLayer = 8;
inline constexpr int kZoneLayer = 9;

// Case-blind test of a name's start.
bool StartsWithIgnoringCase(std::string_view name, std::string_view prefix);
inline bool IsBlockName(std::string_view name) {
    return StartsWithIgnoringCase(name, kBlockPrefix);
}

}  // namespace jiffy::block_names
