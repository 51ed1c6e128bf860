/*
 * Sorts SDL events by type and feeds them to Input, with positions converted from the window to
 * the layout. The mouse has one fixed pointer, while a finger is given a number of its own when it
 * is first seen. Keys and fingers that are down are remembered from one event to the next, so
 * events must arrive in order and releases must not be left out.
 */
#include "platform/window/InputTranslator.h"

#include <SDL.h>

#include <optional>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace ragtag {
namespace {

/// By place on the keyboard, so that the four steering keys lie together in every layout.
constexpr std::pair<SDL_Scancode, Key> Bindings[] = {
    {SDL_SCANCODE_W, Key::Up},           {SDL_SCANCODE_UP, Key::Up},       {SDL_SCANCODE_S, Key::Down},
    {SDL_SCANCODE_DOWN, Key::Down},      {SDL_SCANCODE_A, Key::Left},      {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_D, Key::Right},        {SDL_SCANCODE_RIGHT, Key::Right}, {SDL_SCANCODE_1, Key::Digit1},
    {SDL_SCANCODE_KP_1, Key::Digit1},    {SDL_SCANCODE_2, Key::Digit2},    {SDL_SCANCODE_KP_2, Key::Digit2},
    {SDL_SCANCODE_3, Key::Digit3},       {SDL_SCANCODE_KP_3, Key::Digit3}, {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape}, {SDL_SCANCODE_SPACE, Key::Space},
};

std::optional<Key> KeyOf(int scancode) {
    for (const auto& [code, key] : Bindings) {
        if (code == scancode) return key;
    }
    return std::nullopt;
}

/// From fractions of the window, counted from its top left.
Vec2 ToLayout(float x, float y) { return ScreenRect().min + ScreenRect().Size() * Vec2{x, 1 - y}; }

Vec2 ToLayout(SDL_Window& window, int x, int y) {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(&window, &width, &height);
    return ToLayout(static_cast<float>(x) / static_cast<float>(width),
                    static_cast<float>(y) / static_cast<float>(height));
}

/// SDL repeats touches as mouse events; those are left out.
void TranslateMouse(const SDL_Event& event, SDL_Window& window) {
    if (event.type == SDL_MOUSEWHEEL) {
        const SDL_MouseWheelEvent& wheel = event.wheel;
        // Both directions become one number: a step of 1 away from the user gives 1, and a step of
        // 1 to the right gives -1.
        Input::Wheel(ToLayout(window, wheel.mouseX, wheel.mouseY), wheel.preciseY - wheel.preciseX);
    } else if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        Input::PointerMove(Input::Mouse, ToLayout(window, event.motion.x, event.motion.y));
    } else if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
        // Only presses and releases get this far, as Translate passes on no other mouse events
        // than these, motion and the wheel.
        const auto feed = event.type == SDL_MOUSEBUTTONDOWN ? Input::PointerDown : Input::PointerUp;
        feed(Input::Mouse, ToLayout(window, event.button.x, event.button.y));
    }
}

}  // namespace

void InputTranslator::Translate(const SDL_Event& event, SDL_Window& window) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
            return TranslateMouse(event, window);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return TranslateFinger(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return TranslateKey(event);
        default:
            return;
    }
}

void InputTranslator::TranslateKey(const SDL_Event& event) {
    const int scancode = event.key.keysym.scancode;
    const std::optional<Key> key = KeyOf(scancode);
    if (!key || event.key.repeat) return;
    // Removed on a press as well, so that a scancode is listed once even if its last release was
    // never seen.
    std::erase(scancodesDown, scancode);
    if (event.type == SDL_KEYDOWN) scancodesDown.push_back(scancode);
    // Asks the whole list instead of this event: with W and the up arrow both down, letting go of
    // W leaves the arrow listed, and Key::Up stays held until that is released too.
    Input::SetKey(*key, std::ranges::any_of(scancodesDown, [&](int down) { return KeyOf(down) == key; }));
}

void InputTranslator::TranslateFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A touchpad's fingers, and the mouse dressed up as one, are not on the screen.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT ||
        touch.touchId == SDL_MOUSE_TOUCHID)
        return;

    auto finger = std::ranges::find(fingers, touch.fingerId, &std::pair<std::int64_t, int>::first);
    // A finger that is first seen moving or lifting is given a number too. The count only goes up,
    // so a later finger does not inherit the pointer of an earlier one, even if the system uses
    // the same finger number again.
    if (finger == fingers.end()) finger = fingers.emplace(fingers.end(), touch.fingerId, ++lastPointer);
    // SDL gives touches as fractions of the window already, so its size is not needed.
    const Vec2 position = ToLayout(touch.x, touch.y);
    if (event.type == SDL_FINGERDOWN) {
        Input::PointerDown(finger->second, position);
    } else if (event.type == SDL_FINGERMOTION) {
        Input::PointerMove(finger->second, position);
    } else {
        Input::PointerUp(finger->second, position);
        // Comes last, because the pointer number is read through this iterator. The next touch
        // with the same finger number starts as a new pointer.
        fingers.erase(finger);
    }
}

}  // namespace ragtag
