/// The monkey's taps, drags and keys.
#include "engine/ui/Canvas.h"
#include "playtest/monkey/Monkey.h"

namespace ragtag {
namespace {

constexpr int FirstFinger = 1;
constexpr int SecondFinger = 2;
/// It stays down while the others go on.
constexpr int RestingFinger = 3;
/// From the very next frame to after a popup has opened or closed.
constexpr std::array GapFrames{0, 1, 1, 2, 3, 5, 8, 12, 20, 30, 45};

}  // namespace

// Keeps fingersDown in step with the input, because Observe tells the invariants from it whether
// anything is held.
void Monkey::Down(int finger, Vec2 position) {
    fingersDown.insert(finger);
    Input::PointerDown(finger, position);
}

void Monkey::Up(int finger, Vec2 position) {
    fingersDown.erase(finger);
    Input::PointerUp(finger, position);
}

void Monkey::Hold(Key key, bool down) {
    if (down) keysDown.insert(key);
    if (!down) keysDown.erase(key);
    Input::SetKey(key, down);
}

void Monkey::LetGo() {
    // Walks over copies, since Hold and Up erase from the very sets being emptied and would
    // invalidate the loop's iterator.
    for (const Key key : std::set(keysDown)) Hold(key, false);
    for (const int finger : std::set(fingersDown)) Up(finger, {});
}

Vec2 Monkey::SomeControl() {
    const auto controls = ReachableControls();
    if (controls.empty()) return dice.Inside(ScreenRect());
    const ReachableControl control = dice.Pick(controls);
    Note("touches " + control.name);
    return control.position;
}

void Monkey::Tap(Vec2 position) {
    Down(FirstFinger, position);
    // 0 to 3 frames; at 0 the press and the release reach the game in the same frame.
    Step(dice.Range(0, 4));
    Up(FirstFinger, position);
}

void Monkey::TapControl() {
    Tap(SomeControl());
    Step(1 + dice.Pick(GapFrames));
}

void Monkey::TapAnywhere() {
    Note("taps anywhere");
    Tap(dice.Inside(ScreenRect()));
    Step(1 + dice.Pick(GapFrames));
}

void Monkey::TapRepeatedly() {
    const Vec2 position = SomeControl();
    const int gap = dice.Pick(GapFrames);
    const int taps = dice.Range(2, 6);
    Note(fmt::format("{} times, {} frames apart", taps, gap));
    for (int tap = 0; tap < taps; ++tap) {
        Tap(position);
        Step(gap);
    }
    // With a gap of 0 and taps of 0 frames no frame may have passed yet, so one is made to.
    Step();
}

void Monkey::TapWithTwoFingers() {
    // Both places are chosen before either finger comes down, so the first press cannot change
    // what the second aims at.
    const Vec2 first = SomeControl();
    const Vec2 second = SomeControl();
    const int gap = dice.OneIn(2) ? 0 : dice.Pick(GapFrames);
    Note(fmt::format("both at once, let go {} frames apart", gap));
    Down(FirstFinger, first);
    Down(SecondFinger, second);
    Step(dice.Range(0, 4));
    Up(FirstFinger, first);
    Step(gap);
    Up(SecondFinger, second);
    Step(1 + dice.Pick(GapFrames));
}

void Monkey::RestFinger() {
    // The moves below may draw this one again. While the finger rests, that becomes a plain tap,
    // so it is not put down twice.
    if (fingersDown.contains(RestingFinger)) return TapControl();
    const Vec2 position = SomeControl();
    Note("and stays on it");
    Down(RestingFinger, position);
    for (int moves = dice.Range(1, 4); moves > 0; --moves) Move();
    Note("lifts the resting finger");
    Up(RestingFinger, position);
    Step();
}

void Monkey::Drag() {
    const Vec2 from = dice.OneIn(2) ? SomeControl() : dice.Inside(ScreenRect());
    const Vec2 to = dice.Inside(ScreenRect().Expanded(100));
    const int frames = 1 + dice.Pick(GapFrames);
    Note("drags");
    Down(FirstFinger, from);
    // The press lasts a frame before the first movement. With 4 frames the finger goes a quarter,
    // half, three quarters and all of the way, so it is lifted where it last moved to.
    for (int frame = 1; frame <= frames; ++frame) {
        Step();
        Input::PointerMove(FirstFinger,
                           Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Up(FirstFinger, to);
    Step();
}

void Monkey::TurnWheel() {
    Note("turns the mouse wheel");
    Input::Wheel(dice.Inside(ScreenRect()), dice.Range(-8.0f, 8.0f));
    Step();
}

void Monkey::PressKey() {
    // Half the draws are Escape outright, and the other half may still hit it.
    const Key key = dice.OneIn(2) ? Key::Escape : static_cast<Key>(dice.Range(0, EnumCount<Key>));
    Note(fmt::format("presses {}", EnumName(key)));
    Hold(key, true);
    // Sometimes a finger comes down with the key.
    dice.OneIn(4) ? Tap(SomeControl()) : Step(dice.Pick(GapFrames));
    Hold(key, false);
    Step(1 + dice.Pick(GapFrames));
}

// One time in eight the upper limit is 8 seconds instead of 1.5.
void Monkey::Idle() { Wait(dice.Range(0.2f, dice.OneIn(8) ? 8.0f : 1.5f)); }

}  // namespace ragtag
