/// The base of ad managers, which by itself has no ad to show.
#pragma once

#include <string_view>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "game/services/ApiInfor.h"
#include "game/services/analytics/AnalyticID.h"

namespace ragtag {

RAGTAG_ENUM(BannerPosition, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center)

/// Answered exactly once: true for an interstitial that was shown, or a video that was watched to its reward.
using AdCallback = Callback<bool>;

/// Only API talks to an ad manager.
class AdsManager : public Component {
public:
    enum class LogType { Debug, Warning, Error };

    virtual void Init(const ApiInfor& /*switches*/) {}
    virtual void ShowAdsBanner(BannerPosition, AnalyticID::BannerPlaceID) {}
    virtual void HideAdsBanner() {}
    virtual void ShowAdsInterstitial(AdCallback callback, AnalyticID::InterPlaceID) { callback(false); }
    virtual bool IsRewardAdReady() const { return false; }
    virtual bool IsInterAdReady() const { return false; }
    virtual void ShowAdsReward(AdCallback callback, AnalyticID::RewardPlaceID) { callback(false); }

protected:
    /// An ad that fails is no fault of the game, so even an Error is only a warning.
    static void AdsLog(std::string_view text, LogType type = LogType::Debug);
};

}  // namespace ragtag
