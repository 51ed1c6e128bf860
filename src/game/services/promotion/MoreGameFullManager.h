/// The full-screen panel that shows a promoted game's picture.
#pragma once

#include <memory>

#include "engine/core/Callback.h"
#include "engine/core/TimeHold.h"
#include "game/framework/BaseUIMenu.h"
#include "game/services/promotion/MoregameInfor.h"

namespace ragtag {

class UIImage;
struct Sprite;

class MoreGameFullManager : public BaseUIComp {
public:
    void Show(const MoregameInfor& game, std::shared_ptr<const Sprite> picture, Callback<bool> onClosed);
    const MoregameInfor& Infor() const { return infor; }
    /// Opens the game's page, and stays.
    void Download();

    void OnEnable() override;
    void OnClosed() override;

    Ref<UIImage> ImgLandscape;
    Ref<UIImage> ImgPortrait;
    Ref<Entity> landscapeContent;
    Ref<Entity> portraitContent;
    Ref<Entity> closeBtn;

private:
    Routine DelayCloseButton();

    MoregameInfor infor;
    std::shared_ptr<const Sprite> shownPicture;
    Callback<bool> moreGameCallBack;
    /// The main scene loads behind the panel, and may start a level there.
    TimeHold standstill;
};

}  // namespace ragtag
