/// Gives an entity on a screen a rectangle that follows its parent's by anchors.
#pragma once

#include "engine/scene/Component.h"

namespace ragtag {

/// Points of a rectangle, as fractions of its size from the lower left corner.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Centre{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
};

/// The entity's local position is where the pivot lies, so moving, scaling or turning the entity (also by a
/// tween) does the same to the rectangle. Below an entity without a rectangle it is anchored to the screen.
class RectTransform : public Component {
public:
    /// Anchored to the parent's centre, with the pivot in the middle.
    explicit RectTransform(Vec2 size = {}) : sizeDelta(size), size(size) {}

    /// Setting anchors or the pivot keeps the anchored position and the size delta.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 anchor) { SetAnchors(anchor, anchor); }
    void SetPivot(Vec2 value);
    /// Fills the parent, less the insets.
    void Stretch(Insets insets = {});

    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 Size() const { return size; }
    /// With anchors that are apart, the rectangle goes on growing with the parent from this size.
    void SetSize(Vec2 value);

    /// In the entity's own space.
    Rect LocalRect() const { return {-(size * pivot), size - size * pivot}; }
    /// The box around it on the screen.
    Rect ScreenBounds() const;
    Vec2 ToLocal(Vec2 screenPosition) const;
    bool Contains(Vec2 screenPosition) const { return LocalRect().Contains(ToLocal(screenPosition)); }

    /// Catches up with the parent's rectangle. Only needed after moving an active entity to another parent.
    void Layout();
    void OnEnable() override { Layout(); }

private:
    Rect ParentRect() const;
    Vec2 AnchorPointIn(const Rect& parent) const;
    void Place(Vec2 anchoredPosition);

    Vec2 anchorMin = Anchor::Centre;
    Vec2 anchorMax = Anchor::Centre;
    Vec2 pivot = Anchor::Centre;
    /// How much larger than the space between the anchors.
    Vec2 sizeDelta;
    Vec2 size;
    /// Where the anchors lay in the parent's space at the last layout.
    Vec2 anchorPoint;
};

/// The rectangle of a screen entity or of a component on one. Throws when there is none.
RectTransform& RectOf(const Entity& entity);
inline RectTransform& RectOf(const Component& component) { return RectOf(component.GetEntity()); }

}  // namespace ragtag
