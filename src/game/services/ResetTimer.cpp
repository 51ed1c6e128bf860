#include "game/services/ResetTimer.h"

#include <algorithm>

#include "platform/Platform.h"

namespace ragtag::ResetTimer {

std::string Stamp() { return FormatTime(Platform::Current().clock->Now()); }

float SecondsLeft(std::string_view stamp, int periodHours) {
    const std::optional<LocalTime> start = ParseTime(stamp);
    const LocalTime now = Platform::Current().clock->Now();
    // A start that has not come yet was taken by a clock that ran ahead, or on another device. Counting from
    // it would lock the feature for as long as that clock was wrong, so the timer is over.
    if (!start || *start > now) return 0;
    const std::chrono::seconds left = *start + std::chrono::hours(periodHours) - now;
    return std::max(0.0f, static_cast<float>(left.count()));
}

bool IsDue(std::string_view stamp, int periodHours) { return SecondsLeft(stamp, periodHours) <= 1; }

}  // namespace ragtag::ResetTimer
