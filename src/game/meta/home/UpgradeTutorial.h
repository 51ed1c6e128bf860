/// Points a new player at the first hero's upgrade card, which ends the lesson when it is paid with coins.
#pragma once

#include "engine/scene/Entity.h"

namespace ragtag {

class UpgradeTutorial : public Component {
public:
    /// Dims the rest of the home screen and stops taps on it.
    Ref<Entity> mask;

    static bool IsDue();

    void OnStart() override;
};

}  // namespace ragtag
