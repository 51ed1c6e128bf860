/// The home screen between levels: the way to every other screen, and the offers that open by themselves.
#pragma once

#include "game/framework/Singletons.h"

namespace ragtag {

class Button;
class SkeletonGraphic;
class UIImage;
class UIText;
struct Sprite;

class HomePopup : public SingletonComponent<HomePopup> {
public:
    /// What a level leaves for the home screen to offer. It outlives the scene load.
    struct Lasting {
        bool newCharacterAvailable = false;
        int newCharacterRescueID = 0;
        bool newSkin = false;
        int idCharacterSkin = 0;
        int idNewSkin = 0;
    };
    static Lasting& Statics() { return AppLocal<Lasting>(); }

    // The level selector.
    Ref<Entity> worldObject;
    Ref<Button> nextWorldBtn, preWorldBtn;
    Ref<UIImage> nextWorldDisplayImage, preWorldDisplayImage;
    const Sprite* arrowAvailable = nullptr;
    const Sprite* arrowNotAvailable = nullptr;
    Ref<UIText> worldText;

    Ref<UIText> levelBtnPlayText;
    Ref<SkeletonGraphic> fxButtonPlaySkeleton;
    /// Buys the next hero of the roster.
    Ref<Button> unlockCharacterButton;
    Ref<UIText> diamondPriceUnlockCharacterText;
    Ref<UIImage> unlockCharacterImage;
    Ref<Button> characterButton;
    /// The skin tutorial's mask and hand.
    Ref<Entity> tutSelectSkinObject;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Reloads the scene, whose menu then decides between home and play.
    void Play();
    void SelectWorld(bool isNext);
    /// Opens the hero screen on that roster index.
    void CharacterBtnClick(int id);
    void ButtonUnlockCharacterClick();
    void OnSpinClick();
    void SelectLevelClick();
    void AchievementButtonClick();
    void PersonalButtonClick();
    void ShopItemIngameButtonClick();
    void ShopIAPClick();
    void DecorClick();
    void BossListBtnClick();

    void ShowDaily();
    void ShowFXButtonPlay();
    void CheckButtonSelectWorld();
    void CheckButtonUnlockCharacter();

private:
    void CheckSelectSkinTutorial();
    void CheckShowNewCharacterPopup();
    void CheckShowNewSkinPopup();
    void CheckShowLotteryPopup();
    void CheckShowDaily();
    Routine RepeatFXButtonPlay();

    /// The first step starts a reload, during which a second press must do nothing.
    bool canChangeWorld = true;
    bool isShowSelectSkinHome = false;
    bool isShowNewCharacterPopup = false;
    bool isShowNewSkinPopup = false;
};

}  // namespace ragtag
