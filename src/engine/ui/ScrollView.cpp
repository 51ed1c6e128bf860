#include "engine/ui/ScrollView.h"

#include "engine/scene/Entity.h"

namespace ragtag {
namespace {

constexpr float DragStartDistance = 16;
/// The share of a drag past an end that the content still follows.
constexpr float OverpullGive = 0.35f;
// Rates of exponential decay, per second.
constexpr float Friction = 4;
constexpr float SpringRate = 16;
constexpr float VelocitySmoothing = 20;
constexpr float RestSpeed = 8;
constexpr float WheelNotchDistance = 220;

float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

void ScrollView::CentreOn(const Entity& item) {
    const Vec2 shift = GetRect().LocalRect().Centre() - GetRect().ToLocal(item.Position());
    velocity = {};
    MoveTo(Limits().Clamp(Offset() + shift));
}

void ScrollView::ScrollToStart() {
    velocity = {};
    MoveTo({Limits().max.x, Limits().min.y});
}

std::optional<float> ScrollView::DragThreshold() const { return DragStartDistance; }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    dragging = true;
    velocity = {};
    lastOffset = Offset();
    grip = Offset() - GetRect().ToLocal(event.position - event.delta);
    onBeginDrag();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Listeners hear of the drag first, so the first notice still shows where it started.
    onDrag();
    const Vec2 wanted = GetRect().ToLocal(event.position) + grip;
    MoveTo(Lerp(Limits().Clamp(wanted), wanted, OverpullGive));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging = false;
    onEndDrag();
}

void ScrollView::OnWheel(float notches) {
    // Friction turns this push into exactly that distance.
    const float push = notches * WheelNotchDistance * Friction;
    if (movesItself) velocity += vertical ? Vec2{0, -push} : Vec2{push, 0};
    onWheel(notches);
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0) return;
    if (dragging) {
        const Vec2 moved = Offset() - std::exchange(lastOffset, Offset());
        velocity = Lerp(moved / seconds, velocity, Decay(VelocitySmoothing, seconds));
    } else if (movesItself) {
        Coast(seconds);
    }
}

void ScrollView::Coast(float seconds) {
    const Vec2 position = Offset() + velocity * seconds;
    const Vec2 inside = Limits().Clamp(position);
    const bool pastEnd = vertical ? inside.y != position.y : inside.x != position.x;
    velocity *= Decay(pastEnd ? 2 * SpringRate : Friction, seconds);
    if (velocity.Length() < RestSpeed) velocity = {};
    MoveTo(Lerp(inside, position, Decay(SpringRate, seconds)));
}

Rect ScrollView::Limits() const {
    const Rect view = GetRect().LocalRect();
    const Rect inner = content->LocalRect();
    const float leftAligned = view.min.x - inner.min.x;
    const float topAligned = view.max.y - inner.max.y;
    return {{std::min(leftAligned, view.max.x - inner.max.x), topAligned},
            {leftAligned, std::max(topAligned, view.min.y - inner.min.y)}};
}

Vec2 ScrollView::Offset() const { return content->GetEntity().LocalPosition(); }

void ScrollView::MoveTo(Vec2 position) {
    content->GetEntity().SetLocalPosition(
        {horizontal ? position.x : Offset().x, vertical ? position.y : Offset().y});
}

}  // namespace ragtag
