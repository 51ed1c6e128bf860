#include "game/combat/allies/SpeechBubble.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Entity.h"
#include "game/level/parts/SeeThrough.h"

namespace ragtag {
namespace {

/// How far a span must move to lie between the two limits; a span longer than the room between them keeps
/// its low end in.
float Into(float low, float high, float lowest, float highest) {
    if (low < lowest) return lowest - low;
    return high > highest ? std::max(highest - high, lowest - low) : 0;
}

}  // namespace

void SpeechBubble::OnLateFrame() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Rect view = camera->ViewRect().Expanded(-Margin);
    const Rect bounds = picture->Bounds();
    const Rect atRest{bounds.min - shift, bounds.max - shift};
    const float sideways = atRest.Size().x / 2 + cageHalfWidth + Margin;
    const float across = Into(atRest.min.x, atRest.max.x, view.min.x, view.max.x);
    const float down = Into(atRest.min.y, atRest.max.y, view.min.y, view.max.y);
    const Vec2 next{std::clamp(across, -sideways, sideways), std::clamp(down, -atRest.Size().y, 0.0f)};
    GetEntity().SetPosition(GetEntity().Position() + next - std::exchange(shift, next));
    // Where even that leaves it cut by the edge, it says nothing rather than half a word.
    const bool isWhole = next.x == across && next.y == down;
    GetEntity().ForEachInChildren<Renderer>([isWhole](Renderer& part) { part.SetEnabled(isWhole); });
    if (auto* seen = GetEntity().Get<InSight>()) seen->SetEnabled(isWhole);
}

}  // namespace ragtag
