/*
 * Formats amounts and times with integer division, so digits are cut and a text never shows more
 * than there is of a positive value. AbbrevationTimeAuto hands spans above an hour to
 * AbbrevationTimeHMS.
 */
#include "game/ui/common/AbbrevationUtility.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace ragtag::AbbrevationUtility {
namespace {

struct Unit {
    std::uint64_t threshold;
    char letter;
};
// Ordered from the largest down, since the loop takes the first unit that fits.
constexpr std::array<Unit, 3> Units{{{1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}}};

constexpr int Minute = 60;
constexpr int Hour = 3600;

// NaN gives 0 as well, and the cap keeps the cast within the range of int.
int WholeSeconds(float seconds) {
    constexpr float longest = 2e9f;
    return seconds > 0 ? static_cast<int>(std::min(seconds, longest)) : 0;
}

}  // namespace

std::string AbbreviateNumber(std::int64_t number) {
    const auto bits = static_cast<std::uint64_t>(number);
    // Negating as unsigned also works for the lowest int64, whose size has no signed counterpart.
    const std::uint64_t size = number < 0 ? 0 - bits : bits;
    for (const auto [threshold, letter] : Units) {
        if (size < threshold) continue;
        // For 1250000 this is 1, then 250000 / 100000 = 2, giving "1.2M".
        return fmt::format("{}{}.{}{}", number < 0 ? "-" : "", size / threshold,
                           size % threshold / (threshold / 10), letter);
    }
    return std::to_string(number);
}

std::string AbbrevationTimeHMS(float seconds) {
    const int whole = WholeSeconds(seconds);
    return fmt::format("{:02}:{:02}:{:02}", whole / Hour, whole % Hour / Minute, whole % Minute);
}

std::string AbbrevationTimeAuto(float seconds) {
    if (seconds > Hour) return AbbrevationTimeHMS(seconds);
    const int whole = WholeSeconds(seconds);
    return fmt::format("{:02}:{:02}", whole / Minute, whole % Minute);
}

}  // namespace ragtag::AbbrevationUtility
