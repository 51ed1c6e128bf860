#include "game/services/ResetTimer.h"

#include <algorithm>

#include "platform/Platform.h"

namespace ragtag::ResetTimer {

std::string Stamp() { return FormatTime(Platform::Current().clock->Now()); }

float SecondsLeft(std::string_view stamp, int periodHours) {
    const std::optional<LocalTime> start = ParseTime(stamp);
    if (!start) return 0;
    const std::chrono::seconds left =
        *start + std::chrono::hours(periodHours) - Platform::Current().clock->Now();
    return std::max(0.0f, static_cast<float>(left.count()));
}

bool IsDue(std::string_view stamp, int periodHours) { return SecondsLeft(stamp, periodHours) <= 1; }

}  // namespace ragtag::ResetTimer
