/// Tells the player on the home screen that progress is not being saved, or that the saved game could not be
/// read and a new one began.
#pragma once

#include "engine/scene/Entity.h"

namespace ragtag {

class UIText;

class SaveNotice : public Component {
public:
    Ref<Entity> panel;
    Ref<UIText> text;

    void OnEnable() override;

private:
    /// A disk may fill, or a folder be fixed, while the screen stays open.
    Routine Watch();
};

}  // namespace ragtag
