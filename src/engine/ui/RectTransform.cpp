#include "engine/ui/RectTransform.h"

#include <stdexcept>

#include "engine/scene/Entity.h"
#include "engine/ui/Canvas.h"

namespace ragtag {

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Layout();
}

void RectTransform::SetPivot(Vec2 value) {
    pivot = value;
    Layout();
}

void RectTransform::Stretch(Insets insets) {
    anchorMin = Anchor::BottomLeft;
    anchorMax = Anchor::TopRight;
    sizeDelta = {-insets.left - insets.right, -insets.top - insets.bottom};
    Place(Vec2{insets.left, insets.bottom} + sizeDelta * pivot);
}

Vec2 RectTransform::AnchoredPosition() const { return GetEntity().LocalPosition() - anchorPoint; }

void RectTransform::SetAnchoredPosition(Vec2 position) {
    anchorPoint = AnchorPointIn(ParentRect());
    GetEntity().SetLocalPosition(anchorPoint + position);
}

void RectTransform::SetSize(Vec2 value) {
    sizeDelta = value - ParentRect().Size() * (anchorMax - anchorMin);
    Layout();
}

Rect RectTransform::ScreenBounds() const { return GetEntity().World().Bounds(LocalRect()); }
Vec2 RectTransform::ToLocal(Vec2 screenPosition) const {
    return GetEntity().World().Inverse().Point(screenPosition);
}

void RectTransform::Layout() { Place(AnchoredPosition()); }

Rect RectTransform::ParentRect() const {
    const auto* parent = GetEntity().Parent()->Get<RectTransform>();
    return parent ? parent->LocalRect() : ScreenRect();
}

Vec2 RectTransform::AnchorPointIn(const Rect& parent) const {
    return parent.min + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::Place(Vec2 anchoredPosition) {
    SetAnchoredPosition(anchoredPosition);
    size = ParentRect().Size() * (anchorMax - anchorMin) + sizeDelta;
    for (const Entity* child : GetEntity().Children()) {
        if (auto* rect = child->Get<RectTransform>()) rect->Layout();
    }
}

RectTransform& RectOf(const Entity& entity) {
    auto* rect = entity.Get<RectTransform>();
    if (!rect) throw std::logic_error(entity.name + " has no RectTransform");
    return *rect;
}

}  // namespace ragtag
