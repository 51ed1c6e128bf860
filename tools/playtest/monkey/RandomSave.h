/// Saved games from every stage of the campaign, for the monkey to start from.
#pragma once

#include "game/savegame/GameDataSave.h"
#include "platform/time/WallClock.h"
#include "playtest/monkey/Dice.h"

namespace ragtag {

/// Anything from a new player to one who has finished, poor or rich, far too weak for the level or too
/// strong.
GameDataSave RandomSave(Dice& dice, LocalTime now);

}  // namespace ragtag
