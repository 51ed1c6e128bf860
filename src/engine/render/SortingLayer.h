/// The layers in which the world is drawn, back to front.
#pragma once

#include "engine/core/Enum.h"

namespace ragtag {

RAGTAG_ENUM(SortingLayer, Floor, Decal, Decor, Shadow, Character, Effect, Dark, UI)

}  // namespace ragtag
