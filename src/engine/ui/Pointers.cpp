#include "engine/ui/Pointers.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Entity.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Reach.h"

namespace ragtag {
namespace {

bool IsShown(const Control* control) { return control && control->IsActiveAndEnabled(); }

/// The control that takes a drag which starts on `hit`. A blocker keeps it from the lists around it.
Control* DraggedBy(Control* hit) {
    if (!hit || dynamic_cast<Blocker*>(hit)) return nullptr;
    for (const Entity* entity = &hit->GetEntity(); entity; entity = entity->Parent()) {
        auto* control = entity->Get<Control>();
        if (IsShown(control) && control->interactable && control->DragThreshold()) return control;
    }
    return nullptr;
}

/// A failing handler must not leave the other fingers stuck.
template <class... Params, class... Args>
void Tell(Control* control, void (Control::*handler)(Params...), const Args&... args) {
    if (control) Survive(control->GetEntity().name, [&] { (control->*handler)(args...); });
}

}  // namespace

void Pointers::Update() {
    FollowWindow();
    ReleaseHidden();
    for (const PointerInput& input : Input::PointerInputs()) {
        switch (input.kind) {
            case PointerInput::Kind::Down:
                Down(input.pointer, input.position);
                break;
            case PointerInput::Kind::Move:
                Move(input.pointer, input.position);
                break;
            case PointerInput::Kind::Up:
                Up(input.pointer, input.position);
                break;
            case PointerInput::Kind::Cancel:
                Release(input.pointer, false);
                break;
            case PointerInput::Kind::Wheel:
                Tell(DraggedBy(HitTest(input.position).control), &Control::OnWheel, input.wheelNotches);
                break;
        }
    }
}

void Pointers::FollowWindow() {
    if (std::exchange(laidOutFor, ScreenRect()) == ScreenRect()) return;
    for (const Canvas* canvas : Canvas::Roots()) RectOf(*canvas).Layout();
}

void Pointers::Down(int pointer, Vec2 position) {
    const ControlHit hit = HitTest(position);
    if (hit.control) {
        Begin(pointer, hit.responds ? hit.control.Get() : nullptr, DraggedBy(hit.control), position);
    } else if (Camera::Main()) {
        Physics::Tap(LayoutToWorld(position));
    }
}

bool Pointers::Press(int pointer, Control& control, Vec2 position) {
    return Begin(pointer, &control, control.DragThreshold() ? &control : nullptr, position);
}

bool Pointers::Begin(int pointer, Control* pressed, Control* dragged, Vec2 position) {
    const bool taken = std::ranges::any_of(touches, [&](const Touch& touch) {
        return (pressed && touch.pressed == pressed) || (dragged && touch.dragged == dragged);
    });
    if (taken) return false;
    const PointerEvent event{pointer, position, position, {}};
    touches.push_back({event, pressed, dragged});
    Tell(pressed, &Control::OnPointerDown, event);
    return true;
}

void Pointers::Move(int pointer, Vec2 position) {
    Touch* touch = Find(pointer);
    if (!touch || touch->event.position == position) return;
    touch->event.delta = position - std::exchange(touch->event.position, position);
    // Handlers may end this very touch, so they work from a copy.
    const auto [event, pressed, dragged, wasDragging] = *touch;
    if (!IsShown(dragged)) return;
    if (!wasDragging) {
        if (Distance(position, event.pressPosition) < dragged->DragThreshold()) return;
        touch->dragging = true;
        if (pressed.Get() != dragged.Get()) {
            touch->pressed = nullptr;
            Tell(pressed, &Control::OnPointerUp, event);
        }
        Tell(dragged, &Control::OnBeginDrag, event);
    }
    Tell(dragged, &Control::OnDrag, event);
}

void Pointers::Up(int pointer, Vec2 position) {
    Move(pointer, position);
    const Touch* touch = Find(pointer);
    if (!touch) return;
    // Tested afresh: another finger may have opened a popup over the control or locked it.
    const ControlHit hit = HitTest(position);
    Release(pointer, hit.responds && hit.control.Get() == touch->pressed.Get());
}

void Pointers::Release(int pointer, bool asClick) {
    const Touch* touch = Find(pointer);
    if (!touch) return;
    const auto [event, pressed, dragged, dragging] = *touch;
    touches.erase(touches.begin() + (touch - touches.data()));
    Tell(pressed, &Control::OnPointerUp, event);
    if (dragging) {
        Tell(dragged, &Control::OnEndDrag, event);
    } else if (asClick && IsShown(pressed)) {
        Tell(pressed, &Control::OnClick);
    }
}

void Pointers::ReleaseHidden() {
    const auto isHidden = [](const Touch& touch) {
        return !IsShown(touch.pressed ? touch.pressed : touch.dragged);
    };
    for (auto touch = std::ranges::find_if(touches, isHidden); touch != touches.end();
         touch = std::ranges::find_if(touches, isHidden)) {
        Release(touch->event.pointer, false);
    }
}

bool Pointers::IsDown(int pointer) const {
    return std::ranges::any_of(touches, [&](const Touch& touch) { return touch.event.pointer == pointer; });
}

Pointers::Touch* Pointers::Find(int pointer) {
    const auto touch =
        std::ranges::find(touches, pointer, [](const Touch& each) { return each.event.pointer; });
    return touch == touches.end() ? nullptr : &*touch;
}

}  // namespace ragtag
