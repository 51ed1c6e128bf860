/*
 * Passes events to the platform's analytics service and writes each to the service log first. Init
 * only hands over a callback; collection is enabled and InitSuccess set when that runs. TrackEvent
 * does not consult InitSuccess but checks for the cloud services itself.
 */
#include "game/services/analytics/AnalyticsServiceSink.h"

#include "game/services/CloudServiceInstance.h"
#include "game/services/ServiceLog.h"
#include "platform/Platform.h"

namespace ragtag {

void AnalyticsServiceSink::Init(const std::vector<std::string>& /*args*/) {
    CloudServiceInstance::CheckAndTryInit({*this, [this] {
                                               Platform::Current().analytics->EnableCollection();
                                               InitSuccess = true;
                                               ServiceLog("Analytics is ready");
                                           }});
}

void AnalyticsServiceSink::TrackEvent(std::string_view name, const AnalyticsParameters& parameters) {
    if (!CloudServiceInstance::HasInstance()) return;
    std::string described;
    for (const AnalyticsParameter& parameter : parameters) {
        // The value is a variant, so the visitor formats whichever type it holds: `{"level", 3}`
        // is logged as " level=3".
        std::visit([&](const auto& value) { described += fmt::format(" {}={}", parameter.name, value); },
                   parameter.value);
    }
    ServiceLog("Event {}{}", name, described);
    Platform::Current().analytics->LogEvent(name, parameters);
}

}  // namespace ragtag
