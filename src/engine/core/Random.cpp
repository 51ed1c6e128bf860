/*
 * Draws random numbers from a 64-bit state and keeps two such streams per application. Each draw
 * goes through Next, so results depend on the seed and on the order and number of earlier draws.
 */
#include "engine/core/Random.h"

#include "engine/core/AppLocal.h"

namespace ragtag {
namespace {

struct Streams {
    RandomStream game;
    RandomStream cosmetic;
};

}  // namespace

std::uint64_t RandomStream::Next() {
    // A counter, stirred by two multiplications.
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Widened before subtracting, since the span of two ints can exceed an int: -2000000000 to
    // 2000000000 spans 4000000000.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

// Keeps 24 bits, as many as a float holds exactly, so the largest draw is 16777215 / 16777215 = 1.
float RandomStream::Value() { return static_cast<float>(Next() >> 40) / ((1 << 24) - 1); }

Vec2 RandomStream::InsideUnitCircle() {
    while (true) {
        // Braces evaluate from left to right, so x is drawn before y on every compiler.
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (point.LengthSquared() <= 1) return point;
    }
}

Vec2 RandomStream::InsideUnitSphere() {
    while (true) {
        const Vec2 point = InsideUnitCircle();
        const float z = Range(-1.0f, 1.0f);
        if (point.LengthSquared() + z * z <= 1) return point;
    }
}

void Random::Seed(std::uint64_t seed) {
    RandomStream seeds(seed);
    AppLocal<Streams>() = {RandomStream(seeds.Next()), RandomStream(seeds.Next())};
}

RandomStream& Random::Game() { return AppLocal<Streams>().game; }
RandomStream& Random::Cosmetic() { return AppLocal<Streams>().cosmetic; }

}  // namespace ragtag
