/// What the player does with fingers, mouse and keys. The window and the tests feed it alike.
#pragma once

#include <span>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace ragtag {

/// Keys by what they stand for: both WASD and the arrows steer, and Escape is the device's back key.
RAGTAG_ENUM(Key, Up, Down, Left, Right, Space, Digit1, Digit2, Digit3, Escape)

struct PointerInput {
    /// `Cancel` lets go without it counting as a tap.
    enum class Kind { Down, Move, Up, Cancel, Wheel };

    Kind kind = Kind::Move;
    int pointer = 0;
    Vec2 position;
    /// Positive away from the player.
    float wheelNotches = 0;
};

/// Positions are in screen layout units: the origin in the middle of the window, y up (see `ScreenRect`).
namespace Input {

/// The mouse is one more touch. Fingers take other numbers, none of them negative.
inline constexpr int Mouse = 0;

// Feeding: whatever is fed takes effect, in order, in the next frame.

void PointerDown(int pointer, Vec2 position);
void PointerMove(int pointer, Vec2 position);
void PointerUp(int pointer, Vec2 position);
void Wheel(Vec2 position, float notches);
void SetKey(Key key, bool down);
/// Lets go of every pointer and key, as when the window loses focus.
void ReleaseAll();

// Reading.

bool IsHeld(Key key);
/// The key went down since the last frame, even if it is already up again.
bool WasPressed(Key key);
/// Hides this frame's press from whoever asks later.
void Consume(Key key);
/// Everything was let go for the player since the last frame, so no release counts as a tap.
bool WasInterrupted();
/// Where the steering keys point: zero or of length 1.
Vec2 Steering();
std::span<const PointerInput> PointerInputs();

/// For the application: makes what has been fed the frame's input.
void BeginFrame();

}  // namespace Input
}  // namespace ragtag
