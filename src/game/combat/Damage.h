/// The arithmetic of damage and health that heroes, turrets and drones share.
#pragma once

#include <cstdint>

namespace ragtag::Damage {

/// That fraction of an amount, truncated.
std::int64_t Portion(std::int64_t amount, float fraction);
/// What one shot deals: up to 3 less than `full`, and at least 1.
std::int64_t Roll(std::int64_t full);
/// `chance` is in percent.
bool RollCritical(float chance);
/// Doubles or triples it.
std::int64_t Critical(std::int64_t damage);

}  // namespace ragtag::Damage
