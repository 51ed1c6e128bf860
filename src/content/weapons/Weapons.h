/// The prepared objects of everything that the squad and its machines fire.
#pragma once

#include "engine/core/Color.h"

namespace ragtag {

class Entity;
class ParticleSystem;

/// How many versions of a hero's shot, flash and hit follow each other among the pool keys.
inline constexpr int WeaponTiers = 4;
inline constexpr Color LightningColor = Color::Hex(0xa98bff);
inline constexpr Color DroneColor = Color::Hex(0x4dffb0);

/// Bullets, arrows, stars and rockets.
void RegisterProjectiles();
/// Their muzzle flashes and hits, and gun smoke.
void RegisterGunEffects();
/// Flames, lightning and the laser.
void RegisterBeams();

/// Little arcs that jump about one spot, `size` across.
ParticleSystem& AddCrackle(Entity& entity, Color color, float size, bool playOnEnable);

}  // namespace ragtag
