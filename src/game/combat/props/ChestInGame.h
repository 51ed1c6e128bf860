/// A treasure chest that opens at a touch and scatters coins.
#pragma once

#include "engine/scene/Entity.h"

namespace ragtag {

class SkeletonModel;

class ChestInGame : public Component {
public:
    Ref<SkeletonModel> mainSkeleton;

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void ScatterCoins();

    /// Set from the first touch, so that a second one does not start the lid over.
    bool gotCoins = false;
};

}  // namespace ragtag
