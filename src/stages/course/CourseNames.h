/*
 * Gives the course code one shared set of texts, so that a name is spelled once and compared or
 * looked up by its constant. The collision and trigger classes are compared with object names that
 * the runner's contact handlers have already lower-cased, so a capital letter in one of them would
 * stop it from ever matching. The other groups are names and keys passed on as they stand, and the
 * arrays among them are ordered lists whose positions matter.
 */
#pragma once
// The fixed names of the course: the classes of objects the runner reacts to (by lower-case object
// name alone), the runner's children, its animator states, sounds, effects, music and texts. Stage
// data and the level generator use the same texts.
namespace jiffy::course {

// Collision classes.
inline constexpr const char* kObstacleA = "obstacle_a";  // a low crate: jump it
// Each obstacle class has its own loss in the tuning data, so renaming one here without the stage
// data turns its objects into things the runner does not react to.
inline constexpr const char* kObstacleB = "obstacle_b";  // a tall stack: hold to clear it
inline constexpr const char* kObstacleC = "obstacle_c";  // a swinging beam: stay low
// Touching it ends the run whatever amount is carried; a boost saves the amount but not the run.
inline constexpr const char* kFatalObject = "crusher";
// Surfaces: the six the contact-begin handler names and ignores (the second surface among them) ...
inline constexpr const char* kSurfaceTrack = "track";
inline constexpr const char* kSurfaceRamp = "ramp";
inline constexpr const char* kSurfaceBridge = "bridge";
inline constexpr const char* kSurfaceLaunch = "launch_floor";
inline constexpr const char* kSurfaceGoal = "goal_floor";
// Kept apart from the plain surfaces because it is the one name that sets a different floor kind.
inline constexpr const char* kSurfaceSecond = "mud";  // floor kind 2
// ... and five further numbered ones.
inline constexpr const char* kSurfaceNumbered[] = {"floor_1", "floor_2", "floor_3", "floor_4", "floor_5"};

// Trigger classes.
inline constexpr const char* kGainA = "gain_a";
// The two plain gains are taken without switching a trigger off, so their objects need no
// CoursePickup.
inline constexpr const char* kGainB = "gain_b";
// From here to the drain, taking an object switches its trigger off, so it needs a CoursePickup
// with a collider, or an error is logged.
inline constexpr const char* kGainG = "gain_g";
inline constexpr const char* kSafe1 = "safe_1";
inline constexpr const char* kGamble1 = "gamble_1";
inline constexpr const char* kSafe2 = "safe_2";
inline constexpr const char* kGamble2 = "gamble_2";
inline constexpr const char* kDrain = "drain";
// A boosted runner loses nothing here, whereas the drain takes its loss even during a boost.
inline constexpr const char* kHazard = "hazard";
inline constexpr const char* kBoost = "boost";
inline constexpr const char* kFinishLine = "finish_line";
// Unlike the crusher, this zone wipes the amount even while the runner is boosted.
inline constexpr const char* kFatalZone = "pit";

// Objects of the stage.
inline constexpr const char* kRunnerObject = "RayLayerB";
inline constexpr const char* kSegmentTableObject = "CourseEnd";
inline constexpr const char* kCameraAnchor = "CameraAnchor";
inline constexpr const char* kBadgeAnchor = "BadgeAnchor";
inline constexpr const char* kMarkerParent = "Markers";
inline constexpr const char* kMarkerName = "Marker";
inline constexpr const char* kActionEffectName = "JumpStep";

// Animator states.
inline constexpr const char* kStandAnim = "Stand";
inline constexpr const char* kWalkAnim = "Run";  // the empty run
inline constexpr const char* kCarryRunAnim = "RunCarry";
inline constexpr const char* kBoostRunAnim = "RunBoost";
inline constexpr const char* kBoostCarryRunAnim = "RunBoostCarry";
inline constexpr const char* kSecondRunAnim = "Wade";
inline constexpr const char* kSecondCarryRunAnim = "WadeCarry";
inline constexpr const char* kFallAnim = "Fall";
inline constexpr const char* kCarryFallAnim = "FallCarry";
inline constexpr const char* kLandAnim = "Land";
inline constexpr const char* kKnockAnim = "Knock";
inline constexpr const char* kFailAnim = "Tumble";
inline constexpr const char* kLeadStandAnim = "Shrug";
inline constexpr const char* kGoalAnim = "Cheer";
inline constexpr const char* kTopReactionAnim = "CheerTop";
// Five poses, as many as there are tier texts. The second reuses the run state, so a change to
// kWalkAnim changes this pose as well.
inline constexpr const char* kFinalPoses[] = {"PoseLow", kWalkAnim, "PoseMid", "PoseHigh", "PoseTop"};
inline constexpr const char* kCollapseAnim = "Collapse";
inline constexpr const char* kExtraFirstAnim = "Clap";
inline constexpr const char* kExtraSecondAnim = "Wave";

// Sounds.
inline constexpr const char* kJumpSound = "course.jump";
inline constexpr const char* kHopSound = "course.hop";
inline constexpr const char* kLandSound = "course.land";
inline constexpr const char* kGainSound = "course.gain";
inline constexpr const char* kLossSound = "course.loss";
inline constexpr const char* kGambleWinSound = "course.gamble_win";
inline constexpr const char* kGambleLoseSound = "course.gamble_lose";
inline constexpr const char* kBoostSound = "course.boost";
inline constexpr const char* kHazardSound = "course.hazard";
inline constexpr const char* kHitSoundA = "course.hit_a";
// Played together with the first hit sound, not as an alternative to it.
inline constexpr const char* kHitSoundB = "course.hit_b";
// This key has the walkers prefix, so it does not follow a renaming of the course sounds.
inline constexpr const char* kFatalObjectSound = "walkers.hazard_e";
inline constexpr const char* kFatalZoneSound = "course.fatal_zone";
inline constexpr const char* kFailSound = "course.fail";
inline constexpr const char* kFailEndSound = "course.fail_end";
inline constexpr const char* kFinishSound = "course.finish";
inline constexpr const char* kGoalSound = "course.goal";
// Three entries against five tier texts, so a tier from 0 to 4 has to be mapped before it can
// index this list.
inline constexpr const char* kTierSounds[] = {"course.goal_a", "course.goal_b", "course.goal_c"};
inline constexpr const char* kGoalMusic[] = {"jingle.fail", "jingle.medal", "jingle.clear"};

// Effects.
inline constexpr const char* kLandEffect = "course.land";
inline constexpr const char* kGainEffect = "course.gain";
inline constexpr const char* kLossEffect = "course.loss";
inline constexpr const char* kHitEffect = "course.hit";
inline constexpr const char* kFatalObjectEffect = "course.crush";
inline constexpr const char* kFatalZoneEffect = "course.fall";
inline constexpr const char* kFinishEffect = "course.finish";
inline constexpr const char* kBoostPickupEffect = "course.boost";
inline constexpr const char* kPickupEffect = "course.pickup";
inline constexpr const char* kWinEffect = "course.win";
inline constexpr const char* kLoseEffect = "course.lose";
inline constexpr const char* kDrainEffect = "course.drain";
inline constexpr const char* kHazardEffect = "course.hazard";
// One text serves as effect key and as the name by which the runner finds a trail it already has,
// so both uses change together.
inline constexpr const char* kFollowerEffectA = "course.boost_trail";  // also the follower's object name
inline constexpr const char* kFollowerEffectB = "course.boost_puff";

// Texts.
inline constexpr const char* kTierKeys[] = {"course.tier.0", "course.tier.1", "course.tier.2",
                                            "course.tier.3", "course.tier.4"};
inline constexpr const char* kStatFixedText = "course.stat.sure";
inline constexpr const char* kStatValueFormat = "course.stat.chance";
// This is the message itself, with one slot for the kind, while the two above are dotted keys.
inline constexpr const char* kStatErrorFormat = "StageStatLabel: kind {} has no text to write to";

}  // namespace jiffy::course
