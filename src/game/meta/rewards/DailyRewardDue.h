/// Whether a daily reward is waiting to be claimed.
#pragma once

namespace ragtag {

/// Before the first claim, and on any day but that of the last one.
bool IsNewRewardDay();

/// From the fifth level on: before the first claim, and then once on each new day until the week is claimed.
bool IsDailyRewardDue();

}  // namespace ragtag
