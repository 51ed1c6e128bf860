/// The display inside a level, and the home screen's notification dots. It computes nothing: the level calls
/// it.
#pragma once

#include <array>

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "game/framework/Singletons.h"
#include "game/level/room/WaveInfo.h"

namespace ragtag {

class Button;
class CountdownContinue;
class Joystick;
class ScrollView;
class UIImage;
class UIText;
class UseItemIngameSlotController;
struct ItemIngameInfo;
struct Sprite;

/// It sits on the menu's root, so it is there while the home screen shows too.
class GamePlayUI : public SingletonComponent<GamePlayUI> {
public:
    /// Places in `buttonNotifications`.
    enum Dot { SpinDot, RandomDot, AchievementDot, MoreAchievementsDot, DotCount };

    /// A line of text with the tick that it gets when it is done.
    struct Goal {
        Ref<UIText> text;
        Ref<Entity> tick;
    };

    // Controls.
    Ref<Joystick> floatingJoystick;
    Ref<Joystick> fixedJoystick;
    /// Holds the three item buttons.
    Ref<Entity> useItemButton;
    std::array<Ref<UseItemIngameSlotController>, 3> listUseItemIngameSlot;
    Ref<Button> missionIngameButton;
    Ref<CountdownContinue> countdownPanel;

    // Progress.
    Ref<Entity> zombieProgressObject;
    Ref<UIImage> zombieProgressValue;
    Goal KillAllZombieText;
    Goal MissionText;
    std::vector<Ref<UIImage>> bossProgressImages;
    const Sprite* zombieDefaultSprite = nullptr;
    Ref<Entity> bossNotification;
    Ref<UIImage> bossImage;
    Ref<UIText> bossNameText;
    Ref<UIImage> bossFillImage;
    Ref<UIText> killTextEffect;
    Ref<UIText> timeText;
    Ref<Entity> iconBoom;
    Ref<UIText> txt_ValueBoom;
    Ref<UIImage> characterPowerValue;

    // Hints.
    Ref<Entity> shootTutorial;
    Ref<Entity> tutorialInforObject;
    Ref<Entity> handMissionTutorial;

    // On the home screen, which may leave any of them out.
    std::array<Ref<Entity>, DotCount> buttonNotifications;
    Ref<Entity> giftNotification;
    Ref<Entity> tutUpgradeObject;
    Ref<Entity> firstUpgradeItem;
    Ref<ScrollView> scrollRect;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    // Controls.
    void ShootButton(bool pressed);
    /// Fills the item buttons from the equip slots, and those of empty slots with their usual items.
    void SetItemUseIngame();
    void SetItemUseSlot3(ItemIngameType type);
    /// Null for a kind that no button can hold.
    static const ItemIngameInfo* GetItemIngameInfo(ItemIngameType type);
    void ActiveMissionIngame(Callback<> action);
    void DisableMissionIngame();
    void OpenSettting(bool isPlayingGame);
    /// Keeps the level paused for three beats.
    void StartCountdown();

    // Progress.
    void SetLevelInfor(LevelType type);
    void CompletedMissionIngame() { Complete(MissionText); }
    void CheckZombieProgress(int current, int total);
    void ActiveKillTextEffect(std::string_view text);
    void SetUpBossProgress(const std::vector<BossInfor>& bosses);
    void CheckBossProgress(float current, float total);
    /// The callback runs once the warning has sounded.
    void ActiveBossNotifi(bool active, const BossInfor* boss = nullptr, Callback<> callBack = {});
    void UpdateInfoBoom();
    void CheckPowTime(int count, int total);
    // The display has no place for these three.
    void SetScore(int /*score*/) {}
    void ActiveZombieProgress(bool /*active*/) {}
    void ActiveItemButton(bool /*active*/) {}

    // The clock of a bonus level.
    void ActiveUILevelBonus();
    void SetTimeText(std::string_view text);
    void SetColorTimeText(Color color);
    void EffectTimeTextTimeup();

    // Hints.
    void ShowZombieProgressAfterTut() { tutorialInforObject->SetActive(false); }
    /// Shown, the hand taps the mission button over and over.
    void ActiveHandTutorialMission(bool active);
    /// These lift their control above a tutorial's dimming, or put it back.
    void SetTutUpgradeItem(bool add);
    void SetTutMissionButton(bool add);

private:
    static void Complete(const Goal& goal);
    Routine SoundBossWarning(Callback<> callBack);
    Routine HideKillText();
    void UpdateDots();
    void UpdateAchievementDots();

    Callback<> missionAction;
    bool textKillShowing = false;
};

}  // namespace ragtag
