/// Counts three, two, one over a paused level each time it is shown, and then lets the level go on.
#pragma once

#include "engine/scene/Component.h"

namespace ragtag {

class UIText;

class CountdownContinue : public Component {
public:
    Ref<UIText> number;

    void Continue();

    void OnEnable() override { StartRoutine(Count()); }
    /// The time scale outlives the scene, so a count that is cut short must not leave it at zero.
    void OnDisable() override { Time::SetScale(1); }

private:
    Routine Count();
};

}  // namespace ragtag
