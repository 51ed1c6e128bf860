#include "engine/ui/GridLayout.h"

#include "engine/scene/Entity.h"
#include "engine/ui/RectTransform.h"

namespace ragtag {

void GridLayout::Arrange() {
    const auto& children = GetEntity().Children();
    const int count = static_cast<int>(std::ranges::count_if(children, &Entity::IsActiveSelf));
    const int perRow = columns == OneRow ? std::max(count, 1) : columns;
    const int rows = (count + perRow - 1) / perRow;

    RectTransform& rect = RectOf(*this);
    const Vec2 size = pitch * Vec2{static_cast<float>(perRow), static_cast<float>(rows)};
    if (rect.Size() != size) rect.SetSize(size);

    const Vec2 topCentre{rect.LocalRect().Centre().x, rect.LocalRect().max.y};
    int index = 0;
    for (Entity* child : children) {
        if (!child->IsActiveSelf()) continue;
        const int row = index / perRow;
        const int inRow = std::min(perRow, count - row * perRow);
        const Vec2 cell{static_cast<float>(index % perRow) - static_cast<float>(inRow - 1) / 2,
                        -0.5f - static_cast<float>(row)};
        child->SetLocalPosition(topCentre + cell * pitch);
        ++index;
    }
}

}  // namespace ragtag
