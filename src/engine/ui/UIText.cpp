/*
 * Lays text out on demand and draws it from the cached result. TextRect and Draw both go through
 * Layout, which works again only when the text or a value in Shape has changed.
 */
#include "engine/ui/UIText.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Entity.h"

namespace ragtag {
namespace {

constexpr float SmallestShare = 0.4f;
constexpr float Unlimited = 1e6f;

}  // namespace

void UIText::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    laidOutAs.reset();
}

const TextLayout& UIText::Layout() const {
    const Shape shape{GetRect().Size(), fontSize, align, wraps};
    // The exchange stores the new shape while handing back the old one. After SetText the old one
    // is empty, which equals no shape, so the layout is redone.
    if (std::exchange(laidOutAs, shape) != shape) {
        const Vec2 box{shape.box.x > 0 ? shape.box.x : Unlimited, shape.box.y > 0 ? shape.box.y : Unlimited};
        const TextFormat format{.size = fontSize, .wrapWidth = wraps ? box.x : 0, .align = align};
        layout = LayoutTextToFit(text, format, box, fontSize * SmallestShare);
    }
    return layout;
}

Rect UIText::TextRect() const {
    const Rect area = GetRect().LocalRect();
    const Vec2 size = Layout().size;
    // Text 120 wide in a box of 200 has a slack of 40, so Left moves its centre by -40 and the
    // left edges meet.
    const float slack = (area.Size().x - size.x) / 2;
    const float shift = align == TextAlign::Left ? -slack : align == TextAlign::Right ? slack : 0;
    return Rect::Around(area.Centre() + Vec2{shift, 0}, size);
}

void UIText::Draw(DrawList& list, Color tint) const {
    list.DrawText(Layout(), GetEntity().World() * Affine::From(TextRect().Centre()),
                  {.color = tint, .outline = outline, .drop = drop});
}

}  // namespace ragtag
