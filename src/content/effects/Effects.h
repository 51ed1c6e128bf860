/// The pooled effects that are only seen: they have no part in the rules.
#pragma once

namespace ragtag {

/// Goo, blasts, smoke and bursts, which play once where they are put.
void RegisterBursts();
/// What shows a buff, a debuff, an upgrade or a teleport on an actor.
void RegisterAuras();

}  // namespace ragtag
