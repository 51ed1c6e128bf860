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

private:
    Routine Count();
};

}  // namespace ragtag
