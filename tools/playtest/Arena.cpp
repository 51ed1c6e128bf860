/*
 * Puts a theme and optional lines into one fixed level text.
 */
#include "playtest/Arena.h"

#include <fmt/core.h>

namespace ragtag {

std::string Arena(std::string_view theme, std::string_view extraLines) {
    // `extraLines` stands directly before the word `theme`, so unless empty it must end in a line
    // break.
    return fmt::format(R"({}theme {}
wave burst 8 10 pause 1
  6 Normal 4
  2 TankZombie 4
  8 SpeedZombie 4
plan
#########GG########
#P.P..P......P.P.1#
#.............a...#
#..,,,...........P#
#P.,,,..S.........#
#..,,,.........a..#
#.................#
#.P...P......a...P#
###################
)",
                       extraLines, theme);
}

}  // namespace ragtag
