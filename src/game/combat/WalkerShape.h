/// The solid capsule that squad members and zombies walk with.
#pragma once

#include "engine/navigation/Footprint.h"

namespace ragtag {

/// It reaches from the feet to above the muzzle, so that nobody at a wall looks or shoots from inside it. All
/// share it, so there is no nook that a member fits into and a zombie does not.
inline constexpr Vec2 WalkerSize{0.9f, 1.4f};
inline constexpr Vec2 WalkerOffset{0, WalkerSize.y / 2};
inline constexpr Footprint WalkerFootprint = Footprint::OfCapsule(WalkerSize, WalkerOffset);
/// For the walker's body: once it stops walking, a shove carries it only a little way.
inline constexpr float WalkerDamping = 12;

}  // namespace ragtag
