/// The overlay that is shown while the game waits for a service. It gives up by itself.
#pragma once

#include "engine/scene/Component.h"

namespace ragtag {

class LoadingPanel : public Component {
public:
    static constexpr float LongestWait = 20;

    void OnEnable() override { StartRoutine(DeactiveAuto()); }

private:
    /// In real time, or an overlay over a paused level would block it for good. Hiding the overlay ends the
    /// wait, so an old one never cuts a later showing short.
    Routine DeactiveAuto() {
        co_await RealSeconds(LongestWait);
        SetActive(false);
    }
};

}  // namespace ragtag
