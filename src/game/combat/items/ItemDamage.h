/// How hard the rockets and the shockwave hit, and whom.
#pragma once

#include <cstdint>

namespace ragtag {

class Collider;

/// That many times the total damage of the heroes that the player owns.
std::int64_t ItemDamage(float multiple);
/// Hurts the collider's zombie or box. Bosses shrug items off.
void StrikeWithItem(Collider& target, std::int64_t dame, bool isCritical);

}  // namespace ragtag
