/// The pools of whatever flies: how each looks, how fast it is and what it does besides damage.
#include "content/actors/ActorExtras.h"
#include "content/effects/Particles.h"
#include "content/weapons/Weapons.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/projectiles/RocketController.h"
#include "game/combat/projectiles/ShurikenController.h"
#include "game/framework/Layers.h"
#include "game/framework/PoolingManager.h"

namespace ragtag {
namespace {

using namespace Particles;
using Pool = NamePrefabPool;
using Effect = BulletBase::BulletEffect;

/// The trigger reaches back along the barrel, so that a zombie who stands closer than the muzzle is hit too.
constexpr Vec2 TriggerSize{1.1f, 0.24f};
constexpr Vec2 TriggerOffset{-0.35f, 0};

struct Projectile {
    std::string_view sprite;
    float speed;
    Pool hit;
    bool pushes = false;
    Effect effect = Effect::None;
    /// Left hanging in the air behind it.
    std::optional<ParticleConfig> trail{};
};

ParticleConfig Trail(std::string_view sprite, std::vector<Color> colors, float size, float perUnit,
                     float seconds) {
    return {.sprites = {sprite},
            .order = -1,
            .playOnEnable = false,
            .loop = true,
            .ratePerUnit = perUnit,
            .offset = {-0.6f, 0},
            .radius = size * 0.2f,
            .life = {seconds * 0.6f, seconds},
            .speed = {0, 0.8f},
            .size = {size * 0.7f, size},
            .rotation = {0, 360},
            .sizeOverLife = {0.6f, 1, 0.7f, 0},
            .colorOverLife = std::move(colors)};
}

template <class T>
void Build(Entity& root, const Projectile& kind, int tier) {
    root.layer = Layers::SquadAttack;
    T& bullet = root.Add<T>();
    bullet.speed = kind.speed;
    bullet.nameHit = kind.hit;
    bullet.isPush = kind.pushes;
    bullet.bulletEffect = kind.effect;
    bullet.rb = &root.Add<RigidBody>(BodyType::Kinematic);
    bullet.rb->swept = true;
    bullet.myCollider = &root.Add<BoxCollider>(TriggerSize, TriggerOffset).AsTrigger();
    bullet.characterAudioController = &AddActorAudio(root);

    const std::string sheet = tier == 0 ? "fx/shots" : fmt::format("fx/shots.T{}", tier);
    bullet.spriteObj = &root.AddChild("Sprite");
    bullet.spriteObj->template Add<SpriteRenderer>(fmt::format("{}/{}", sheet, kind.sprite),
                                                   SortingLayer::Effect);
    bullet.setActiveParticle = false;
    if (kind.trail) bullet.listParticle = {&root.AddChild("Trail").Add<ParticleSystem>(*kind.trail)};
}

template <class T = BulletController>
void Define(Pool key, const Projectile& kind, int tier = 0) {
    DefinePool(key, 0, [=](Entity& root) { Build<T>(root, kind, tier); });
}

template <class T = BulletController>
void DefineTiers(Pool first, const Projectile& kind) {
    for (int tier = 0; tier < WeaponTiers; ++tier) Define<T>(EnumOffset(first, tier), kind, tier);
}

}  // namespace

void RegisterProjectiles() {
    constexpr Color smoke = Color::Hex(0xd9d5e6, 0.7f);
    DefineTiers(Pool::PistolBullet0, {"plasma", 30, Pool::PistolBulletHit0});
    DefineTiers(Pool::AKBullet0, {"rifle", 38, Pool::AKBulletHit0});
    DefineTiers(Pool::TwoPistolBullet0, {"twin", 32, Pool::TwoPistolBulletHit0});
    DefineTiers(Pool::GatlingBullet0, {"slug", 36, Pool::GatlingBulletHit0});
    DefineTiers(Pool::ShotgunBullet0,
                {.sprite = "buck", .speed = 30, .hit = Pool::ShotgunBulletHit0, .pushes = true});
    // Bows and stars have no hit pools of their own; the arrow takes a green one that no gun uses.
    DefineTiers(Pool::Arrow0,
                {.sprite = "arrow",
                 .speed = 30,
                 .hit = Pool::AKBulletHit1,
                 .pushes = true,
                 .trail = Trail("fx/bits/twinkle", {White, Color::Hex(0xc9ffb0)}, 0.3f, 1.5f, 0.3f)});
    DefineTiers<ShurikenController>(
        Pool::Shuriken0,
        {.sprite = "star",
         .speed = 22,
         .hit = Pool::PistolBulletHit0,
         .trail = Trail("fx/flashes/slash", {White.WithAlpha(0.6f), Frost.WithAlpha(0)}, 0.3f, 2.5f, 0.2f)});
    DefineTiers<RocketController>(
        Pool::BazookaRocketBullet0,
        {.sprite = "rocket",
         .speed = 18,
         .hit = Pool::BazookaRocketBulletHit0,
         .trail = Trail("fx/bits/puff0", {Gold, smoke, smoke, smoke.WithAlpha(0.3f)}, 0.65f, 3.5f, 0.55f)});

    Define(Pool::TurretBulletNormal, {"shell", 36, Pool::TurretBulletNormalHit});
    Define(Pool::TurretBulletSlow, {.sprite = "icicle",
                                    .speed = 30,
                                    .hit = Pool::TurretBulletSlowHit,
                                    .effect = Effect::Slow,
                                    .trail = Trail("fx/bits/snowflake", {White, Frost}, 0.3f, 1.2f, 0.4f)});
    Define(Pool::TurretBulletFlame,
           {.sprite = "fireball",
            .speed = 28,
            .hit = Pool::TurretBulletFlameHit,
            .effect = Effect::Flame,
            .trail = Trail("fx/bits/puff1", {Gold, Fire, Fire.WithAlpha(0.4f)}, 0.36f, 2.5f, 0.25f)});
    Define(Pool::LaserDroneBullet, {"dart", 40, Pool::LaserDroneImpact});
}

}  // namespace ragtag
