/// Shows banners, interstitials and rewarded videos through the platform's ad provider.
#pragma once

#include <optional>

#include "engine/core/TimeHold.h"
#include "game/services/ads/AdsManager.h"
#include "platform/ads/AdProvider.h"

namespace ragtag {

/// One full-screen ad runs at a time, and the game stands still from its loading overlay to its end.
class MediationAdsManager : public AdsManager {
public:
    void OnApplicationPause(bool paused) override;

    void Init(const ApiInfor& switches) override;
    void ShowAdsBanner(BannerPosition position, AnalyticID::BannerPlaceID place) override;
    void HideAdsBanner() override;
    void ShowAdsInterstitial(AdCallback callback, AnalyticID::InterPlaceID place) override;
    bool IsRewardAdReady() const override;
    /// A request made while a video is under way takes that video over, and the earlier one is answered
    /// false.
    void ShowAdsReward(AdCallback callback, AnalyticID::RewardPlaceID place) override;

private:
    void LoadBanner();
    void LoadInterstitial();
    void RetryInterstitial();

    bool IsRunning(AdFormat format) const { return running == format; }
    void Begin(AdFormat format, AdCallback callback);
    void Finish(AdFormat format, bool answer);

    void OnAdEvent(const AdEvent& event);
    void OnBannerEvent(const AdEvent& event);
    void OnInterstitialEvent(const AdEvent& event);
    void OnRewardedEvent(const AdEvent& event);

    /// The full-screen ad under way, and who waits for it.
    std::optional<AdFormat> running;
    AdCallback waiting;
    std::optional<TimeHold> standstill;
    bool mHaveRewarded = false;

    BannerPosition mBannerPosition = BannerPosition::Bottom;
    AnalyticID::BannerPlaceID mBannerPlaceID = AnalyticID::BannerPlaceID::None;
    AnalyticID::InterPlaceID mInterPlaceID = AnalyticID::InterPlaceID::None;
    AnalyticID::RewardPlaceID mRewardPlaceID = AnalyticID::RewardPlaceID::None;
    double _lastTimeShowInterstitial = 0;
    /// Interstitial failures in a row.
    int retryAttempt = 0;
};

}  // namespace ragtag
