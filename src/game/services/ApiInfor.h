/// The ad switches and timings, under the remote key "api_infor".
#pragma once

#include <string>

namespace ragtag {

struct ApiInfor {
    /// Prints the whole log rather than errors alone.
    bool IsEnableDebug = false;
    bool IsUseBanner = false;
    bool IsUseInterstitial = false;
    /// These three are carried but not read: rewarded videos are never switched off.
    bool IsUseReward = false;
    bool IsMuteMaxAds = false;
    std::string useAdaptiveBanner;
    /// Seconds of game time between interstitials, and before the first.
    int InterstitialInterval = 60;
    /// Seconds of the loading overlay before a full-screen ad.
    float TimeLoading = 1;
    /// The overlay blocks all input and holds the game, so a long one would lock the player out.
    static constexpr float LongestLoading = 10;

    std::string Problem() const {
        return TimeLoading < 0 || TimeLoading > LongestLoading ? "TimeLoading is out of range" : "";
    }

    static void Fields(auto& json, auto& self) {
        json("IsEnableDebug", self.IsEnableDebug);
        json("IsUseBanner", self.IsUseBanner);
        json("IsUseInterstitial", self.IsUseInterstitial);
        json("IsUseReward", self.IsUseReward);
        json("IsMuteMaxAds", self.IsMuteMaxAds);
        json("useAdaptiveBanner", self.useAdaptiveBanner);
        json("InterstitialInterval", self.InterstitialInterval);
        json("TimeLoading", self.TimeLoading);
    }
};

}  // namespace ragtag
