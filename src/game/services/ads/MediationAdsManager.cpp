/*
 * Runs the game's banners, interstitials and rewarded videos on one ad provider. The Show methods
 * ask for an ad, and the provider reports back through OnAdEvent, which hands each event to the
 * method for its format. A full-screen ad passes from Begin, which records it in `running` and
 * keeps its caller in `waiting`, to Finish, which answers that caller and frees the slot. Banners
 * stay outside this slot. Init must come first, as it subscribes to the events, starts the
 * provider and requests the first banner and interstitial.
 */
#include "game/services/ads/MediationAdsManager.h"

#include "engine/audio/AudioMixer.h"
#include "game/savegame/GameData.h"
#include "game/services/API.h"
#include "game/services/ads/TesselSettings.h"
#include "game/services/analytics/TrackingManager.h"
#include "game/ui/common/ToastMgr.h"
#include "platform/Platform.h"

namespace ragtag {
namespace {

constexpr float BannerRetrySeconds = 10;
/// The wait before an interstitial is asked for again doubles with each failure, this many times.
constexpr int MaxRetryDoublings = 4;

AdProvider& Provider() { return *Platform::Current().ads; }

TrackingManager& Tracking() { return TrackingManager::Instance(); }

/// Impressions and clicks go to the limited channel as well.
void Count(std::string_view name, TrackingManager::Parameters parameters = {}) {
    Tracking().TrackEvent(name, parameters);
    Tracking().TrackLimitedEvent(name, parameters);
}

// The Shown events set 0 and Finish sets 1, so an ad that has been shown must reach Finish or the
// game stays silent.
void SetGameVolume(float volume) { Mixer().SetOutputVolume(volume); }

}  // namespace

void MediationAdsManager::Init(const ApiInfor& /*switches*/) {
    // First, since a provider may answer a load before it returns.
    Provider().events.Add(*this, &MediationAdsManager::OnAdEvent);
    Provider().Start(TesselSettings::LoadInstance().mediationAppKey, GameData::I()->GDPR());
    LoadBanner();
    LoadInterstitial();
}

void MediationAdsManager::OnApplicationPause(bool paused) {
    AdsLog(fmt::format("OnApplicationPause = {}", paused));
    Provider().SetPaused(paused);
}

void MediationAdsManager::LoadBanner() {
    Provider().Load({.format = AdFormat::Banner, .atTop = mBannerPosition == BannerPosition::Top});
}

void MediationAdsManager::ShowAdsBanner(BannerPosition position, AnalyticID::BannerPlaceID place) {
    // The place is kept because OnBannerEvent reports it with a later click.
    mBannerPosition = position;
    mBannerPlaceID = place;
    Provider().Show(AdFormat::Banner);
}

void MediationAdsManager::HideAdsBanner() { Provider().HideBanner(); }

void MediationAdsManager::LoadInterstitial() {
    AdsLog("LoadInter");
    Provider().Load({AdFormat::Interstitial});
}

void MediationAdsManager::RetryInterstitial() {
    // Raised before the wait is computed, so failures in a row wait 2, 4, 8 and 16 seconds, and 16
    // from then on. A Loaded or Shown event sets the count back to 0.
    retryAttempt = std::min(retryAttempt + 1, MaxRetryDoublings);
    // One retry at a time, or every request made while loads fail would add an endless chain of its own.
    CancelCall("LoadInterstitial");
    CallAfter("LoadInterstitial", static_cast<float>(1 << retryAttempt), [this] { LoadInterstitial(); });
}

void MediationAdsManager::ShowAdsInterstitial(AdCallback callback, AnalyticID::InterPlaceID place) {
    Tracking().TrackEvent("InterstitialAd", {{"AdRequest", place}});
    // Leaves before mInterPlaceID changes, so the events of an interstitial under way keep the
    // place it was started from.
    if (running) return callback(false);

    mInterPlaceID = place;
    // With an interval of 30, an ad shown at 100 blocks requests until 130. Only the Shown event
    // moves this time, so a failed show costs no waiting.
    const bool isTime =
        Time::Now() - _lastTimeShowInterstitial >= API::Instance().apiInfor.InterstitialInterval;
    if (isTime && Provider().IsReady(AdFormat::Interstitial))
        return Begin(AdFormat::Interstitial, std::move(callback));
    callback(false);
    // Runs whether the interval or a missing ad caused the refusal, and after the caller has its
    // answer.
    LoadInterstitial();
}

bool MediationAdsManager::IsRewardAdReady() const { return Provider().IsReady(AdFormat::Rewarded); }

void MediationAdsManager::ShowAdsReward(AdCallback callback, AnalyticID::RewardPlaceID place) {
    mRewardPlaceID = place;
    // The new callback is stored before the old one is called. mHaveRewarded is left as it is, so
    // a reward already earned in this video goes to the new caller.
    if (IsRunning(AdFormat::Rewarded)) return std::exchange(waiting, std::move(callback))(false);

    // Cleared for each new video, or a reward from the last one would count for this one too.
    mHaveRewarded = false;
    if (!running && IsRewardAdReady()) return Begin(AdFormat::Rewarded, std::move(callback));
    ToastMgr::Show("Video Ads are unavailable at the moment");
    callback(false);
}

void MediationAdsManager::Begin(AdFormat format, AdCallback callback) {
    // Set before the provider is asked to show anything, because Finish ignores events for a
    // format that is not running.
    running = format;
    waiting = std::move(callback);
    standstill.emplace();
    API::Instance().ShowLoading([format] { Provider().Show(format); });
}

void MediationAdsManager::Finish(AdFormat format, bool answer) {
    // Networks do report one ad's end twice, as a failure and then a close.
    if (!IsRunning(format)) return;
    // The state is cleared and the sound restored before the caller is answered, since the
    // callback may ask for another ad at once. `waiting` is emptied by the exchange for the same
    // reason: clearing it after the call would wipe out the callback of that new ad.
    running.reset();
    standstill.reset();
    SetGameVolume(1);
    std::exchange(waiting, nullptr)(answer);
}

void MediationAdsManager::OnAdEvent(const AdEvent& event) {
    // App-open ads share the provider's events but are not run by this class, so they are neither
    // logged nor counted here.
    if (event.format == AdFormat::AppOpen) return;
    if (event.type == AdEventType::LoadFailed || event.type == AdEventType::ShowFailed) {
        AdsLog(fmt::format("{} {}: code {}, {}", EnumName(event.format), EnumName(event.type),
                           event.errorCode, event.error),
               LogType::Error);
    } else {
        AdsLog(fmt::format("{} {}", EnumName(event.format), EnumName(event.type)));
    }

    // Handled ahead of the formats, as revenue is reported alike for all three; the methods below
    // do not receive Paid events.
    if (event.type == AdEventType::Paid) {
        const std::string network = Provider().Name();
        Tracking().TrackAdRevenue(
            network, "mediation", event.Revenue(),
            {{"ad_platform", network}, {"ad_unit", event.adUnit}, {"ad_network", event.adSource}});
    } else if (event.format == AdFormat::Banner) {
        OnBannerEvent(event);
    } else if (event.format == AdFormat::Interstitial) {
        OnInterstitialEvent(event);
    } else {
        OnRewardedEvent(event);
    }
}

void MediationAdsManager::OnBannerEvent(const AdEvent& event) {
    // The wait is the same after each failure, and there is no limit to the attempts.
    if (event.type == AdEventType::LoadFailed) CallAfter(BannerRetrySeconds, [this] { LoadBanner(); });
    // The dashboards know a banner click by this odd name.
    if (event.type == AdEventType::Clicked)
        Tracking().TrackEvent("BannerAd", {{"AdLoadFailed", mBannerPlaceID}});
}

void MediationAdsManager::OnInterstitialEvent(const AdEvent& event) {
    // Copied up front, because Finish runs the caller's callback, which may request another
    // interstitial and overwrite mInterPlaceID before AdHidden is sent.
    const AnalyticID::InterPlaceID place = mInterPlaceID;
    switch (event.type) {
        case AdEventType::Loaded:
            retryAttempt = 0;
            break;
        case AdEventType::LoadFailed:
            RetryInterstitial();
            Tracking().TrackEvent("InterstitialAd", {{"AdLoadFailed", place}});
            Tracking().TrackEvent("Inter_LoadFailed");
            break;
        case AdEventType::Shown:
            retryAttempt = 0;
            _lastTimeShowInterstitial = Time::Now();
            Count("Inter_Impression");
            Count("Ads_Impression");
            Tracking().TrackEvent("InterstitialAd", {{"AdDisplayed", place}});
            SetGameVolume(0);
            break;
        case AdEventType::ShowFailed:
            RetryInterstitial();
            // A failed show answers false, while a failed load, above, leaves `waiting` alone: it
            // only plans a retry.
            Finish(AdFormat::Interstitial, false);
            break;
        case AdEventType::Clicked:
            Count("Inter_Click");
            Count("Ads_Click");
            Count("InterstitialAd", {{"AdClicked", place}});
            break;
        case AdEventType::Closed:
            Finish(AdFormat::Interstitial, true);
            LoadInterstitial();
            Tracking().TrackEvent("InterstitialAd", {{"AdHidden", place}});
            break;
        default:
            break;
    }
}

void MediationAdsManager::OnRewardedEvent(const AdEvent& event) {
    switch (event.type) {
        case AdEventType::Shown:
            SetGameVolume(0);
            Count("Reward_Impression");
            Count("Ads_Impression");
            Tracking().TrackEvent("RewardVideoAd", {{"AdDisplayed", mRewardPlaceID}});
            break;
        case AdEventType::Rewarded:
            Count("RewardVideoAd", {{"AdCompleted", mRewardPlaceID}});
            // Only noted here. The caller is answered at Closed, so the game does not resume while
            // the video is still on screen.
            mHaveRewarded = true;
            break;
        case AdEventType::Closed:
            // Sent before Finish, whose callback may start another video and change
            // mRewardPlaceID.
            Tracking().TrackEvent("RewardVideoAd", {{"AdHidden", mRewardPlaceID}});
            Finish(AdFormat::Rewarded, mHaveRewarded);
            break;
        case AdEventType::ShowFailed:
            Tracking().TrackEvent("Reward_FailedImp");
            Tracking().TrackEvent("RewardVideoAd", {{"AdFailedToDisplay", mRewardPlaceID}});
            Finish(AdFormat::Rewarded, false);
            break;
        case AdEventType::Clicked:
            Count("RewardVideoAd", {{"AdClicked", mRewardPlaceID}});
            break;
        default:
            break;
    }
}

}  // namespace ragtag
