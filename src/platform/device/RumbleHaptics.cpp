#include "platform/device/RumbleHaptics.h"

#include <SDL.h>

#include <array>

namespace ragtag {
namespace {

struct Rumble {
    float strength;
    Uint32 milliseconds;
};

/// By HapticType.
constexpr std::array<Rumble, 9> Rumbles = {{
    {0.2f, 20},
    {0.6f, 160},
    {0.7f, 220},
    {0.9f, 320},
    {0.3f, 30},
    {0.6f, 50},
    {1.0f, 90},
    {1.0f, 25},
    {0.3f, 100},
}};

}  // namespace

RumbleHaptics::~RumbleHaptics() {
    // If SDL was shut down first, it has closed the device already.
    if (!started || !SDL_WasInit(SDL_INIT_HAPTIC)) return;
    if (device) SDL_HapticClose(device);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void RumbleHaptics::Play(HapticType type) {
    const auto index = static_cast<std::size_t>(type);
    // A run without a window has no player to shake.
    if (index >= Rumbles.size() || !SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (!searched) FindDevice();
    if (device) SDL_HapticRumblePlay(device, Rumbles[index].strength, Rumbles[index].milliseconds);
}

void RumbleHaptics::FindDevice() {
    searched = true;
    started = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    for (int index = 0; started && !device && index < SDL_NumHaptics(); ++index) {
        device = SDL_HapticOpen(index);
        if (device && SDL_HapticRumbleInit(device) != 0) {
            SDL_HapticClose(device);
            device = nullptr;
        }
    }
}

}  // namespace ragtag
