/// The pooled effects.
#pragma once

namespace ragtag {

/// Goo, blasts, smoke and bursts, which play once where they are put.
void RegisterBursts();
/// What shows a buff, a debuff, an upgrade or a teleport on an actor.
void RegisterAuras();
/// The rockets, the shockwave, the freeze area and the black hole.
void RegisterItemEffects();

}  // namespace ragtag
