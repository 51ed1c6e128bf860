/// Analytics that never leave the machine: one JSON line an event in "analytics.jsonl" in the data folder.
#pragma once

#include "platform/cloud/AnalyticsService.h"

namespace ragtag {

class DataFolder;

/// Ad revenue is written as the event "ad_revenue".
class AnalyticsFile : public AnalyticsService {
public:
    static constexpr char FileName[] = "analytics.jsonl";
    /// A full file becomes "analytics.old.jsonl", in place of the one before.
    static constexpr std::uintmax_t MaxBytes = 512 << 10;

    explicit AnalyticsFile(DataFolder& folder) : folder(folder) {}

    void EnableCollection() override { collecting = true; }
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;
    void LogAdRevenue(const AdRevenue& revenue) override;

private:
    DataFolder& folder;
    bool collecting = false;
};

}  // namespace ragtag
