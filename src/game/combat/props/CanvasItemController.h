/// The health bar of a breakable box.
#pragma once

#include "game/combat/presentation/HealthBar.h"

namespace ragtag {

class CanvasItemController : public HealthBar {};

}  // namespace ragtag
