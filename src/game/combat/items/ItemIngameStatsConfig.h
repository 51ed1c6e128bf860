/// How strong the items, buffs and boosters are, and how long they last in seconds.
#pragma once

namespace ragtag::ItemIngameStatsConfig {

// Percentages of maximum health.
inline constexpr float HealNormalItemPercent = 50;
inline constexpr float HealTimeItemPercentHealth = 50;
inline constexpr float HealTimeItemDuration = 2;
inline constexpr int HealTimeItemTotalTurn = 4;

inline constexpr float SpeedTimeItemDuration = 10;
inline constexpr float SpeedTimeItemValueInscrease = 0.15f;
inline constexpr float DamageTimeItemDuration = 10;
inline constexpr float DamageTimeItemValueInscrease = 0.25f;

// Multiples of the squad's total damage.
inline constexpr float ShockwareItemDamePercent = 10;
inline constexpr float RocketItemDamePercent = 2;
inline constexpr int TotalRocketOneTime = 20;

inline constexpr float BlackHoleItemMagnetForce = 50;
inline constexpr float BlackHoleItemTimeActive = 5;
inline constexpr float FreezeAreaItemFreezeForcePecent = 80;
inline constexpr float FreezeAreaItemTimeActive = 5;
inline constexpr float ShieldNormalTimeActive = 3;
inline constexpr float ShieldReviveTimeActive = 2;

// The supply crate's boosters, as fractions.
inline constexpr float PercentIncreaseCoinEndgame = 0.3f;
inline constexpr float PercentIncreaseTotalDamageTeamate = 0.35f;
inline constexpr float PercentIncreaseHPTeamate = 0.35f;
inline constexpr float PercentIncreaseSpeedTeamate = 0.25f;

}  // namespace ragtag::ItemIngameStatsConfig
