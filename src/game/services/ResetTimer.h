/// The meta-game's cooldowns, which run on the wall clock from a time kept as text in the saved game.
#pragma once

#include <string>
#include <string_view>

namespace ragtag::ResetTimer {

/// The text to store when a timer starts: the local time now.
std::string Stamp();

/// Never negative and never more than the period. A stamp that is empty, unreadable or later than now
/// leaves 0.
float SecondsLeft(std::string_view stamp, int periodHours);

/// Whether a second or less is left.
bool IsDue(std::string_view stamp, int periodHours);

}  // namespace ragtag::ResetTimer
