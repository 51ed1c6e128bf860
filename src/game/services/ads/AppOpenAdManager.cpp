/*
 * Keeps at most one app-open ad in hand and shows it at launch or on return to the foreground.
 * LoadAd starts a request, and the provider's events drive the rest: a failure moves on to the
 * next ad unit, a load may show the ad at once, and an ended ad is dropped and replaced. The
 * fields loading, loadTime and showing hold the stage reached, so each event must update them
 * before the next step tests them.
 */
#include "game/services/ads/AppOpenAdManager.h"

#include "game/services/ads/TesselSettings.h"
#include "game/services/analytics/TrackingManager.h"
#include "platform/Platform.h"

namespace ragtag {
namespace {

constexpr float LaunchWindowSeconds = 6;
constexpr float RetrySeconds = 60;
constexpr std::chrono::hours AdLifetime{4};
constexpr std::size_t MaxAdUnits = 3;

AdProvider& Provider() { return *Platform::Current().ads; }

}  // namespace

void AppOpenAdManager::OnStart() {
    const TesselSettings settings = TesselSettings::LoadInstance();
    // Ids given through SetAdIds before the start win over those in the settings.
    if (adUnitIds.empty()) adUnitIds = settings.appOpenAdUnitIds;
    StartRoutine(CloseLaunchWindow());
    Provider().events.Add(*this, &AppOpenAdManager::OnAdEvent);
    if (settings.mendiationType != MendiationType::WithAppOpenAds)
        Provider().StartAppOpenAds({*this, &AppOpenAdManager::LoadAd});
}

void AppOpenAdManager::OnApplicationPause(bool paused) {
    if (!paused) ShowAdIfAvailable();
}

Routine AppOpenAdManager::CloseLaunchWindow() {
    co_await RealSeconds(LaunchWindowSeconds);
    // An ad that loads after the window is kept for the next return to the game instead of
    // interrupting play.
    splAdsShowed = true;
}

bool AppOpenAdManager::IsAdAvailable() const {
    return loadTime && Platform::Current().clock->UtcNow() - *loadTime < AdLifetime;
}

void AppOpenAdManager::LoadAd() {
    if (!loading && !IsAdAvailable()) RequestAd(0);
}

// Walks the units from index to the first usable id. With an empty id at 0 and a filled one at 1,
// a call with 0 loads unit 1; if that fails, the call with 2 finds nothing and sets the retry.
void AppOpenAdManager::RequestAd(std::size_t index) {
    for (; index < MaxAdUnits; ++index) {
        if (index < adUnitIds.size() && !adUnitIds[index].empty()) {
            // Set before the request, so that a failure reported at once still knows which unit to
            // go on from.
            loading = index;
            return Provider().Load({AdFormat::AppOpen, adUnitIds[index]});
        }
        Log::Info("AppOpenAdManager: adId is null or empty, skipping...");
    }
    Log::Info("AppOpenAdManager: No ads found for all ad IDs");
    // LoadAd does nothing while this is set, so the retry below would have no effect without the
    // reset.
    loading.reset();
    // Leaves a single retry pending, however often the list runs out.
    CancelCall("LoadAd");
    CallAfter("LoadAd", RetrySeconds, [this] { LoadAd(); });
}

void AppOpenAdManager::ShowAdIfAvailable() {
    // lastTimeAdShowed starts at -20, so at time 0 the difference is exactly 20 and the first ad
    // is not held back.
    if (showing || Time::Now() - lastTimeAdShowed < SecondsBetweenAds) return;
    if (!IsAdAvailable()) return LoadAd();
    // A player who comes back to another full-screen ad is not shown a second one on top of it.
    if (!TimeHold::IsHeld()) Provider().Show(AdFormat::AppOpen);
}

void AppOpenAdManager::OnAdEvent(const AdEvent& event) {
    if (event.format != AdFormat::AppOpen) return;
    switch (event.type) {
        case AdEventType::Loaded:
            return OnLoaded();
        case AdEventType::LoadFailed:
            Log::Info("AppOpenAdManager: Failed to load the ad. (reason: {0})", event.error);
            if (loading) RequestAd(*loading + 1);
            return;
        case AdEventType::Shown:
            showing.emplace();
            return;
        case AdEventType::ShowFailed:
            Log::Info("AppOpenAdManager: Failed to present the ad (reason: {0})", event.error);
            return OnEnded();
        case AdEventType::Closed:
            return OnEnded();
        case AdEventType::Paid:
            return ReportRevenue(event);
        default:
            return;
    }
}

void AppOpenAdManager::OnLoaded() {
    Log::Info("AppOpenAdManager: Load ads successfully");
    loadTime = Platform::Current().clock->UtcNow();
    loading.reset();
    // True only for the first ad to load inside the launch window; later loads just wait for a
    // return to the foreground.
    if (!std::exchange(splAdsShowed, true)) ShowAdIfAvailable();
}

void AppOpenAdManager::OnEnded() {
    // An ad serves once, even if showing it failed. The time must go before LoadAd, which would
    // otherwise find an ad still available and request nothing.
    loadTime.reset();
    showing.reset();
    LoadAd();
}

void AppOpenAdManager::ReportRevenue(const AdEvent& event) const {
    const std::string network = Provider().Name();
    TrackingManager& tracking = TrackingManager::Instance();
    tracking.TrackAdRevenue(network, "app_open", event.Revenue(),
                            {{"ad_platform", network}, {"ad_unit", "app_open"}});
    tracking.TrackEvent("appopen_ad_revenue", {{"ad_platform", network},
                                               {"ad_source", event.adSource},
                                               {"ad_format", "AppOpenAd"},
                                               {"currency", "USD"},
                                               {"value", event.Revenue()}});
}

}  // namespace ragtag
