/// The ten heroes as members of the squad.
#pragma once

namespace ragtag {

/// "Heroes/<key>" for each hero, and everything that they fire.
void RegisterHeroes();

}  // namespace ragtag
