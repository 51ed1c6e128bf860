/// A caged hero's speech bubble, which slides back inside the view where the edge of the screen would cut it,
/// and hides where it cannot.
#pragma once

#include "engine/scene/Component.h"

namespace ragtag {

class Renderer;

/// Sideways it stays whole for as long as any of the cage shows, sliding by up to half its own width and half
/// the cage's; beyond that it hides, and the cage's pointer takes over. Downwards it may sink by its height
/// onto the cage's roof, and where that is not enough it hides too: it shows whole or not at all. Like
/// `IdleBob`, it adds its shift to the entity's position, so the two move the bubble together.
class SpeechBubble : public Component {
public:
    SpeechBubble(Ref<Renderer> picture, float cageHalfWidth)
        : picture(picture), cageHalfWidth(cageHalfWidth) {}

    /// Between the bubble and the edge of the view, in world units.
    static constexpr float Margin = 0.2f;

    void OnLateFrame() override;

private:
    Ref<Renderer> picture;
    float cageHalfWidth;
    Vec2 shift;
};

}  // namespace ragtag
