/// The monkey's own randomness, apart from the game's.
#pragma once

#include "engine/core/Random.h"

namespace ragtag {

class Dice : public RandomStream {
public:
    using RandomStream::RandomStream;

    bool OneIn(int count) { return Range(0, count) == 0; }
    Vec2 Inside(const Rect& area) { return {Range(area.min.x, area.max.x), Range(area.min.y, area.max.y)}; }
};

}  // namespace ragtag
