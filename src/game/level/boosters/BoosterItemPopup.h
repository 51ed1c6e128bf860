/// Offers an item for the third button, for an ad, just before a level. Closing it starts the level.
#pragma once

#include "game/framework/BaseUIMenu.h"

namespace ragtag {

struct ItemResourceData;

class BoosterItemPopup : public SingletonUI<BoosterItemPopup> {
public:
    Ref<Entity> closeButton;
    /// Where the offers find their pictures and names.
    const ItemResourceData* itemResourceData = nullptr;

    /// Hides the close button, too.
    void Close();

    void OnEnable() override;
    void OnClosed() override;

private:
    Routine ShowCloseButton();
};

}  // namespace ragtag
