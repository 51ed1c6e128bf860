/// The settings, and inside a level also its pause menu. Its one argument is a bool: a level is being played.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "game/framework/BaseUIMenu.h"

namespace ragtag {

class SettingPopup : public BaseUIMenu {
public:
    Ref<Button> homeButton;
    Ref<Button> closeBtn;
    Ref<Toggle> soundToggle;
    Ref<Toggle> musicToggle;
    Ref<Toggle> vibrateToggle;
    Ref<Toggle> joystickToggle;
    /// What only shows when it was opened from home, and what only shows in a level.
    Ref<Entity> homeContent;
    Ref<Entity> levelContent;
    Ref<UIText> versionText;

    void Init(const UIArgs& args) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClosed() override;

    void ReplayClick();
    void SkipLevelClick();
    /// Greys the home button out.
    void DisableHomeButton() { homeButton->interactable = false; }
    /// Shows the home button in the first level too.
    void ShowHomeButtonInFirstLevel();

private:
    void HomeClick();
    void GoHome();
    void OnSoundChanged(bool on);
    void OnMusicChanged(bool on);
    void OnVibrateChanged(bool on);
    void OnJoystickChanged(bool on);

    bool isPlayingGame = false;
    /// Where the layout put the close button, beside the home button.
    Vec2 closeBtnPosition;
};

}  // namespace ragtag
