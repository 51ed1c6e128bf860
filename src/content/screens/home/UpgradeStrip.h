/// The home screen's strip of upgrade cards, one for each hero.
#pragma once

#include "content/screens/kit/Piece.h"

namespace ragtag {

inline constexpr Vec2 UpgradeCardSize{300, 216};

/// It scrolls sideways and fills the parent's width.
Piece<ScrollView> AddUpgradeStrip(const Box& parent);

}  // namespace ragtag
