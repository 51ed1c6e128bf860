/// Follows each finger from press to release and tells the controls under it.
#pragma once

#include <vector>

#include "engine/ui/Control.h"

namespace ragtag {

/// There is one: `AppLocal<Pointers>()`. A press that hits no control goes on to the level, as `OnTap`.
class Pointers {
public:
    /// For the application: lays the canvases out for the window and delivers the frame's input.
    void Update();

    // A key acts as a finger through these. Its pointer number is negative.

    /// False when another pointer holds the control.
    bool Press(int pointer, Control& control, Vec2 position);
    void Move(int pointer, Vec2 position);
    void Release(int pointer, bool asClick);
    bool IsDown(int pointer) const;

private:
    struct Touch {
        PointerEvent event;
        Ref<Control> pressed;
        /// The pressed control itself, or the list that it lies in.
        Ref<Control> dragged;
        bool dragging = false;
    };

    void FollowWindow();
    void Down(int pointer, Vec2 position);
    void Up(int pointer, Vec2 position);
    bool Begin(int pointer, Control* pressed, Control* dragged, Vec2 position);
    void ReleaseHidden();
    Touch* Find(int pointer);

    std::vector<Touch> touches;
    Rect laidOutFor;
};

}  // namespace ragtag
