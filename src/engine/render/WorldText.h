/// Outlined text in the world, centred on its entity: damage numbers, prices and speech.
#pragma once

#include <string>

#include "engine/render/Paint.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace ragtag {

/// It reads from left to right even below an entity that is mirrored.
class WorldText : public Renderer {
public:
    /// The format is in world units.
    explicit WorldText(std::string_view text = "", const TextFormat& format = {.size = 0.6f});

    TextPaint paint;

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    /// Of the block, in the entity's units.
    Vec2 Size() const { return Layout().size; }

    Rect Bounds() const override;
    void Draw(DrawList& list) const override;

private:
    const TextLayout& Layout() const;

    std::string text;
    TextFormat format;
    // Laid out on demand, which a run without a window rarely makes.
    mutable TextLayout layout;
    mutable bool layoutIsStale = true;
};

}  // namespace ragtag
