/*
 * Appends each event to a file as one line of JSON, once collection is enabled. Ad revenue takes
 * the same path: it is flattened into parameters and passed to LogEvent.
 */
#include "platform/cloud/AnalyticsFile.h"

#include "platform/json/JsonWriter.h"
#include "platform/storage/DataFolder.h"

namespace ragtag {

void AnalyticsFile::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    if (!collecting) return;
    JsonWriter json;
    json.Object([&] {
        json("event", std::string(name));
        json.Name("params");
        json.Object([&] {
            for (const AnalyticsParameter& parameter : parameters) {
                std::visit([&](const auto& value) { json(parameter.name, value); }, parameter.value);
            }
        });
    });
    const std::string line = json.Text() + '\n';
    // The new line counts too: with 524,200 bytes in the file, a line of 100 would pass the limit
    // of 524,288, so the file is renamed first. If that fails, the event is dropped.
    if (folder.Size(FileName) + line.size() > MaxBytes && !folder.Rename(FileName, "analytics.old.jsonl"))
        return;
    folder.Append(FileName, line);
}

void AnalyticsFile::LogAdRevenue(const AdRevenue& revenue) {
    AnalyticsParameters parameters = {{"network", revenue.network},
                                      {"mediation", revenue.mediation},
                                      {"currency", revenue.currency},
                                      {"revenue", revenue.revenue}};
    parameters.insert(parameters.end(), revenue.parameters.begin(), revenue.parameters.end());
    LogEvent("ad_revenue", parameters);
}

}  // namespace ragtag
