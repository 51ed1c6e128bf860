/*
 * Works out cooldowns by comparing a stored stamp with the local clock, read afresh on each call.
 */
#include "game/services/ResetTimer.h"

#include <algorithm>

#include "platform/Platform.h"

namespace ragtag::ResetTimer {
namespace {

LocalTime Now() { return Platform::Current().clock->Now(); }

}  // namespace

std::string Stamp() { return FormatTime(Now()); }

float SecondsLeft(std::string_view stamp, int periodHours) {
    const std::optional<LocalTime> start = ParseTime(stamp);
    if (!start) return 0;
    const std::chrono::seconds period = std::chrono::hours(periodHours);
    // The cap handles a stamp ahead of the clock. With a 24-hour period, a stamp one hour old
    // leaves 82800 seconds, and one an hour ahead leaves 86400, not 90000.
    const std::chrono::seconds left = std::min(*start + period - Now(), period);
    return std::max(0.0f, static_cast<float>(left.count()));
}

bool IsDue(std::string_view stamp, int periodHours) { return SecondsLeft(stamp, periodHours) <= 1; }

std::optional<std::string> RestartIfAhead(std::string_view stamp) {
    const std::optional<LocalTime> start = ParseTime(stamp);
    if (!start || *start <= Now()) return std::nullopt;
    return Stamp();
}

}  // namespace ragtag::ResetTimer
