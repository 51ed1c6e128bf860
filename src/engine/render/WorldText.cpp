/*
 * Lays text out when its size or glyphs are first needed and reuses that layout until the text
 * changes, so asking for bounds can trigger it too.
 */
#include "engine/render/WorldText.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Entity.h"

namespace ragtag {

WorldText::WorldText(std::string_view text, const TextFormat& format) : text(text), format(format) {
    sortingLayer = SortingLayer::UI;
}

void WorldText::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    layoutIsStale = true;
}

const TextLayout& WorldText::Layout() const {
    if (std::exchange(layoutIsStale, false)) LayoutText(text, format, layout);
    return layout;
}

Rect WorldText::Bounds() const {
    return GetEntity().World().Bounds(Rect::Around({}, Size()).Expanded(format.size / 2));
}

void WorldText::Draw(DrawList& list) const {
    Affine world = GetEntity().World();
    // Flipping the x axis of this copy undoes the mirroring, while the origin stays put.
    if (world.IsMirrored()) world.xAxis = -world.xAxis;
    list.DrawText(Layout(), world, paint);
}

}  // namespace ragtag
