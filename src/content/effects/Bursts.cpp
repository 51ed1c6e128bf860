/// The effects that play once where they are put.
#include "content/effects/Effects.h"
#include "content/effects/Particles.h"
#include "game/framework/PoolingManager.h"

namespace ragtag {
namespace {

using namespace Particles;

constexpr Color HeroGoo = Color::Hex(0xff6f91);
constexpr Color ZombieGoo = Color::Hex(0x9be23f);
/// Goo and the bosses' bursts are put at head height.
constexpr Vec2 FloorBelowHead{0, -2};

// Debris adjusted to look liquid: each drop points along its flight instead of tumbling, which is
// why rotation and spin are zeroed, and a strong gravity pulls it down quickly.
ParticleConfig Drops(Color color, int count, float size, float spread) {
    ParticleConfig drops = Debris("fx/bits/drop", color, count, size, 8);
    drops.spread = spread;
    drops.rotation = drops.spin = 0;
    drops.faceVelocity = true;
    drops.gravity = 26;
    return drops;
}

/// The four kinds of one colour differ in how they spray and in the splat that they leave.
void DefineGoo(NamePrefabPool first, Color color, int copies) {
    // How many drops, the angle in degrees over which they spray, and the picture of the stain.
    struct Kind {
        int drops;
        float spread;
        std::string_view splat;
    };
    constexpr Kind kinds[] = {{9, 150, "fx/bits/splat0"},
                              {8, 70, "fx/bits/splat1"},
                              {11, 260, "fx/bits/splat2"},
                              {13, 190, "fx/bits/splat1"}};
    // The keys are counted up from the first, so the four kinds of a colour must follow one
    // another in NamePrefabPool, in the order of this table.
    for (int index = 0; const Kind kind : kinds) {
        // Colour and kind are copied into the builder, which must not refer to the loop's
        // variables. The splat name is only a view, but it views a literal and stays valid.
        DefinePool(EnumOffset(first, index++), copies, [=](Entity& root) {
            constexpr Vec2 chest{0, -0.8f};
            Add(root,
                {At(chest, Drops(color, kind.drops, 0.48f, kind.spread)),
                 At(chest, Puffs({color, color}, 5, 1.7f, 0.28f)),
                 After(0.1f, At(FloorBelowHead, Stain(kind.splat, color.WithAlpha(0.55f), 2.2f, 1.8f)))});
        });
    }
}

// The cloud, drops, flash and ring burst where the effect is put; only the stain is moved down 2
// to the floor. Unlike the stain of the smaller goo, it comes without a delay.
void BuildBossHit(Entity& root) {
    Add(root, {Puffs({Color::Hex(0xe4ffa0), ZombieGoo, Color::Hex(0x55a82a)}, 12, 4.5f, 0.7f),
               Drops(ZombieGoo, 22, 0.75f, 240), Bang(ZombieGoo, 4), Ring(ZombieGoo, 6),
               At(FloorBelowHead, Stain("fx/bits/splat0", ZombieGoo.WithAlpha(0.55f), 5, 1.8f))});
}

void BuildBossDead(Entity& root) {
    constexpr Color violet = Color::Hex(0xb57bff);
    // Runs at once while the entity is being built. The delay is part of the particle settings, so
    // capturing the root by reference is fine here.
    const auto pop = [&](float delay, Vec2 place) {
        Add(root, {After(delay, At(place, Bang(Gold, 3))),
                   After(delay, At(place, Puffs({White, violet, Color::Hex(0x5a5470)}, 8, 3.4f, 0.7f)))});
    };
    pop(0, {-1, 1.4f});
    pop(0.15f, {1.1f, 2.6f});
    // The last pop shares its delay of 0.3 with the sparks, the floor ring and the stars, so that
    // the series ends in one big burst.
    pop(0.3f, {0, 2});
    Add(root, {After(0.3f, At({0, 2}, Sparks(violet, 20, 4.5f))), After(0.3f, FloorRing(violet, 9, 0.6f)),
               After(0.3f, At({0, 2}, Debris("fx/bits/star", White, 12, 0.8f, 12)))});
}

void BuildShieldBreak(Entity& root) {
    ParticleConfig shards = Debris("fx/bits/shard", Frost, 10, 0.42f, 5);
    // The shards start spread over a radius of 1.3 instead of at one point, as pieces of a bubble
    // around the body, and fly off in all directions.
    shards.radius = 1.3f;
    shards.spread = 360;
    shards.gravity = 10;
    Add(root, {shards, Ring(Frost, 3.6f, 0.28f), Twinkles(Frost, 5, 1.5f)});
}

void BuildDustDirtySmoke(Entity& root) {
    constexpr Vec2 middle{0, 0.6f};
    Add(root, {At(middle, Puffs({Color::Hex(0xf1e2c6), Color::Hex(0xb9a58c, 0.8f)}, 10, 2.8f, 0.8f)),
               At(middle, Debris("fx/bits/splinter", White, 8, 0.75f, 9)),
               FloorRing(Color::Hex(0xf1e2c6, 0.6f), 3.2f)});
}

void BuildCoinBlast(Entity& root) {
    Add(root, {Debris("props/pickups/coin", White, 5, 0.4f, 8), Twinkles(Gold, 6, 1.2f),
               Glow(Gold.WithAlpha(0.5f), 2.6f)});
}

void BuildStarExplosion(Entity& root) {
    // Strong drag brakes the quick start, so the stars shoot out and then hang. They vanish by
    // shrinking to size 0, so the colour needs no fade.
    const ParticleConfig stars{.sprites = {"fx/bits/star"},
                               .order = 1,
                               .burst = 11,
                               .radius = 0.4f,
                               .life = {0.6f, 0.95f},
                               .speed = {6, 11},
                               .size = {0.45f, 0.8f},
                               .spin = {-300, 300},
                               .gravity = 5,
                               .drag = 4.5f,
                               .sizeOverLife = {0.4f, 1, 1, 0.8f, 0},
                               .colorOverLife = {White}};
    Add(root, {stars, Bang(Gold, 2.6f), Ring(Gold, 4.2f), Twinkles(Color::Hex(0xff9de0), 10, 2),
               Glow(Gold.WithAlpha(0.6f), 5, 0.45f)});
}

void BuildFireExplosion(Entity& root) {
    AddExplosion(root, 3);
    ParticleConfig flames = Debris("fx/bits/flame", White, 9, 0.8f, 11);
    // Flames keep upright at the start and do not tumble like other debris.
    flames.rotation = flames.spin = 0;
    Add(root, {flames});
}

}  // namespace

void RegisterBursts() {
    DefineGoo(NamePrefabPool::Blood, HeroGoo, 1);
    // The count is for each of the four kinds, so 5 makes 20 prepared objects, against 4 for the
    // heroes' goo.
    DefineGoo(NamePrefabPool::BloodGreen, ZombieGoo, 5);
    DefinePool(NamePrefabPool::BossHitGreen, 0, BuildBossHit);
    DefinePool(NamePrefabPool::BossDeadVFX, 0, BuildBossDead);
    DefinePool(NamePrefabPool::ShieldBreak, 6, BuildShieldBreak);
    DefinePool(NamePrefabPool::DustDirtySmoke, 2, BuildDustDirtySmoke);
    DefinePool(NamePrefabPool::CoinBlast, 6, BuildCoinBlast);
    DefinePool(NamePrefabPool::StarExplosionVFX, 2, BuildStarExplosion);
    DefinePool(NamePrefabPool::Explosion, 0, [](Entity& root) { AddExplosion(root, 3.2f); });
    DefinePool(NamePrefabPool::ExplosionFire, 2, BuildFireExplosion);
}

}  // namespace ragtag
