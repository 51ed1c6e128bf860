/// Collects a frame as textured quads, back to front. It needs no window; `Graphics` puts it on one.
#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/Paint.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"

namespace ragtag {

/// A corner of a free-form quad. `uv` runs from 0,0 at the bottom left of the sprite's bounds to 1,1.
struct QuadCorner {
    Vec2 position{};
    Vec2 uv{};
    Color color{};
};

/// Every `transform` leads from the local units of what is drawn to the units of the view; y is up in both.
/// All art and text share one texture, so only a change of clip or of `Blend::Opaque` costs a draw call.
class DrawList {
public:
    /// Empties the list for a target of that many pixels.
    void Begin(int pixelWidth, int pixelHeight);
    Vec2 PixelSize() const { return pixelSize; }
    /// Shows wherever nothing is drawn.
    Color background = OutlineColor;

    /// From here on `area` fills the target: the camera's rectangle, or a screen's in layout units.
    void SetView(const Rect& area);
    const Rect& View() const { return view; }

    /// Until the matching PopClip, draws only inside `area` (in view units) and the clips around it.
    void PushClip(const Rect& area);
    void PopClip();

    /// At its own size in art units, with its pivot at the local origin.
    void DrawSprite(const Sprite& sprite, const Affine& transform, Color tint = {},
                    Blend blend = Blend::Normal);
    /// Stretched over `area`. The borders of a nine-slice are `borderScale` local units to the art unit, and
    /// shrink where the area is too small for them.
    void DrawStretched(const Sprite& sprite, const Affine& transform, const Rect& area, Color tint = {},
                       Blend blend = Blend::Normal, float borderScale = 1);
    /// Repeated at its own size from the top left of `area`, and cut off at the other edges.
    void DrawTiled(const Sprite& sprite, const Affine& transform, const Rect& area, Color tint = {},
                   Blend blend = Blend::Normal);
    /// Corners go round the quad; repeat the last for a triangle. Without a sprite it is plain colour.
    void DrawQuad(const Sprite* sprite, const Affine& transform, const std::array<QuadCorner, 4>& corners,
                  Blend blend = Blend::Normal);
    void FillRect(const Affine& transform, const Rect& area, Color color, Blend blend = Blend::Normal);
    /// With the block's centre at the local origin.
    void DrawText(const TextLayout& text, const Affine& transform, const TextPaint& paint = {});

    /// What was collected, in pixels and texels with y down.
    struct Vertex {
        Vec2 position{};
        Vec2 texel{};
        std::array<std::uint8_t, 4> color{};  ///< Premultiplied RGBA; an alpha of 0 makes it additive.
    };
    struct Quad {
        const Image* image = nullptr;
        std::array<Vertex, 4> vertices{};
    };
    /// A run of quads that takes one draw call.
    struct Batch {
        Rect clip{};
        bool isOpaque = false;
        size_t quadCount = 0;
    };
    const std::vector<Quad>& Quads() const { return quads; }
    const std::vector<Batch>& Batches() const { return batches; }
    int DrawCalls() const { return static_cast<int>(batches.size()); }

private:
    /// The rendering of the sprite that suits that many pixels to the art unit; null if it has none.
    const Image* ChooseImage(const Sprite& sprite, float pixelsPerUnit) const;
    /// Fills `area` with the image's `texels`, whose y runs up like the area's.
    void AddRect(const Image& image, const Affine& toTarget, const Rect& area, const Rect& texels, Color tint,
                 Blend blend);
    void Add(const Quad& quad, Blend blend);
    const GlyphImage& GlyphAt(unsigned glyph, float emPixels, float outlinePixels);
    static std::array<std::uint8_t, 4> VertexColor(Color color, Blend blend);

    Vec2 pixelSize;
    Rect view;
    Affine toPixels;
    std::vector<Rect> clips;
    std::vector<Quad> quads;
    std::vector<Batch> batches;
    std::unordered_map<std::uint64_t, GlyphImage> glyphs;
};

}  // namespace ragtag
