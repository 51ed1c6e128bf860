/// The one way to analytics: it passes each event on to the registered sinks.
#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "game/framework/Singletons.h"
#include "game/services/analytics/AnalyticID.h"
#include "game/services/analytics/IAnalytic.h"

namespace ragtag {

class TrackingManager : public SingletonComponent<TrackingManager> {
public:
    using Parameters = std::initializer_list<EventParameter>;

    void OnStart() override { InitTracking(); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    /// `TrackEvent("world_start", {{"level", 3}})`. Dropped while no sink is ready.
    void TrackEvent(std::string_view name, Parameters parameters = {});
    /// "screen_follow": the player pressed that button on that screen.
    void TrackScreenFollow(AnalyticID::ScreenID screen, AnalyticID::ButtonID button);
    /// These two reach only LimitedAnalytics.
    void TrackAttributionEvent(std::string_view token) { TrackLimitedEvent(token); }
    void TrackLimitedEvent(std::string_view name, Parameters parameters = {});
    /// `revenue` is in US dollars.
    void TrackAdRevenue(std::string network, std::string mediation, double revenue, Parameters parameters);

    bool IsInited() const { return isInited; }

    bool analyticsServiceEnabled = true;
    std::vector<std::unique_ptr<IAnalytic>> Analytics;
    /// Where an attribution sink would go; the game registers none.
    std::vector<std::unique_ptr<IAnalytic>> LimitedAnalytics;

private:
    void InitTracking();

    bool isInited = false;
};

}  // namespace ragtag
