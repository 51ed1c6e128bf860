/// Outlined text in its entity's rectangle, which shrinks rather than spill out of it.
#pragma once

#include <string>

#include "engine/render/Paint.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace ragtag {

/// It is centred vertically. A rectangle without a width, or without a height, sets no limit that way.
class UIText : public Graphic {
public:
    explicit UIText(std::string text = "", float fontSize = 40) : fontSize(fontSize), text(std::move(text)) {}

    /// The largest size, in layout units.
    float fontSize;
    TextAlign align = TextAlign::Center;
    /// Breaks lines between words before it shrinks.
    bool wraps = false;
    /// Both in ems: the outline's width, and how far it is repeated below to make the letters stand up.
    float outline = 0.11f;
    float drop = 0.06f;

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    /// What the text covers in the entity's space, without its outline.
    Rect TextRect() const;

    void Draw(DrawList& list, Color tint) const override;

private:
    /// Everything but the text that the layout depends on.
    struct Shape {
        Vec2 box;
        float fontSize = 0;
        TextAlign align{};
        bool wraps = false;

        bool operator==(const Shape&) const = default;
    };

    const TextLayout& Layout() const;

    std::string text;
    // Laid out on demand, which a run without a window rarely makes.
    mutable TextLayout layout;
    mutable std::optional<Shape> laidOutAs;
};

}  // namespace ragtag
