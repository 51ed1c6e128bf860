/// The darkness of a level whose lights are out.
#include "content/scenes/Scenes.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Animator.h"
#include "game/level/parts/DarkModeControl.h"

namespace ragtag {
namespace {

constexpr auto& Rings = DarkModeControl::Rings;
// Each segment spans 11.25 degrees.
constexpr int Segments = 32;
constexpr Color Night = Color::Hex(0x07060f);

/// Rings of shaded quads around the light, so that the lit middle costs nothing to draw.
class DarknessRenderer final : public Renderer {
public:
    // Must be set before the first draw, which reads the strength through it.
    Ref<DarkModeControl> control;

    // Relies on the last ring being the widest, since nothing is drawn beyond it.
    Rect Bounds() const override { return Rect{Position(), Position()}.Expanded(Rings.back().radius); }

    void Draw(DrawList& list) const override {
        const float strength = control->strength;
        if (strength <= 0) return;
        // Colour is set per corner, so opacity blends from ring to ring. An opacity of 0.8 at half
        // strength gives 0.4.
        const auto corner = [this, strength](size_t ring, int segment) {
            return QuadCorner{.position = Vec2::FromAngle(360.0f * static_cast<float>(segment) / Segments) *
                                          Rings[ring].radius,
                              .color = Night.WithAlpha(Rings[ring].opacity * strength)};
        };
        // Each band joins a ring to the one inside it, so counting starts at 1 and nothing is
        // drawn within the first ring. The last segment ends at 360 degrees, which closes the
        // circle.
        for (size_t ring = 1; ring < Rings.size(); ++ring) {
            for (int i = 0; i < Segments; ++i) {
                list.DrawQuad(
                    nullptr, GetEntity().World(),
                    {corner(ring - 1, i), corner(ring, i), corner(ring, i + 1), corner(ring - 1, i + 1)});
            }
        }
    }
};

/// Tubes stutter twice before they give up, and before they catch.
float Stutter(float progress) {
    // The swing fades out towards the end, so 0 stays 0 and 1 stays 1. In between, 0.1 gives about
    // 0.42, 0.3 falls back to about 0.06, and 0.5 gives about 0.68.
    return Clamp01(progress + 0.35f * std::sin(progress * 5 * Pi) * (1 - progress));
}

}  // namespace

void BuildDarkness(Entity& root) {
    auto& control = root.Add<DarkModeControl>();
    control.content = root.AddChild("Content", {0, 1});
    control.content->SetActive(false);
    auto& darkness = control.content->Add<DarknessRenderer>();
    darkness.control = control;
    darkness.SetSorting(SortingLayer::Dark);

    // Sits on the root rather than on the content, which starts out inactive.
    control.animator = root.Add<Animator>();
    control.animator->AddState({.name = DarkModeControl::Dark, .seconds = 0.9f, .pose = [&control](float t) {
                                    control.strength = Stutter(t);
                                }});
    // Mirrors the other state: strength starts at 1, where that one ends, and stutters down to 0.
    control.animator->AddState({.name = DarkModeControl::CloseDarkState,
                                .seconds = 0.9f,
                                .pose = [&control](float t) { control.strength = 1 - Stutter(t); }});
}

}  // namespace ragtag
