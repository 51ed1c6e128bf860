/// A sprite, or plain colour, in its entity's rectangle.
#pragma once

#include <string_view>

#include "engine/render/Paint.h"
#include "engine/ui/Graphic.h"

namespace ragtag {

struct Sprite;

/// A nine-slice keeps its borders; any other sprite stretches unless `keepAspect` is set.
class UIImage : public Graphic {
public:
    enum class Fill {
        /// Narrows towards the left edge. A nine-slice keeps both its ends; another sprite is cut off.
        Horizontal,
        /// Clockwise from the top.
        Radial,
    };

    UIImage() = default;
    explicit UIImage(std::string_view spriteName) { SetSprite(spriteName); }

    /// Without one the rectangle is filled with `color`.
    const Sprite* sprite = nullptr;
    /// Shown in place of `sprite` while it is set.
    const Sprite* overrideSprite = nullptr;
    /// As large as fits, in the middle of the rectangle.
    bool keepAspect = false;
    Blend blend = Blend::Normal;
    Fill fill = Fill::Horizontal;
    /// How much is shown, from 0 to 1.
    float fillAmount = 1;

    void SetSprite(std::string_view spriteName);
    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    void Draw(DrawList& list, Color tint) const override;

private:
    void DrawHorizontal(DrawList& list, const Sprite* shown, Rect area, Color tint) const;
    void DrawRadial(DrawList& list, const Sprite* shown, const Rect& area, Color tint) const;
};

}  // namespace ragtag
