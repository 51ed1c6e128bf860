/*
 * Gives the provider a camera before starting its in-scene ads, and removes the ad layer when
 * remote configuration has them off.
 */
#include "game/services/ads/InSceneAds.h"

#include "engine/render/Camera.h"
#include "game/services/remote/RemoteConfigManager.h"
#include "platform/Platform.h"

namespace ragtag {

void InSceneAdsStarter::StartService() { Platform::Current().ads->StartInSceneAds(); }

void InSceneAdsStarter::OnStart() {
    // A camera wired beforehand is kept.
    if (!GameCamera) GameCamera = Camera::Main();
    Platform::Current().ads->SetInSceneCamera(GameCamera);
    StartService();
}

void InSceneAdsLayer::OnStart() {
    if (!RemoteConfigManager::Instance().gameConfig.useInSceneAds) GetEntity().Destroy();
}

}  // namespace ragtag
