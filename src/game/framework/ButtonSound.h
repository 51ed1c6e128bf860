/// Gives the button on its entity the click sound, and shows the saved sound settings on a toggle.
#pragma once

#include "engine/scene/Component.h"

namespace ragtag {

class Toggle;

/// Add it after the button or toggle.
class ButtonSound : public Component {
public:
    /// A toggle shows the music setting instead of the effects setting.
    bool isMusic = false;
    /// A toggle shows whether both are on.
    bool isAll = false;
    /// A toggle is about something else than sound, and is left alone.
    bool isVibrate = false;

    void OnCreate() override;
    void OnEnable() override;

private:
    Ref<Toggle> toggle;
};

}  // namespace ragtag
