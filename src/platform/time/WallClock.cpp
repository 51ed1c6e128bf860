/*
 * Reads the system clock in whole seconds, shifts it to local time, and turns local times into
 * text and back. ParseTime checks itself against FormatTime, so a change to the text form must be
 * made in both.
 */
#include "platform/time/WallClock.h"

#include <fmt/format.h>

#include <charconv>
#include <ctime>

namespace ragtag {

using namespace std::chrono;

UtcTime WallClock::UtcNow() const { return floor<seconds>(system_clock::now()); }

LocalTime WallClock::Now() const {
    const std::time_t now = system_clock::to_time_t(UtcNow());
    std::tm local{};
    localtime_r(&now, &local);
    // The offset is the one in force at that moment, summer time included: with 7200, 10:00 UTC
    // becomes 12:00.
    return LocalTime(seconds(now + local.tm_gmtoff));
}

std::string FormatTime(LocalTime time) {
    // Rounds down even before 1970, which keeps the time of day from going negative.
    const local_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<LocalTime> ParseTime(std::string_view text) {
    if (text.size() != std::string_view("2030-06-15 12:00:00").size()) return std::nullopt;
    const auto number = [text](std::size_t start, std::size_t digits) {
        // Stays 0 where no digits are found; the comparison at the end refuses such a text.
        int value = 0;
        std::from_chars(text.data() + start, text.data() + start + digits, value);
        return value;
    };
    const year_month_day date = year(number(0, 4)) / number(5, 2) / number(8, 2);
    // The conversion to days needs a real month, so 2030-13-01 has to be refused before it.
    if (!date.ok()) return std::nullopt;
    const LocalTime time =
        local_days(date) + hours(number(11, 2)) + minutes(number(14, 2)) + seconds(number(17, 2));
    // Writing it back catches stray characters and a 25th hour alike.
    if (FormatTime(time) != text) return std::nullopt;
    return time;
}

int DayOfYear(LocalTime time) {
    const local_days today = floor<days>(time);
    const local_days newYear(year_month_day(today).year() / January / 1);
    // New Year's Day is 0 days from itself, hence the one: 1 February gives 31 + 1 = 32.
    return static_cast<int>((today - newYear).count()) + 1;
}

int DayOfMonth(LocalTime time) {
    return static_cast<int>(static_cast<unsigned>(year_month_day(floor<days>(time)).day()));
}

}  // namespace ragtag
