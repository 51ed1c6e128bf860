/*
 * Plays a haptic if the saved setting allows it, with a separate time limit for zombie deaths.
 */
#include "game/services/VibrationManager.h"

#include "game/savegame/GameData.h"
#include "platform/Platform.h"

namespace ragtag {

void VibrationManager::Vibrate(HapticType type) {
    if (GameData::I() && GameData::I()->Vibrate())
        Platform::Current().haptics->Play(GetHapticType(static_cast<int>(type)));
}

void VibrationManager::VibrateOnZombieDie(HapticType type) {
    if (Time::Now() - lastTimeZombieDieVibrateInterval < zombieDieVibrateInterval) return;
    // Noted even if the setting then keeps Vibrate silent.
    lastTimeZombieDieVibrateInterval = Time::Now();
    Vibrate(type);
}

// Relies on None coming after every real haptic in the enum: -1 or None's own number gives None.
HapticType VibrationManager::GetHapticType(int value) {
    return value >= 0 && value < static_cast<int>(HapticType::None) ? static_cast<HapticType>(value)
                                                                    : HapticType::None;
}

}  // namespace ragtag
