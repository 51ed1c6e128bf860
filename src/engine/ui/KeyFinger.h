/// Lets keys stand in for a thumb on the control of the same entity, as long as a thumb could reach it.
#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Entity.h"

namespace ragtag {

class KeyFinger : public Component {
public:
    void OnFrame() override;
    void OnDisable() override;

protected:
    /// True while the keys want the control held.
    virtual bool IsWanted() const = 0;
    virtual Vec2 PressPosition() const;
    /// Where the finger is, from where it came down.
    virtual Vec2 Offset() const { return {}; }

private:
    int Pointer() const { return -static_cast<int>(Id().slot); }

    Vec2 pressPosition;
};

/// The control is pressed while the key is down, and clicked when it comes up.
class KeyHold : public KeyFinger {
public:
    explicit KeyHold(Key key) : key(key) {}

private:
    bool IsWanted() const override { return Input::IsHeld(key) || Input::WasPressed(key); }

    Key key;
};

/// The steering keys press a joystick and drag it `reach` layout units their way.
class KeySteer : public KeyFinger {
public:
    /// The finger comes down on `rest`, or else in the middle of the control.
    explicit KeySteer(float reach, Ref<Entity> rest = nullptr) : reach(reach), rest(rest) {}

private:
    bool IsWanted() const override { return Input::Steering() != Vec2{}; }
    Vec2 PressPosition() const override;
    Vec2 Offset() const override { return Input::Steering() * reach; }

    float reach;
    Ref<Entity> rest;
};

}  // namespace ragtag
