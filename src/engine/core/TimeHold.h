/// Stops game time for as long as it exists, without touching the time scale that the game has set.
#pragma once

#include "engine/core/AppLocal.h"

namespace ragtag {

/// For whatever covers the game from outside, such as an ad. Real time goes on.
class TimeHold {
public:
    TimeHold() { ++AppLocal<Holds>().count; }
    TimeHold(const TimeHold&) = delete;
    TimeHold& operator=(const TimeHold&) = delete;
    ~TimeHold() { --AppLocal<Holds>().count; }

    static bool IsHeld() { return AppLocal<Holds>().count > 0; }

private:
    struct Holds {
        int count = 0;
    };
};

}  // namespace ragtag
