/// The tips of assets/tables/tips.csv, which the house ads show in place of advertisements.
#pragma once

#include <string>
#include <vector>

namespace ragtag {

struct GameplayTip {
    /// A sprite name.
    std::string icon;
    std::string title;
    std::string text;
};

const std::vector<GameplayTip>& AllGameplayTips();

/// Goes through them all before any comes again, starting at a different one in each run.
const GameplayTip& NextGameplayTip();

}  // namespace ragtag
