/// A banner that slams in each time it is shown, stays for a moment and fades away.
#pragma once

#include "engine/scene/Component.h"

namespace ragtag {

/// It fades through the `CanvasGroup` of its entity, which it leaves active. It runs in real time.
class PassingBanner : public Component {
public:
    /// From its entry until it is gone.
    explicit PassingBanner(float seconds) : seconds(seconds) {}

    void OnEnable() override { StartRoutine(Pass()); }

private:
    Routine Pass();

    float seconds;
};

}  // namespace ragtag
