/// The ad networks' keys and unit ids, from assets/config/TesselSettings.json.
#pragma once

#include <string>
#include <vector>

namespace ragtag {

/// Only the first kind of network brings app-open ads through its own mediation.
enum class MendiationType { None, WithAppOpenAds, House, Other };

struct TesselSettings {
    static TesselSettings LoadInstance();
    int GetBuildVersion() const { return buildVersion; }

    int buildVersion = 0;
    MendiationType mendiationType = MendiationType::None;
    std::string mediationAppKey;
    /// Tried in order. With none there are no app-open ads.
    std::vector<std::string> appOpenAdUnitIds;

    static void Fields(auto& json, auto& self) {
        json("buildVersion", self.buildVersion);
        json("mendiationType", self.mendiationType);
        json("mediationAppKey", self.mediationAppKey);
        json("appOpenAdUnitIds", self.appOpenAdUnitIds);
    }
};

}  // namespace ragtag
