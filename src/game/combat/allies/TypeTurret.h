/// What a turret's shots do besides damage.
#pragma once

#include "engine/core/Enum.h"

namespace ragtag {

RAGTAG_ENUM(TypeTurret, Normal, Slow, Flame)

}  // namespace ragtag
