/// The pieces with which any screen shows a hero.
#pragma once

#include "content/screens/kit/Piece.h"
#include "game/meta/characters/HeroFigure.h"

namespace ragtag {

class SparkleBurst;

/// The tint of a hero who is not owned.
inline constexpr Color LockedHeroTint = Color::Hex(0x8a8fbe);

/// An animated hero about `height` tall, with its feet at the position: `figure->Show(id, skin)`.
Piece<HeroFigure> AddHeroFigure(const Box& parent, Vec2 feet, float height);

/// A hero's bust, to be given its sprite, as large as fits `size`.
Piece<UIImage> AddHeroIcon(const Box& parent, Vec2 position, Vec2 size);
/// Golden sparkles that rise from the position when they are played.
SparkleBurst& AddSparkles(const Box& parent, Vec2 position, Vec2 reach, int count);

/// For the main scene: the `LoadIconByID` with every hero's icons.
void AddHeroIcons(Entity& scene);

}  // namespace ragtag
