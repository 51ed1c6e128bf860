/// The kinds of things that the saved game, the tables and the levels all speak of. The save file holds
/// their numbers, so their order is fixed.
#pragma once

#include "engine/core/Enum.h"

namespace ragtag {

RAGTAG_ENUM(CharacterNameType, Pistol, Ak47, TwoPistol, Archer, Bazoka, Gatling, Flamethrower, Shotgun,
            Shuriken, Witch)

RAGTAG_ENUM(ZombieType, Normal, Boss, SpeedZombie, BoomZombie, TankZombie, JumpZombie, DogZombie, CoinZombie,
            ItemZombie, AxitZombie)

RAGTAG_ENUM(BossType, Boss_1, Boss_2, Boss_3, Boss_4, Boss_5, Boss_6, Boss_7, Boss_8, Boss_9, Boss_10,
            Boss_11, Boss_12)

RAGTAG_ENUM(LevelType, Normal, Dark, Mission, Rescue, Boss, Bonus)

/// What can be picked up or used inside a level.
RAGTAG_ENUM(ItemIngameType, None, Heal, Shockware, RocketRain, Coin, BuffHeal, BuffSpeed, BlackHole,
            FreezeArea, Shield, SmallCoin, BigCoin)

/// What a screen can show as a reward.
RAGTAG_ENUM(ItemResourceType, None, Coin, Diamond, Heal, Shockware, BlackHole, FreezeArea, Shield, RocketRain,
            BigPowerUp, BigHpUp, ExtraIncome, BigSpeedUp, PowerUpTime, SpeedUpTime)

}  // namespace ragtag
