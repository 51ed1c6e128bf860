/// One level's cell on the level selection: done, next or locked.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace ragtag {

class ItemSelectLevelController : public Component {
public:
    Ref<Button> playBtn;
    Ref<UIImage> frameAvatarImage;
    /// For a level that is locked, done, and next.
    const Sprite* frameGraySprite = nullptr;
    const Sprite* frameBlueSprite = nullptr;
    const Sprite* frameGreenSprite = nullptr;
    Ref<Entity> iconLock, iconDone, iconNext;
    Ref<UIText> levelText;
    /// As the player counts, from 1.
    int level = 1;

    void OnEnable() override;
    void OnStart() override { Init(); }
    void OnDisable() override { playBtn->onClick.Clear(); }

    void Init();
    void CheckMode();
    void LoadPlayMixLevel();
    /// Numbers the cells beside this one consecutively, from the level of the first.
    void SortLevelIndex();

private:
    /// The furthest level that may be played.
    int currLevelMode = 0;
};

}  // namespace ragtag
