/*
 * Each builder returns a plain ParticleConfig and touches no entity, so an effect is put together
 * by nesting them, for instance `At` around `Puffs`, and handing the list to `Add`, which makes
 * the systems. The numbers in the builders are mostly factors of the size or reach passed in, so
 * that one recipe serves small and large effects. `AddExplosion` is such a recipe, with its
 * proportions all taken from one radius.
 */
#include "content/effects/Particles.h"

namespace ragtag::Particles {

// The order of the list matters, since the system of the first config is the one handed back. An
// empty list adds nothing, so the entity must then already have a system to return.
ParticleSystem& Add(Entity& entity, std::initializer_list<ParticleConfig> configs) {
    for (const ParticleConfig& config : configs) entity.Add<ParticleSystem>(config);
    return *entity.Get<ParticleSystem>();
}

// Adds to the offset rather than replacing it, so nested calls sum up: 1 up around 2 up gives 3
// up. The config is a copy, and the caller's own stays as it was.
ParticleConfig At(Vec2 offset, ParticleConfig config) {
    config.offset += offset;
    return config;
}

ParticleConfig After(float seconds, ParticleConfig config) {
    config.delay += seconds;
    return config;
}

ParticleConfig Glow(Color color, float size, float seconds) {
    return {.sprites = {"fx/bits/glow"},
            .blend = Blend::Additive,
            .order = -2,
            .burst = 1,
            .life = seconds,
            .size = size,
            .sizeOverLife = {0.7f, 1, 1},
            .colorOverLife = {color, color.WithAlpha(0)}};
}

ParticleConfig Bang(Color color, float size) {
    return {.sprites = {"fx/bits/bang"},
            .order = 3,
            .burst = 1,
            .life = 0.14f,
            .size = size,
            .rotation = {0, 360},
            .sizeOverLife = {0.55f, 1, 0.8f, 0.2f},
            .colorOverLife = {White, color, color}};
}

// The steps between the sizes shrink from 0.45 to 0.03, so the ring bursts open and then slows
// down.
ParticleConfig Ring(Color color, float size, float seconds) {
    return {.sprites = {"fx/rings/round"},
            .order = -1,
            .burst = 1,
            .life = seconds,
            .size = size,
            .sizeOverLife = {0.25f, 0.7f, 0.9f, 0.97f, 1},
            .colorOverLife = {White, color, color.WithAlpha(0)}};
}

// Built from `Ring`, so a change to the growth, fading or order there shows here too.
ParticleConfig FloorRing(Color color, float size, float seconds) {
    ParticleConfig ring = Ring(color, size, seconds);
    ring.sprites = {"fx/rings/floor"};
    ring.layer = SortingLayer::Shadow;
    return ring;
}

// At the given speeds and lives a streak without drag would cover 1 to 3.15 times `reach` (4 ×
// 0.25 to 7 × 0.45), so the drag is what holds it back.
ParticleConfig Sparks(Color color, int count, float reach) {
    return {.sprites = {"fx/bits/streak"},
            .order = 2,
            .burst = count,
            .radius = reach * 0.15f,
            .life = {0.25f, 0.45f},
            .speed = {reach * 4, reach * 7},
            .size = {0.35f, 0.55f},
            .drag = 6,
            .stretch = 0.04f,
            .sizeOverLife = {1, 1, 0.2f},
            .colorOverLife = {White, color, color}};
}

// Negative gravity lifts the glints, and the dip to 0.6 before 0.9 makes them blink once before
// they vanish.
ParticleConfig Twinkles(Color color, int count, float reach) {
    return {.sprites = {"fx/bits/twinkle"},
            .order = 2,
            .burst = count,
            .radius = reach * 0.4f,
            .life = {0.5f, 0.9f},
            .speed = {reach, reach * 3},
            .size = {0.3f, 0.65f},
            .gravity = -2,
            .drag = 4,
            .sizeOverLife = {0.3f, 1, 0.6f, 0.9f, 0},
            .colorOverLife = {White, color}};
}

ParticleConfig Puffs(std::vector<Color> colors, int count, float size, float seconds) {
    return {.sprites = {"fx/bits/puff0", "fx/bits/puff1"},
            .burst = count,
            .radius = size * 0.14f,
            .flatten = 0.75f,
            .life = {seconds * 0.6f, seconds},
            .speed = {size * 0.8f, size * 2},
            .size = {size * 0.26f, size * 0.42f},
            .rotation = {-25, 25},
            .gravity = -7,
            .drag = 7,
            .sizeOverLife = {0.5f, 1, 0.9f, 0.7f, 0.4f, 0},
            .colorOverLife = std::move(colors)};
}

// The single colour means that pieces do not fade; they go by shrinking to nothing in the last
// step.
ParticleConfig Debris(std::string_view sprite, Color color, int count, float size, float speed) {
    return {.sprites = {sprite},
            .order = 1,
            .burst = count,
            .radius = 0.3f,
            .direction = 90,
            .spread = 150,
            .life = {0.5f, 0.75f},
            .speed = {speed * 0.5f, speed},
            .size = {size * 0.6f, size},
            .rotation = {0, 360},
            .spin = {-500, 500},
            .gravity = 22,
            .sizeOverLife = {0.6f, 1, 1, 1, 0.9f, 0},
            .colorOverLife = {color}};
}

ParticleConfig Stain(std::string_view sprite, Color color, float size, float seconds) {
    return {.sprites = {sprite},
            .layer = SortingLayer::Decal,
            .order = 1,
            .burst = 1,
            .life = seconds,
            .size = {size * 0.85f, size},
            .sizeOverLife = {0.4f, 0.95f, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
            .colorOverLife = {color, color, color, color.WithAlpha(0)}};
}

// With a radius of 2 the puffs of smoke fill a width of 4 around a point 0.6 up, and the sparks
// reach 2.6. The floor ring and the scorch mark are left out of `At` because they belong on the
// ground.
void AddExplosion(Entity& entity, float radius) {
    constexpr Color smoke = Color::Hex(0x5a5470, 0.8f);
    const Vec2 heart{0, radius * 0.3f};
    const float width = 2 * radius;
    Add(entity,
        {At(heart, Puffs({Gold, Fire, Color::Hex(0xe0452b), smoke, smoke.WithAlpha(0.4f)}, 12, width, 0.7f)),
         At(heart, Puffs({White, Color::Hex(0xfff0a0), Gold, Fire}, 6, width * 0.7f, 0.35f)),
         At(heart, Bang(Color::Hex(0xfff0a0), width * 0.9f)),
         At(heart, Glow(Fire.WithAlpha(0.7f), width * 1.6f)), At(heart, Sparks(Gold, 12, radius * 1.3f)),
         FloorRing(Fire, width * 1.2f), Stain("fx/bits/scorch", White.WithAlpha(0.7f), width * 0.8f, 1.8f)});
}

}  // namespace ragtag::Particles
