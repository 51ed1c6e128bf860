/// Ads that hang in the level itself.
#pragma once

#include "engine/scene/Component.h"

namespace ragtag {

/// Starts the provider's in-scene ads.
class InSceneAdsStarter : public Component {
public:
    static void StartService();
    void OnStart() override { StartService(); }
};

/// Marks a placement, which removes itself unless the switch `useInSceneAds` is on.
class InSceneAdsLayer : public Component {
public:
    void OnStart() override;
};

}  // namespace ragtag
