#pragma once
// The names by which the walker stage's actors know each other, its hazards and its props. Every
// actor recognises the others only by the name of their game object: prefixes are compared ignoring
// case, the other names exactly. The stage files use the same texts.
#include <cstdint>
#include <string_view>

namespace jiffy::walkers {

// Object names.
inline constexpr std::string_view kLeadWalkerName = "Lead";
inline constexpr std::string_view kApproachingCharacterName = "Visitor";
inline constexpr std::string_view kTallyTargetName = "Target";
inline constexpr std::string_view kContactActorPrefix = "Friend";
inline constexpr std::string_view kContactActorNameA = "FriendBaker";
inline constexpr std::string_view kContactActorNameB = "FriendPainter";
inline constexpr std::string_view kPartnerWalkerPrefix = "Walker";
inline constexpr std::string_view kWalkerNameA = "WalkerGrabber";  // catches with the short hold; partners
inline constexpr std::string_view kWalkerNameB = "WalkerBully";    // catches with the long hold
inline constexpr std::string_view kWalkerNameC = "WalkerDozer";
inline constexpr std::string_view kHazardNameA = "Dart";     // what a launcher shoots
inline constexpr std::string_view kHazardNameB = "Sand";     // the grains of a sand heap
inline constexpr std::string_view kHazardNameC = "Boulder";  // a rolling weight
inline constexpr std::string_view kHazardNameD = "Spikes";
inline constexpr std::string_view kHazardNameE = "Flame";
inline constexpr std::string_view kHazardNameF = "Anvil";
inline constexpr std::string_view kBurstActorName = "Bubble";
inline constexpr std::string_view kProbeIgnoreName = "Unseen";
inline constexpr std::string_view kProbeTransparentPrefix = "Scenery";
inline constexpr std::string_view kPickedPropName = "Picked";
inline constexpr std::string_view kShatteredName = "Shattered";

// Physics layers (content/config/layers.json). The partner search sees layer A alone; the goal ray
// and the launcher's ray see both.
inline constexpr int kRayLayerA = 4;  // "walkers"
inline constexpr int kRayLayerB = 5;  // "props"
inline constexpr std::string_view kRayLayerBName = "props";
inline constexpr uint32_t kRayMaskA = 1u << kRayLayerA;
inline constexpr uint32_t kRayMaskAB = (1u << kRayLayerA) | (1u << kRayLayerB);

// Animation states.
// The walk clip's event at each footfall; the clip's other events (the footsteps' sounds) are not for
// the dust.
inline constexpr std::string_view kStepEvent = "Step";
inline constexpr std::string_view kLeadStandAnim = "LeadStand";
inline constexpr std::string_view kStandAnim = "Stand";
inline constexpr std::string_view kWalkAnim = "Walk";
inline constexpr std::string_view kFallAnim = "Fall";
inline constexpr std::string_view kLandAnim = "Land";
inline constexpr std::string_view kCaughtAnim = "Caught";
inline constexpr std::string_view kDieAnim = "Die";
inline constexpr std::string_view kGoalAnim = "Goal";
inline constexpr std::string_view kRemovedAnim = "Removed";
inline constexpr std::string_view kMeetAnimA = "Meet";
inline constexpr std::string_view kMeetAnimB = "MeetShy";
inline constexpr std::string_view kPickedAnim = "Picked";
inline constexpr std::string_view kBreakAnim = "Break";
inline constexpr std::string_view kSuccessAnim = "Success";
inline constexpr std::string_view kFailAnim = "Fail";

// Sounds (content/audio/sfx).
inline constexpr std::string_view kSelectSound = "walkers.select";
inline constexpr std::string_view kLandSound = "walkers.land";
inline constexpr std::string_view kHazardSoundB = "walkers.hazard_b";
inline constexpr std::string_view kHazardSoundE = "walkers.hazard_e";
inline constexpr std::string_view kDefeatSound = "walkers.defeat";
inline constexpr std::string_view kApproacherDieSound = "walkers.approacher_die";
inline constexpr std::string_view kSuccessSound = "walkers.success";
inline constexpr std::string_view kFailSound = "walkers.fail";
inline constexpr std::string_view kSpawnSound = "walkers.spawn";
inline constexpr std::string_view kPieceBreakSound = "walkers.piece_break";
inline constexpr std::string_view kDriftHitSound = "walkers.drift_hit";
inline constexpr std::string_view kBreakSound = "walkers.break";
inline constexpr std::string_view kTouchBreakSound = "burst.touch_break";
inline constexpr std::string_view kBurstSound = "burst.pop";

// Effects (content/effects/library.json).
inline constexpr std::string_view kLandDustEffect = "walkers.dust";
inline constexpr std::string_view kHazardEffectA = "walkers.dart_hit";
inline constexpr std::string_view kHazardEffectB = "walkers.sand_hit";
inline constexpr std::string_view kHazardEffectE = "walkers.flame_hit";
inline constexpr std::string_view kCatchEffectA = "walkers.catch";
inline constexpr std::string_view kCatchEffectB = "walkers.catch_long";
inline constexpr std::string_view kCatchEffectC = "walkers.pair_hearts";
inline constexpr std::string_view kCatchEffectD = "walkers.catch";
inline constexpr std::string_view kCatchEffectE = "walkers.catch_long";
inline constexpr std::string_view kSuccessEffect = "walkers.target_ok";
inline constexpr std::string_view kFailEffect = "walkers.target_no";
inline constexpr std::string_view kTouchBreakEffect = "walkers.crumble";
inline constexpr std::string_view kContactActorStartEffect = "walkers.friend_glow";
inline constexpr std::string_view kContactActorStartEffectA = "walkers.friend_glow_warm";
inline constexpr std::string_view kContactActorStartEffectB = "walkers.friend_glow_cool";
inline constexpr std::string_view kContactActorHitEffect = "walkers.friend_hit";
inline constexpr std::string_view kContactActorHitEffectA = "walkers.friend_hit_warm";
inline constexpr std::string_view kContactActorHitEffectB = "walkers.friend_hit_cool";
inline constexpr std::string_view kBurstSparkEffect = "walkers.spark";
inline constexpr std::string_view kBurstImpactEffect = "walkers.bubble_bump";
inline constexpr std::string_view kBurstHazardEffect = "walkers.sand_pop";
inline constexpr std::string_view kPieceBreakEffect = "walkers.crumble";
inline constexpr std::string_view kPeriodicEffectA = "stage.sparkle_up";
inline constexpr std::string_view kPeriodicEffectB = "stage.smoke_down";
inline constexpr std::string_view kEventEffectA = "walkers.dust";
inline constexpr std::string_view kEventEffectB = "walkers.spark";
inline constexpr std::string_view kEventEffectC = "walkers.friend_glow";
inline constexpr std::string_view kBreakEffect = "walkers.crumble";
inline constexpr std::string_view kPickupEffect = "walkers.pickup";
inline constexpr std::string_view kSparkEffect = "walkers.spark";

// Texts of the start banner: with friends to reach, or without.
inline constexpr std::string_view kStartBannerKeyA = "walkers.banner.friends";
inline constexpr std::string_view kStartBannerKeyB = "walkers.banner.clear";

// Ordinal prefix test ignoring ASCII case.
bool HasPrefix(std::string_view name, std::string_view prefix);
// One of the five hazards that kill a walker on contact.
bool IsDeadlyHazard(std::string_view name);

}  // namespace jiffy::walkers
