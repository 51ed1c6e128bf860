/// Ads that hang in the level itself.
#pragma once

#include "engine/scene/Component.h"

namespace ragtag {

class Camera;

/// Starts the provider's in-scene ads, and tells it through which camera they are seen.
class InSceneAdsStarter : public Component {
public:
    /// The main camera when unset.
    Ref<Camera> GameCamera;

    static void StartService();
    void OnStart() override;
};

/// Marks a placement, which removes itself unless the switch `useInSceneAds` is on.
class InSceneAdsLayer : public Component {
public:
    void OnStart() override;
};

}  // namespace ragtag
