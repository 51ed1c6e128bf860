/// The calendar and the time of day, and the one text form in which times are stored.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace ragtag {

using UtcTime = std::chrono::sys_seconds;
using LocalTime = std::chrono::local_seconds;

/// The system's clock, in the user's time zone.
class WallClock {
public:
    virtual ~WallClock() = default;

    virtual UtcTime UtcNow() const;
    virtual LocalTime Now() const;
};

/// A clock that moves only when told to, so that a run does not depend on the day it is made.
class ManualClock : public WallClock {
public:
    UtcTime UtcNow() const override { return UtcTime(now.time_since_epoch()); }
    LocalTime Now() const override { return now; }

    /// A negative step turns the clock back.
    void Advance(std::chrono::seconds step) { now += step; }

    LocalTime now = std::chrono::local_days(std::chrono::year(2030) / 6 / 15) + std::chrono::hours(12);
};

/// "2030-06-15 12:00:00", whatever the user's locale, so that a data folder reads the same everywhere.
std::string FormatTime(LocalTime time);
/// Nothing unless the text is exactly what FormatTime writes.
std::optional<LocalTime> ParseTime(std::string_view text);

/// 1 to 366.
int DayOfYear(LocalTime time);
/// 1 to 31.
int DayOfMonth(LocalTime time);

}  // namespace ragtag
