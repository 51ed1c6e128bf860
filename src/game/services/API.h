/// The one door to ads, the loading overlay, the store-review prompt and the internet test.
#pragma once

#include <string>
#include <string_view>

#include "game/framework/Singletons.h"
#include "game/services/PushMessagingListener.h"
#include "game/services/ads/AdsManager.h"
#include "platform/cloud/RemoteValues.h"

namespace ragtag {

class UIText;

/// Grant a reward only on true:
///
///     API::Instance().ShowReward({*this, [this](bool watched) { ... }}, AnalyticID::RewardPlaceID::Revive);
///
/// The answer may come before the call returns. Game time stands still under a full-screen ad and its
/// overlay, whatever the time scale; real-time waits go on.
class API : public SingletonComponent<API>, public PushMessagingRelay {
public:
    API();
    void OnStart() override;

    void ShowBanner(BannerPosition position = BannerPosition::Bottom,
                    AnalyticID::BannerPlaceID place = AnalyticID::BannerPlaceID::None);
    void HideBanner();
    /// Every change is also posted as the event BannerShowing.
    static bool IsBannerShowing() { return Exists() && Instance().isBannerShowing; }

    /// An interstitial. False at once when they are off, none is ready, or the last one was too recent.
    void ShowFull(AdCallback callback, AnalyticID::InterPlaceID place);
    /// A rewarded video. After answering true it shows a toast and posts UpdateData.
    void ShowReward(AdCallback callback, AnalyticID::RewardPlaceID place);
    bool IsRewardLoaded() const;

    /// Covers the screen for `TimeLoading` seconds of real time.
    void ShowLoading(Callback<> onClosed);
    void ActiveLoading(bool active, std::string_view text = "LOADING...");
    void SetLoadingInfoText(std::string_view text);
    /// In game time. A new call restarts the wait.
    void DisableLoadingWithTime(float seconds);

    /// Call on every win: each fifth asks for a store review, until one has been given.
    void RequestReview();

    static bool HasTurnOffInternet();
    static bool IsAppInstalled(const std::string& applicationId);
    /// 123 for version 1.2.3.
    static int GetVersionNumber();
    /// Whose records and tokens this build uses.
    static constexpr bool IsAndroid() { return true; }
    static constexpr bool IsIOS() { return false; }

    /// The shipped switches, until the remote ones have been read.
    ApiInfor apiInfor;

    // Wired by the start scene.
    Ref<AdsManager> adsManager;
    Ref<Entity> loadingObj;
    Ref<UIText> loadingInfoText;

private:
    void InitAds();
    Routine InitAdsLater();
    void InitDefaultAPI(TextByKey& defaults);
    void InitRemoteApiConfig();
    void CallbackRewardVideo(const AdCallback& callback, bool success);
    void SetBannerShowing(bool showing);
    Routine Loading(Callback<> onClosed);
    Routine TrackCohortDay();

    /// The ad manager has been started.
    bool finishSetData = false;
    bool isBannerShowing = false;
};

}  // namespace ragtag
