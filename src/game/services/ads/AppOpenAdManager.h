/// Shows a full-screen ad at launch and whenever the game returns to the foreground.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/TimeHold.h"
#include "game/framework/Singletons.h"
#include "platform/ads/AdProvider.h"
#include "platform/time/WallClock.h"

namespace ragtag {

class AppOpenAdManager : public SingletonComponent<AppOpenAdManager> {
public:
    void OnStart() override;
    void OnApplicationPause(bool paused) override;

    void LoadAd();
    void ShowAdIfAvailable();
    /// An ad is held and has not gone stale.
    bool IsAdAvailable() const;
    void SetAdIds(std::vector<std::string> ids) { adUnitIds = std::move(ids); }
    /// Holds app-open ads back for a little while.
    void ResetTimeShowAds() { lastTimeAdShowed = Time::Now(); }

    /// The launch window is over, or its ad was shown.
    bool splAdsShowed = false;
    /// The splash waits a little longer for a launch ad.
    bool canShowFirstTime = true;

private:
    static constexpr double SecondsBetweenAds = 20;

    Routine CloseLaunchWindow();
    /// Asks for the first ad unit from `index` on.
    void RequestAd(std::size_t index);
    void OnAdEvent(const AdEvent& event);
    void OnLoaded();
    void OnEnded();
    void ReportRevenue(const AdEvent& event) const;

    std::vector<std::string> adUnitIds;
    /// The index of the ad unit that is loading.
    std::optional<std::size_t> loading;
    /// When the held ad was loaded.
    std::optional<UtcTime> loadTime;
    /// Present while the ad is on screen.
    std::optional<TimeHold> showing;
    double lastTimeAdShowed = -SecondsBetweenAds;
};

}  // namespace ragtag
