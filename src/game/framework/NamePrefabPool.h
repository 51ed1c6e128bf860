/// The keys of the object pools. Some are reached by `EnumOffset` from a neighbour, so their order is fixed.
#pragma once

#include "engine/core/Enum.h"

namespace ragtag {

// The values index the arrays of definitions and pools, and the names label the pool entities.
// Numbered runs must stay unbroken for offsets to work: PistolBullet0 plus 2 is PistolBullet2,
// plus 4 is PistolBulletHit0 and plus 8 is PistolBulletMuzzleFlash0. The blocks from Pistol to
// BazookaRocket share this layout of twelve, while FlameThrower has only its four bullets. The
// bosses lie in three runs, 1 to 5, 6 to 10 and 11 to 12, so Boss1 plus 5 is ChestInGame and not
// Boss6. A new key belongs at the end or between runs, never inside one.
RAGTAG_ENUM(NamePrefabPool, None, Blood, Blood0, Blood1, Blood2, BloodGreen, BloodGreen0, BloodGreen1,
            BloodGreen2, CoinIngame, Dynamite, BuffHealthItem, BuffSpeedItem, Explosion, AxitFire,
            ShieldBreak, Shockware, RocketIngame, Fireball, FireballExplosion, ZombieBoom, ZombieCoin,
            ZombieItem, ZombieJump, ZombieNormal, ZombieSpeed, ZombieTank, ZombiePosion,
            LightningMissleTrigger, BuffHealthVFX, PoisonDebuffVFX, Boss1, Boss2, Boss3, Boss4, Boss5,
            ChestInGame, LaserDroneBullet, LaserDroneImpact, LaserDroneFlash, LaserBeamDrone, BlackHole,
            BlackHoleBall, BlackHoleExplosion, FreezeAreaItem, FreezeAreaBall, FreezeAreaExplosion,
            CoinPrefab, DiamondPrefabs, BuffHealthOnceVFX, TeamateIngame, DustDirtySmoke, ExplosionFire,
            UpgradeZone, LightningChain, Arrow0, Arrow1, Arrow2, Arrow3, Plane, BuffPowOnceVFX,
            ItemRewardUIShow, SmallCoin, BigCoin, Airdrop, BlackHoleIngame, FreezeAreaIngame,
            RocketRainIngame, ShieldIngame, ShockwareIngame, HealIngame, Boss6, Boss7, Boss8, Boss9, Boss10,
            SmokePuffFlash, Shuriken0, Shuriken1, Shuriken2, Shuriken3, PistolBullet0, PistolBullet1,
            PistolBullet2, PistolBullet3, PistolBulletHit0, PistolBulletHit1, PistolBulletHit2,
            PistolBulletHit3, PistolBulletMuzzleFlash0, PistolBulletMuzzleFlash1, PistolBulletMuzzleFlash2,
            PistolBulletMuzzleFlash3, AKBullet0, AKBullet1, AKBullet2, AKBullet3, AKBulletHit0, AKBulletHit1,
            AKBulletHit2, AKBulletHit3, AKBulletMuzzleFlash0, AKBulletMuzzleFlash1, AKBulletMuzzleFlash2,
            AKBulletMuzzleFlash3, GatlingBullet0, GatlingBullet1, GatlingBullet2, GatlingBullet3,
            GatlingBulletHit0, GatlingBulletHit1, GatlingBulletHit2, GatlingBulletHit3,
            GatlingBulletMuzzleFlash0, GatlingBulletMuzzleFlash1, GatlingBulletMuzzleFlash2,
            GatlingBulletMuzzleFlash3, ShotgunBullet0, ShotgunBullet1, ShotgunBullet2, ShotgunBullet3,
            ShotgunBulletHit0, ShotgunBulletHit1, ShotgunBulletHit2, ShotgunBulletHit3,
            ShotgunBulletMuzzleFlash0, ShotgunBulletMuzzleFlash1, ShotgunBulletMuzzleFlash2,
            ShotgunBulletMuzzleFlash3, TwoPistolBullet0, TwoPistolBullet1, TwoPistolBullet2, TwoPistolBullet3,
            TwoPistolBulletHit0, TwoPistolBulletHit1, TwoPistolBulletHit2, TwoPistolBulletHit3,
            TwoPistolBulletMuzzleFlash0, TwoPistolBulletMuzzleFlash1, TwoPistolBulletMuzzleFlash2,
            TwoPistolBulletMuzzleFlash3, BazookaRocketBullet0, BazookaRocketBullet1, BazookaRocketBullet2,
            BazookaRocketBullet3, BazookaRocketBulletHit0, BazookaRocketBulletHit1, BazookaRocketBulletHit2,
            BazookaRocketBulletHit3, BazookaRocketBulletMuzzleFlash0, BazookaRocketBulletMuzzleFlash1,
            BazookaRocketBulletMuzzleFlash2, BazookaRocketBulletMuzzleFlash3, FlameThrowerBullet0,
            FlameThrowerBullet1, FlameThrowerBullet2, FlameThrowerBullet3, BossCoinIngame, SkinItemIngame,
            Boss11, Boss12, BossHitGreen, CoinBlast, TurretBulletNormal, TurretBulletNormalMuzzleFlash,
            TurretBulletNormalHit, TurretBulletSlow, TurretBulletSlowMuzzleFlash, TurretBulletSlowHit,
            TurretBulletFlame, TurretBulletFlameMuzzleFlash, TurretBulletFlameHit, FlameDebuffVFX,
            SlotSpawnCharacter, CharacterTeleportVFX, BossDeadVFX, StarExplosionVFX)

}  // namespace ragtag
