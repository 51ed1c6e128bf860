/// The flash and the hit of each gun. Both are turned the way that the shot flies.
#include "content/effects/Particles.h"
#include "content/weapons/Weapons.h"
#include "game/combat/weapons/ProjectileWeapons.h"
#include "game/framework/PoolingManager.h"

namespace ragtag {
namespace {

using namespace Particles;
using Pool = NamePrefabPool;
using Look = void (*)(Entity&, Color);

constexpr Color Smoke = Color::Hex(0xd9d5e6, 0.55f);
/// The first tier has its weapon's own colour.
constexpr Color HigherTierColors[WeaponTiers - 1] = {Color::Hex(0x9be86b), Frost, Color::Hex(0xc08bff)};

/// One sprite that pops up and is gone in a few frames.
ParticleConfig Pop(std::string_view sprite, Color color, float size, float seconds) {
    return {.sprites = {sprite},
            .order = 3,
            .burst = 1,
            .localSpace = true,
            .life = seconds,
            .size = {size * 0.85f, size},
            .sizeOverLife = {0.8f, 1, 0.45f},
            .colorOverLife = {color}};
}

ParticleConfig Tilted(ParticleConfig config) {
    config.rotation = {-40, 40};
    return config;
}

/// Narrows a burst to a cone: 0 is along the shot and 180 back at the shooter.
ParticleConfig Towards(float direction, float spread, ParticleConfig config) {
    config.direction = direction;
    config.spread = spread;
    config.flatten = 1;
    return config;
}

ParticleConfig Chips(Color color, int count, float reach) {
    ParticleConfig chips = Sparks(color, count, reach);
    chips.size = {0.2f, 0.32f};
    chips.life = {0.14f, 0.28f};
    return chips;
}

ParticleConfig Casing(Color color, float size) {
    return At({-0.7f, 0}, Towards(115, 30, Debris("fx/flashes/casing", color, 1, size, 6)));
}

/// A shape in the weapon's colour round a white heart.
void AddFlash(Entity& root, std::string_view sprite, Color color, float size, float seconds = 0.08f) {
    Add(root, {Pop(sprite, color, size, seconds), Pop(sprite, White, size * 0.55f, seconds)});
}

/// The same for a gun with a kick: it keeps to the line of the shot while the barrel jumps away.
void AddBlast(Entity& root, std::string_view sprite, Color color, float size) {
    for (ParticleConfig pop : {Pop(sprite, color, size, 0.11f), Pop(sprite, White, size * 0.55f, 0.11f)}) {
        pop.localSpace = false;
        pop.faceVelocity = true;
        pop.speed = 2;
        Add(root, {Towards(0, 0, pop)});
    }
}

void PistolFlash(Entity& root, Color color) { AddFlash(root, "fx/flashes/halo", color, 0.95f, 0.1f); }

void PistolHit(Entity& root, Color color) {
    Add(root,
        {Ring(color, 1.3f, 0.2f), Tilted(Pop("fx/bits/twinkle", White, 1.1f, 0.12f)), Chips(color, 4, 0.8f)});
}

void RifleFlash(Entity& root, Color color) { AddFlash(root, "fx/flashes/trident", color, 1.15f); }

void RifleHit(Entity& root, Color color) {
    Add(root,
        {Tilted(Pop("fx/flashes/cross", color, 0.85f, 0.1f)), Towards(180, 100, Chips(color, 5, 1.3f))});
}

void TwinFlash(Entity& root, Color color) { AddFlash(root, "fx/flashes/glint", color, 0.95f); }

void TwinHit(Entity& root, Color color) { Add(root, {Bang(color, 0.8f), Twinkles(color, 3, 0.8f)}); }

void GatlingFlash(Entity& root, Color color) {
    AddFlash(root, "fx/flashes/fan", color, 1.25f, 0.07f);
    Add(root, {Casing(Gold, 0.28f)});
}

void GatlingHit(Entity& root, Color color) {
    Add(root, {Bang(color, 0.75f), Towards(0, 120, Chips(color, 3, 1.2f))});
}

void ShotgunFlash(Entity& root, Color color) {
    Entity& barrel = root.AddChild("Barrel", -PlayerZombieShotgunController::FlashOffset);
    AddBlast(barrel, "fx/flashes/cone", color, 1.8f);
    Add(barrel, {Towards(0, 45, Chips(color, 7, 2.2f)), After(0.25f, Casing(Color::Hex(0xff5a4d), 0.38f))});
}

void ShotgunHit(Entity& root, Color color) {
    Add(root, {Puffs({White, color, Smoke}, 4, 1.5f, 0.3f), Bang(color, 1.2f),
               Towards(0, 70, Chips(color, 4, 1.6f))});
}

void RocketFlash(Entity& root, Color color) {
    AddBlast(root, "fx/flashes/bloom", color, 1.5f);
    Add(root, {At({-1.7f, 0}, Towards(180, 40, Puffs({Gold, Smoke, Smoke}, 6, 2.2f, 0.5f)))});
}

void RocketHit(Entity& root, Color color) {
    // The rocket bursts at chest height, and the scorch mark belongs on the floor.
    AddExplosion(root.AddChild("Floor", {0, -0.7f}), 2.1f);
    Add(root, {Ring(color, 6, 0.3f)});
}

void TurretFlash(Entity& root, Color color) {
    AddFlash(root, "fx/flashes/bloom", color, 1.1f);
    Add(root, {Towards(0, 60, Chips(color, 3, 1.2f))});
}

void ShellHit(Entity& root, Color color) { Add(root, {Bang(color, 1.3f), Chips(color, 6, 1.2f)}); }

void FrostHit(Entity& root, Color color) {
    Add(root,
        {Tilted(Pop("fx/bits/snowflake", White, 1.2f, 0.22f)), Debris("fx/bits/shard", color, 4, 0.32f, 5)});
}

void FireHit(Entity& root, Color color) {
    Add(root, {Puffs({Gold, color, Color::Hex(0xe0452b)}, 6, 1.7f, 0.35f), Chips(Gold, 4, 1)});
}

void DroneFlash(Entity& root, Color color) { AddFlash(root, "fx/flashes/halo", color, 0.6f); }

void DroneHit(Entity& root, Color color) { Add(root, {Ring(color, 0.9f, 0.16f), Chips(color, 3, 0.7f)}); }

void GunSmoke(Entity& root, Color color) {
    Add(root, {Puffs({color, color.WithAlpha(0.15f)}, 2, 0.9f, 0.45f)});
}

void Define(Pool key, Look look, Color color) {
    DefinePool(key, 0, [=](Entity& root) { look(root, color); });
}

void DefineTiers(Pool firstFlash, Look flash, Pool firstHit, Look hit, Color ownColor) {
    for (int tier = 0; tier < WeaponTiers; ++tier) {
        const Color color = tier == 0 ? ownColor : HigherTierColors[tier - 1];
        Define(EnumOffset(firstFlash, tier), flash, color);
        Define(EnumOffset(firstHit, tier), hit, color);
    }
}

}  // namespace

void RegisterGunEffects() {
    DefineTiers(Pool::PistolBulletMuzzleFlash0, PistolFlash, Pool::PistolBulletHit0, PistolHit,
                Color::Hex(0x35d0ff));
    DefineTiers(Pool::AKBulletMuzzleFlash0, RifleFlash, Pool::AKBulletHit0, RifleHit, Gold);
    DefineTiers(Pool::TwoPistolBulletMuzzleFlash0, TwinFlash, Pool::TwoPistolBulletHit0, TwinHit,
                Color::Hex(0xff6fb5));
    DefineTiers(Pool::GatlingBulletMuzzleFlash0, GatlingFlash, Pool::GatlingBulletHit0, GatlingHit, Fire);
    DefineTiers(Pool::ShotgunBulletMuzzleFlash0, ShotgunFlash, Pool::ShotgunBulletHit0, ShotgunHit,
                Color::Hex(0xffb45e));
    DefineTiers(Pool::BazookaRocketBulletMuzzleFlash0, RocketFlash, Pool::BazookaRocketBulletHit0, RocketHit,
                Fire);

    Define(Pool::TurretBulletNormalMuzzleFlash, TurretFlash, Gold);
    Define(Pool::TurretBulletNormalHit, ShellHit, Gold);
    Define(Pool::TurretBulletSlowMuzzleFlash, TurretFlash, Frost);
    Define(Pool::TurretBulletSlowHit, FrostHit, Frost);
    Define(Pool::TurretBulletFlameMuzzleFlash, TurretFlash, Fire);
    Define(Pool::TurretBulletFlameHit, FireHit, Fire);
    Define(Pool::LaserDroneFlash, DroneFlash, DroneColor);
    Define(Pool::LaserDroneImpact, DroneHit, DroneColor);
    Define(Pool::SmokePuffFlash, GunSmoke, Smoke);
}

}  // namespace ragtag
