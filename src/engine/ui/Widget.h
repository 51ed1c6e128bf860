/// The base of whatever is seen or touched on a screen, and the list of them in the order they are stacked.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace ragtag {

class Widget : public Component {
public:
    /// The rectangle of its entity, which must have one.
    RectTransform& GetRect() const {
        if (!rect) rect = RectOf(*this);
        return *rect;
    }

private:
    mutable Ref<RectTransform> rect;
};

/// A widget with what it inherits from the canvases, groups and masks above it.
struct StackedWidget {
    Widget* widget = nullptr;
    int sortingOrder = 0;
    float alpha = 1;
    /// In screen layout units.
    std::optional<Rect> clip;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// Replaces `stack` with the enabled widgets of all canvases, back to front.
void StackWidgets(std::vector<StackedWidget>& stack);

}  // namespace ragtag
