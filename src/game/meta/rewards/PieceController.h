/// One slice of the prize wheel: what it pays, and how it is drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "game/config/GameTypes.h"

namespace ragtag {

class RectTransform;
class UIImage;
class UIText;

struct ItemSpinInfo {
    ItemResourceType itemType = ItemResourceType::Coin;
    std::int64_t rewardValue = 0;
    /// A weight; those of a wheel need not add up to anything.
    float probability = 0;
};

struct SpinInfo {
    /// Clockwise.
    std::vector<ItemSpinInfo> listItemSpin;
};

/// Its entity lies on the wheel's centre, and the slice points up from there.
class PieceController : public Component {
public:
    ItemSpinInfo itemSpin;
    /// A whole disc, of which the wheel shows this slice's share.
    Ref<UIImage> bgImage;
    /// Holds the icon and the label.
    Ref<RectTransform> body;
    Ref<UIImage> iconImage;
    Ref<UIText> labelText;

    void UpdateDisplay();
};

}  // namespace ragtag
