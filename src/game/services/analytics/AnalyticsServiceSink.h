/// The sink that hands events to the platform's analytics service.
#pragma once

#include "engine/core/Ref.h"
#include "game/services/analytics/IAnalytic.h"

namespace ragtag {

class AnalyticsServiceSink : public IAnalytic, public Object {
public:
    void Init(const std::vector<std::string>& args) override;
    /// Drops the event while the cloud services are not available.
    void TrackEvent(std::string_view name, const AnalyticsParameters& parameters) override;
};

}  // namespace ragtag
