/// A window on to a larger content rectangle that is dragged, flung or turned with the wheel.
#pragma once

#include "engine/ui/Control.h"

namespace ragtag {

/// The entity's rectangle is the viewport; give it a `RectMask`. Disabling the component locks the list.
/// It runs in real time.
class ScrollView : public Control {
public:
    /// A child of this entity. Content smaller than the viewport rests against its left or top edge.
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    /// False leaves coasting, springing back and the wheel to a listener, such as a pager.
    bool movesItself = true;
    /// In layout units a second.
    Vec2 velocity;

    Signal<> onBeginDrag;
    Signal<> onDrag;
    Signal<> onEndDrag;
    Signal<float> onWheel;

    /// Jumps so that something inside the content is as near the viewport's middle as the ends allow.
    void CentreOn(const Entity& item);
    void ScrollToStart();

    std::optional<float> DragThreshold() const override;
    void OnPointerDown(const PointerEvent&) override { velocity = {}; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;
    void OnLateFrame() override;
    void OnDisable() override { velocity = {}; }

private:
    /// Where the content's local position may lie without showing a gap.
    Rect Limits() const;
    Vec2 Offset() const;
    /// Leaves the locked axis alone.
    void MoveTo(Vec2 position);
    void Coast(float seconds);

    bool dragging = false;
    /// From the finger to the content's position.
    Vec2 grip;
    Vec2 lastOffset;
};

}  // namespace ragtag
