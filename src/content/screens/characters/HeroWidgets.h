/// The pieces with which any screen shows a hero.
#pragma once

#include "content/screens/kit/Piece.h"
#include "game/meta/characters/HeroFigure.h"

namespace ragtag {

/// An animated hero about `height` tall, with its feet at the position: `figure->Show(id, skin)`.
Piece<HeroFigure> AddHeroFigure(const Box& parent, Vec2 feet, float height);

/// For the main scene: the `LoadIconByID` with every hero's icons.
void AddHeroIcons(Entity& scene);

}  // namespace ragtag
