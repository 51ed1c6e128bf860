#include "content/services/Services.h"

#include "content/screens/kit/Kit.h"
#include "engine/scene/Prefabs.h"
#include "game/framework/LoadingPanel.h"
#include "game/savegame/GameData.h"
#include "game/services/API.h"
#include "game/services/VibrationManager.h"
#include "game/services/ads/AppOpenAdManager.h"
#include "game/services/ads/MediationAdsManager.h"
#include "game/services/ads/TesselSettings.h"
#include "game/services/analytics/TrackingManager.h"
#include "game/services/promotion/MoregameManager.h"
#include "game/services/remote/RemoteConfigManager.h"

namespace ragtag {
namespace {

void BuildApi(Entity& root) {
    auto& api = root.Add<API>();
    api.adsManager = root.Add<MediationAdsManager>();

    const Panel overlay = AddCanvas(root, "Loading", CanvasOrder::Loading).Hidden();
    overlay.Add<LoadingPanel>();
    overlay.Shade(Palette::Ink.WithAlpha(0.92f));
    overlay.Picture("ui/kit/spinner", {0, 50}).Add<IdleSpin>(-300.0f);
    api.loadingInfoText = overlay.Label("LOADING...", TextStyle::Large, {0, -90});
    api.loadingObj = overlay;
}

void BuildAppOpenAds(Entity& root) {
    // The splash need not wait for an ad that cannot come.
    root.Add<AppOpenAdManager>().canShowFirstTime = !TesselSettings::LoadInstance().appOpenAdUnitIds.empty();
}

}  // namespace

void BuildServices(Entity& managers) {
    // They start in this order: all need the saved game, and the ads report to analytics as they start.
    managers.AddChild("Saved game").Add<GameData>();
    managers.AddChild("Analytics").Add<TrackingManager>();
    managers.AddChild("Remote configuration").Add<RemoteConfigManager>();
    managers.AddChild("Haptics").Add<VibrationManager>();
    managers.BuildChild("House ads", BuildHouseAds);
    managers.BuildChild("API", BuildApi);
    managers.BuildChild("App-open ads", BuildAppOpenAds);
    managers.AddChild("Cross-promotion").Add<MoregameManager>();
    managers.BuildChild("Network", BuildNoInternetPanel);
}

void RegisterServiceObjects() {
    Prefabs::Register(std::string(MoregameManager::MoregameFullPrefab), BuildMoregameFull);
}

}  // namespace ragtag
