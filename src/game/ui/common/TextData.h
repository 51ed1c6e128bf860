/// A label that shows a value of the saved game and keeps up with it.
#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace ragtag {

class UIText;

RAGTAG_ENUM(TextType, Coin, Diamond, Level, NextLevel, LevelNonTitle, NextLevelNonTitle, LevelWin, LevelLose,
            MapTitle)

class TextData : public Component {
public:
    explicit TextData(TextType textType) : textType(textType) {}

    TextType textType;
    /// The entity's own label when unset.
    Ref<UIText> txtOut;

    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateText();
};

}  // namespace ragtag
