/// Rattles the picture of the camera on its entity.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ragtag {

struct ShakePreset {
    float strength = 0.4f;  ///< The first swing, in world units; the later ones die away.
    float seconds = 0.45f;
    float swingsPerSecond = 14;
};

class CameraShake : public Component {
public:
    std::vector<ShakePreset> presets{ShakePreset{}};

    /// Takes over from a shake that is under way. An unknown preset does nothing.
    void Shake(size_t preset);

    void OnLateFrame() override;

private:
    ShakePreset current;
    float secondsLeft = 0;
    float phase = 0;
};

}  // namespace ragtag
