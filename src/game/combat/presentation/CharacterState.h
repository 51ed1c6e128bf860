/// The names of the animations that actors share.
#pragma once

#include <array>

namespace ragtag::CharacterState {

// These strings go to the rig as they stand, and `SetAnimation` does nothing for a name the rig
// lacks, so a misspelt one leaves the model as it was.
inline constexpr std::array Attack{"attack", "attack2", "attack3"};
inline constexpr const char* Idle = "idle";
inline constexpr const char* Idle2 = "idle2";
inline constexpr const char* Idle3 = "idle3";
inline constexpr const char* Idle4 = "idle4";
inline constexpr const char* JumpUp = "jump_up";
inline constexpr const char* JumpDown = "jump_down";
inline constexpr const char* Push = "push";
inline constexpr const char* Wait = "wait";
// The array takes its length from the list, so code that picks by `size()` follows when a name is
// added or removed.
inline constexpr std::array Dances{"dance_1", "dance_2", "dance_3", "dance_4", "dance_5", "dance_6"};
inline constexpr const char* IdleGun = "idle_gun";
inline constexpr const char* IdleArm = "idle_arm";
inline constexpr const char* IdleLeg = "idle_leg";
inline constexpr const char* RunArm = "run_arm";
inline constexpr const char* RunGun = "run_gun";
inline constexpr const char* RunLeg = "run_leg";
inline constexpr const char* RunBackLeg = "runback_leg";
inline constexpr const char* Shoot = "shoot";
inline constexpr const char* EscapeCage = "escape";

// Shares its first two names with `Attack` but has no third, so an index valid there can be out of
// range here.
inline constexpr std::array ZombieNormalAttack{"attack", "attack2"};
// The same string as `ZombieJumpAttack`: `IsCurrentAnimation` cannot tell the two apart.
inline constexpr const char* ZombieSpeedAttack = "attack1";
inline constexpr const char* ZombieJumpAttack = "attack1";
inline constexpr const char* ZombieBoomAttack = "attack";
inline constexpr const char* ZombieDie = "die";
inline constexpr const char* ZombieRun = "run";
inline constexpr const char* ZombieSpawn = "spawn";
inline constexpr std::array BossZombieAttack{"attack", "attack2"};

}  // namespace ragtag::CharacterState
