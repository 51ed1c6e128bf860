/// The darkness of a level whose lights are out.
#include "content/scenes/Scenes.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Animator.h"
#include "game/level/parts/DarkModeControl.h"

namespace ragtag {
namespace {

struct Ring {
    float radius;
    float opacity;
};
/// From the edge of the full light to beyond any view.
constexpr std::array<Ring, 5> Rings{{{3.8f, 0}, {5.2f, 0.22f}, {6.8f, 0.78f}, {8, 0.96f}, {90, 0.96f}}};
constexpr int Segments = 32;
constexpr Color Night = Color::Hex(0x07060f);

/// Rings of shaded quads around the light, so that the lit middle costs nothing to draw.
class DarknessRenderer final : public Renderer {
public:
    float strength = 0;

    Rect Bounds() const override { return Rect{Position(), Position()}.Expanded(Rings.back().radius); }

    void Draw(DrawList& list) const override {
        if (strength <= 0) return;
        const auto corner = [this](size_t ring, int segment) {
            return QuadCorner{.position = Vec2::FromAngle(360.0f * static_cast<float>(segment) / Segments) *
                                          Rings[ring].radius,
                              .color = Night.WithAlpha(Rings[ring].opacity * strength)};
        };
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
    return Clamp01(progress + 0.35f * std::sin(progress * 5 * Pi) * (1 - progress));
}

}  // namespace

void BuildDarkness(Entity& root) {
    auto& control = root.Add<DarkModeControl>();
    control.content = root.AddChild("Content", {0, 1});
    control.content->SetActive(false);
    auto& darkness = control.content->Add<DarknessRenderer>();
    darkness.SetSorting(SortingLayer::Dark);

    control.animator = root.Add<Animator>();
    control.animator->AddState({.name = DarkModeControl::Dark, .seconds = 0.9f, .pose = [&darkness](float t) {
                                    darkness.strength = Stutter(t);
                                }});
    control.animator->AddState({.name = DarkModeControl::CloseDarkState,
                                .seconds = 0.9f,
                                .pose = [&darkness](float t) { darkness.strength = 1 - Stutter(t); }});
}

}  // namespace ragtag
