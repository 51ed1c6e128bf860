/// The main scene's menu: it holds the home screen and the level's display, and decides which comes up.
#pragma once

#include "game/config/GameTypes.h"
#include "game/framework/BaseUIMenu.h"

namespace ragtag {

class UIText;

class GameplayMenu : public SingletonUI<GameplayMenu> {
public:
    /// Where the player is. It outlives scene loads.
    struct Lasting {
        /// A level is running.
        bool isGamePlay = false;
        /// The next load shows the home screen.
        bool isHome = false;
        /// The menu has come up once since the launch.
        bool isAppOpen = false;
    };
    static Lasting& Statics() { return AppLocal<Lasting>(); }

    /// Both are hidden until `Init` has chosen.
    Ref<Entity> gamePlayContent;
    Ref<Entity> menuContent;
    Ref<Entity> characterPowerObject;
    Ref<Entity> blockClickObj;
    Ref<UIText> levelText;

    void OnCreate() override;
    void OnEnable() override;
    void Init(const UIArgs& args) override;

    /// Leaves the home screen and starts the level, after the offer of a hero to try, if one is due.
    void Play();
    /// The start itself, which the screens that come before a level call as they close.
    void CheckPlayCloseBooster();
    /// Starts the level's course alone, without the event and the flag.
    void StartTutorial();
    void CheckContent();
    void SetLevelText(LevelType type);
    void OpenSettting(bool isPlayingGame);
    void DisableBlockClick() { blockClickObj->SetActive(false); }

private:
    void CheckCharacterUnlock();
    Routine WaitForFirstStart();
};

}  // namespace ragtag
