/// What the player must not lose from sight under the level's display, and the controls that fade for it.
#pragma once

#include "engine/scene/Component.h"

namespace ragtag {

class RectTransform;

/// Marks a threat, a goal or one of the squad, over the area that its body is drawn in, and only while it is
/// one: a zombie's mark goes off as it dies, a hero's with its living body, a mission's once it is done and a
/// crate's once it is opened. Loose pickups are not marked: coins roll about the room all fight long, and a
/// count that flickers under them is hard to read.
class InSight : public Component {
public:
    /// Around the entity's position, in world units.
    explicit InSight(Rect area) : area(area) {}

    Rect area;

    Rect WorldArea() const { return {area.min + Position(), area.max + Position()}; }
    void OnEnable() override;
    void OnDisable() override;

    /// Whether any of them lies partly under that area of the screen, in layout units, while the squad plays.
    /// What the dark hides does not count: a control that faded over it would tell where it is.
    static bool AnyUnder(const Rect& screenArea);
};

/// Fades its control, through the control's own `CanvasGroup`, while anything in sight lies under it, so that
/// a thumb's button never hides a zombie, a hero, a cage or the gate.
class SeeThrough : public Component {
public:
    /// Without an area, the control's own rectangle is what must be clear.
    explicit SeeThrough(Ref<RectTransform> area = {}) : area(area) {}

    static constexpr float FadedAlpha = 0.3f;
    /// Alpha a second, in real time: quick enough to show a zombie as it climbs out.
    static constexpr float FadeSpeed = 5;

    void OnLateFrame() override;

private:
    Ref<RectTransform> area;
};

}  // namespace ragtag
