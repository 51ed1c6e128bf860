/*
 * Fans events out to two separate lists of sinks: TrackEvent serves Analytics, which InitTracking
 * fills, and TrackLimitedEvent serves LimitedAnalytics. Ad revenue passes by both lists and goes
 * straight to the platform's service.
 */
#include "game/services/analytics/TrackingManager.h"

#include "game/services/analytics/AnalyticsServiceSink.h"
#include "platform/Platform.h"

namespace ragtag {

void TrackingManager::InitTracking() {
    // Emptied first, so that a second call does not leave two sinks that report each event twice.
    Analytics.clear();
    if (analyticsServiceEnabled) Analytics.emplace_back(std::make_unique<AnalyticsServiceSink>())->Init({});
    isInited = true;
}

void TrackingManager::OnApplicationPause(bool paused) {
    // Sent before the sinks hear of the pause.
    if (paused) TrackEvent("app_left");
    for (const auto& sink : Analytics) sink->ApplicationOnPause(paused);
}

void TrackingManager::OnApplicationFocus(bool focused) { TrackEvent(focused ? "app_back" : "app_ignore"); }

void TrackingManager::TrackEvent(std::string_view name, Parameters parameters) {
    for (const auto& sink : Analytics) sink->TrackEvent(name, {parameters.begin(), parameters.end()});
}

void TrackingManager::TrackScreenFollow(AnalyticID::ScreenID screen, AnalyticID::ButtonID button) {
    // One parameter, named after the screen: UI_home and Button_play give UI_home=Button_play.
    TrackEvent("screen_follow", {{screen, button}});
}

void TrackingManager::TrackLimitedEvent(std::string_view name, Parameters parameters) {
    for (const auto& sink : LimitedAnalytics) sink->TrackEvent(name, {parameters.begin(), parameters.end()});
}

void TrackingManager::TrackAdRevenue(std::string network, std::string mediation, double revenue,
                                     Parameters parameters) {
    Platform::Current().analytics->LogAdRevenue(
        {std::move(network), std::move(mediation), "USD", revenue, {parameters.begin(), parameters.end()}});
}

}  // namespace ragtag
