/// One skin's cell on the hero screen.
#pragma once

#include "engine/scene/Entity.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace ragtag {

struct CharConfig;

class ItemSkinCharacterUi : public Component {
public:
    Ref<UIImage> icon;
    Ref<UIText> nameText;
    /// The mark of the skin that is worn, the padlock, and the frame of the skin on show.
    Ref<Entity> selected;
    Ref<Entity> locked;
    Ref<Entity> select;
    /// The badge of a skin that is had for watching an ad.
    Ref<Entity> freeImageObj;
    /// -1 for a placeholder.
    int indexskin = -1;

    /// A skin that the hero does not have, or any skin without a `charConfig`, is a locked silhouette.
    void SetData(int idChar, const CharConfig* charConfig);
    void SetSelected(bool value) { selected->SetActive(value); }
    void SetSelect(bool value) { select->SetActive(value); }
};

}  // namespace ragtag
