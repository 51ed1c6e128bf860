/// The home screen's strip of upgrade cards, one for each hero.
#pragma once

#include "content/screens/kit/Piece.h"

namespace ragtag {

/// It scrolls sideways and fills the parent.
Piece<ScrollView> AddUpgradeStrip(const Box& parent);

}  // namespace ragtag
