/*
 * Collects input in one snapshot and hands it over in BeginFrame, so that readers see the same
 * input throughout a frame, apart from presses that Consume clears. Held keys carry over from
 * frame to frame, while presses, pointer inputs and the interruption start afresh. A separate list
 * of pointers that are down filters out moves and releases without a press.
 */
#include "engine/input/Input.h"

#include <bitset>
#include <utility>
#include <vector>

#include "engine/core/AppLocal.h"

namespace ragtag::Input {
namespace {

using Kind = PointerInput::Kind;

struct Snapshot {
    std::bitset<EnumCount<Key>> held;
    std::bitset<EnumCount<Key>> pressed;
    std::vector<PointerInput> pointerInputs;
    bool interrupted = false;
};

struct InputState {
    Snapshot fed;
    Snapshot frame;
    std::vector<int> pointersDown;
};

InputState& State() { return AppLocal<InputState>(); }
size_t Bit(Key key) { return static_cast<size_t>(key); }
bool IsDown(int pointer) { return std::ranges::count(State().pointersDown, pointer) > 0; }
void Feed(PointerInput input) { State().fed.pointerInputs.push_back(input); }

}  // namespace

void PointerDown(int pointer, Vec2 position) {
    // The system may have swallowed the last release.
    if (IsDown(pointer)) {
        // A second press without a release thus reads as Down, Cancel, Down.
        Feed({Kind::Cancel, pointer, position});
    } else {
        State().pointersDown.push_back(pointer);
    }
    Feed({Kind::Down, pointer, position});
}

void PointerMove(int pointer, Vec2 position) {
    // A mouse that moves with no button down feeds nothing.
    if (IsDown(pointer)) Feed({Kind::Move, pointer, position});
}

void PointerUp(int pointer, Vec2 position) {
    if (std::erase(State().pointersDown, pointer) > 0) Feed({Kind::Up, pointer, position});
}

void Wheel(Vec2 position, float notches) { Feed({Kind::Wheel, Mouse, position, notches}); }

void SetKey(Key key, bool down) {
    Snapshot& fed = State().fed;
    // Repeated reports of a key that is already held do not count as new presses.
    if (down && !fed.held[Bit(key)]) fed.pressed.set(Bit(key));
    fed.held[Bit(key)] = down;
}

void ReleaseAll() {
    // The cancels carry a zero position, which says nothing about where the pointer was.
    for (const int pointer : std::exchange(State().pointersDown, {})) Feed({Kind::Cancel, pointer, {}});
    State().fed.held.reset();
    // Presses that no frame has seen yet are lost, whereas pointer inputs already fed stay in the
    // list ahead of their cancels.
    State().fed.pressed.reset();
    State().fed.interrupted = true;
}

bool IsHeld(Key key) { return State().frame.held[Bit(key)]; }
bool WasPressed(Key key) { return State().frame.pressed[Bit(key)]; }
void Consume(Key key) { State().frame.pressed.reset(Bit(key)); }
bool WasInterrupted() { return State().frame.interrupted; }
// The view holds until the next BeginFrame, which overwrites the list behind it.
std::span<const PointerInput> PointerInputs() { return State().frame.pointerInputs; }

Vec2 Steering() {
    // Opposite keys held together cancel out to 0.
    const auto axis = [](Key less, Key more) { return static_cast<float>(IsHeld(more) - IsHeld(less)); };
    return Vec2{axis(Key::Left, Key::Right), axis(Key::Down, Key::Up)}.Normalized();
}

void BeginFrame() {
    Snapshot& fed = State().fed;
    // Copied, not moved, because `held` must live on in `fed` for keys that stay down.
    State().frame = fed;
    fed.pressed.reset();
    fed.pointerInputs.clear();
    fed.interrupted = false;
}

}  // namespace ragtag::Input
