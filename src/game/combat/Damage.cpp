#include "game/combat/Damage.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace ragtag::Damage {

std::int64_t Portion(std::int64_t amount, float fraction) {
    // 0.35f lies a hair below 0.35, which must not cost a whole point.
    constexpr double roundingAllowance = 1 + 1e-7;
    return static_cast<std::int64_t>(static_cast<double>(amount) * fraction * roundingAllowance);
}

std::int64_t Roll(std::int64_t full) {
    constexpr std::int64_t scatter = 3;
    if (full <= 0) return 1;
    // In whole numbers, since late-game damage is more than a float can count.
    const std::int64_t least = std::max<std::int64_t>(1, full - scatter);
    return least + Random::Range(0, static_cast<int>(full - least) + 1);
}

bool RollCritical(float chance) { return chance >= 100 * Random::Value(); }

std::int64_t Critical(std::int64_t damage) { return damage * Random::Range(2, 4); }

}  // namespace ragtag::Damage
