#include "game/services/ads/InSceneAds.h"

#include "game/services/remote/RemoteConfigManager.h"
#include "platform/Platform.h"

namespace ragtag {

void InSceneAdsStarter::StartService() { Platform::Current().ads->StartInSceneAds(); }

void InSceneAdsLayer::OnStart() {
    if (!RemoteConfigManager::Instance().gameConfig.useInSceneAds) GetEntity().Destroy();
}

}  // namespace ragtag
