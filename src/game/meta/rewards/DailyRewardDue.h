/// Whether a daily reward is waiting to be claimed.
#pragma once

namespace ragtag {

/// From the fifth level on: before the first claim, and then once on each new day until the week is claimed.
bool IsDailyRewardDue();

}  // namespace ragtag
