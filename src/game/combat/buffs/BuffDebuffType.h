/// The kinds of timed effects that a squad member or an enemy can be under.
#pragma once

#include "engine/core/Enum.h"

namespace ragtag {

RAGTAG_ENUM(BuffDebuffType, None, HealthBuff, SpeedBuff, PowBuff, PoisonDebuff, FlameDebuff, DamageBuff)

}  // namespace ragtag
