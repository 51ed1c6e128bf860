/// Turns the window's mouse, touch and key events into the engine's `Input`.
#pragma once

#include <cstdint>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace ragtag {

class InputTranslator {
public:
    /// Ignores events that are not input.
    void Translate(const SDL_Event& event, SDL_Window& window);

private:
    void TranslateKey(const SDL_Event& event);
    void TranslateFinger(const SDL_Event& event);

    /// Two keys may stand for the same thing, which is held while either is.
    std::vector<int> scancodesDown;
    /// The system's number for each finger that is down, with the pointer that it was given.
    std::vector<std::pair<std::int64_t, int>> fingers;
    int lastPointer = 0;
};

}  // namespace ragtag
