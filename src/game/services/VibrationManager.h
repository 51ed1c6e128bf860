/// Plays haptics while the player's vibration setting is on.
#pragma once

#include "game/framework/Singletons.h"
#include "platform/device/Haptics.h"

namespace ragtag {

class VibrationManager : public SingletonComponent<VibrationManager> {
public:
    void Vibrate(HapticType type);
    /// At most once in `zombieDieVibrateInterval`, so that a mown-down crowd is not one long buzz.
    void VibrateOnZombieDie(HapticType type);
    /// None for a number that names no haptic.
    static HapticType GetHapticType(int value);

    float zombieDieVibrateInterval = 0.5f;

private:
    double lastTimeZombieDieVibrateInterval = 0;
};

}  // namespace ragtag
