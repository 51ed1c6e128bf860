/// Haptics on the first device that SDL can rumble; silent where there is none.
#pragma once

#include "platform/device/Haptics.h"

struct _SDL_Haptic;  // NOLINT(bugprone-reserved-identifier): SDL's own name for its haptic device

namespace ragtag {

class RumbleHaptics : public Haptics {
public:
    RumbleHaptics() = default;
    RumbleHaptics(const RumbleHaptics&) = delete;
    RumbleHaptics& operator=(const RumbleHaptics&) = delete;
    ~RumbleHaptics() override;

    void Play(HapticType type) override;

private:
    void FindDevice();

    bool started = false;
    bool searched = false;
    _SDL_Haptic* device = nullptr;
};

}  // namespace ragtag
