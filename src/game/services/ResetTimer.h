/// The meta-game's cooldowns, which run on the wall clock from a time kept as text in the saved game.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ragtag::ResetTimer {

/// The text to store when a timer starts: the local time now.
std::string Stamp();

/// Never negative and never more than the period. A stamp that is empty or unreadable leaves 0, and one
/// later than now the whole period.
float SecondsLeft(std::string_view stamp, int periodHours);

/// Whether a second or less is left.
bool IsDue(std::string_view stamp, int periodHours);

/// A stamp later than now was taken by a clock that ran ahead, or before the clock was put back. Counting
/// from it would lock the feature for as long as the clock was wrong, and ending the wait would let a
/// clock put back shorten it, so the timer starts again now: this gives the stamp to store in its place.
/// Nothing for any other stamp.
std::optional<std::string> RestartIfAhead(std::string_view stamp);

}  // namespace ragtag::ResetTimer
