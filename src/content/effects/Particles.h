/// The handful of particle systems that most effects are put together from. Sizes are widths in world units.
#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Entity.h"

namespace ragtag::Particles {

inline constexpr Color White{};
inline constexpr Color Gold = Color::Hex(0xffd23f);
inline constexpr Color Fire = Color::Hex(0xff8a2b);
inline constexpr Color Frost = Color::Hex(0x9fe8ff);

/// Adds a system for each config, and gives the first, which plays and stops them all.
ParticleSystem& Add(Entity& entity, std::initializer_list<ParticleConfig> configs);
/// The same system, born somewhere else in the effect.
ParticleConfig At(Vec2 offset, ParticleConfig config);
/// The same system, starting later.
ParticleConfig After(float seconds, ParticleConfig config);

/// A brief soft light.
ParticleConfig Glow(Color color, float size, float seconds = 0.3f);
/// The jagged star of the first few frames of a blast.
ParticleConfig Bang(Color color, float size);
/// An upright ring that widens and fades.
ParticleConfig Ring(Color color, float size, float seconds = 0.35f);
/// The same lying on the floor, under everybody.
ParticleConfig FloorRing(Color color, float size, float seconds = 0.45f);
/// Streaks that shoot out about as far as `reach`.
ParticleConfig Sparks(Color color, int count, float reach);
/// Glints that drift out about as far as `reach`.
ParticleConfig Twinkles(Color color, int count, float reach);
/// Round clouds that swell to fill `size` and shrink away, passing through the colours.
ParticleConfig Puffs(std::vector<Color> colors, int count, float size, float seconds);
/// Pieces that are thrown up and tumble down.
ParticleConfig Debris(std::string_view sprite, Color color, int count, float size, float speed);
/// A mark on the floor that appears at once and fades at the end.
ParticleConfig Stain(std::string_view sprite, Color color, float size, float seconds);

/// A ball of fire that turns to smoke, with its flash, sparks and scorch mark. Over within two seconds.
void AddExplosion(Entity& entity, float radius);

}  // namespace ragtag::Particles
