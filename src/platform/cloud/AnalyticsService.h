/// Where analytics events and ad revenue end up.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ragtag {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

struct AdRevenue {
    std::string network;
    std::string mediation;
    std::string currency;
    double revenue = 0;
    AnalyticsParameters parameters;
};

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    /// Events are dropped until this is called.
    virtual void EnableCollection() = 0;
    virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace ragtag
