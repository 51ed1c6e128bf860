/*
 * Retrying hides the panel first, then asks the splash to check, if one exists.
 */
#include "game/services/NetworkManager.h"

#include "game/framework/SplashSceneManager.h"

namespace ragtag {

void NetworkManager::ClickRetry() {
    panel->SetActive(false);
    if (SplashSceneManager::Exists()) SplashSceneManager::Instance().CheckRetry();
}

}  // namespace ragtag
