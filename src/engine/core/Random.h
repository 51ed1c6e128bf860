/// Seeded random numbers: one stream decides the game, another only how it looks and sounds.
#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/Math.h"

namespace ragtag {

/// Gives the same numbers on every compiler, which the standard distributions do not.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Next();
    /// From `min` up to but excluding `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// Both bounds included.
    float Range(float min, float max) { return Lerp(min, max, Value()); }
    /// From 0 to 1, both included.
    float Value();
    Vec2 InsideUnitCircle();
    /// The x and y of a point inside the unit sphere.
    Vec2 InsideUnitSphere();

    /// A random element, or the type's default when there is none.
    template <class Collection>
    auto Pick(const Collection& items) {
        using Item = std::remove_cvref_t<decltype(*std::begin(items))>;
        if (std::empty(items)) return Item{};
        return Item(*std::next(std::begin(items), Range(0, static_cast<int>(std::size(items)))));
    }

private:
    std::uint64_t state;
};

namespace Random {

void Seed(std::uint64_t seed);
RandomStream& Game();
/// For particles, shakes and sound takes. Nothing that affects play may draw from it.
RandomStream& Cosmetic();

inline int Range(int min, int max) { return Game().Range(min, max); }
inline float Range(float min, float max) { return Game().Range(min, max); }
inline float Value() { return Game().Value(); }
inline Vec2 InsideUnitCircle() { return Game().InsideUnitCircle(); }
inline Vec2 InsideUnitSphere() { return Game().InsideUnitSphere(); }

}  // namespace Random
}  // namespace ragtag
