/// Reads the rig format that docs/assets.md describes.
#pragma once

#include <functional>

#include "engine/skeleton/Rig.h"

namespace ragtag {

/// Gives the text of an asset such as "rigs/heroes/pistol.rig", or throws `AssetError`.
using AssetSource = std::function<std::string(std::string_view path)>;

/// Parses the rig "<group>/<name>" and what it includes. Throws `AssetError` at the first mistake.
Rig ParseRig(std::string_view name, const AssetSource& read);

}  // namespace ragtag
