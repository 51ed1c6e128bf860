/*
 * Ties the toggles to the saved settings and pauses the game while it is open. `OnCreate` wires
 * the controls, `OnEnable` shows the saved values, and `Init` lays the popup out for home or for a
 * level and posts the pause. Closing resumes through `OnClosed`; home, replay and skip load a
 * scene instead, and so set the time scale back to 1 themselves.
 */
#include "game/ui/common/SettingPopup.h"

#include "engine/Application.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/SceneLoadManager.h"
#include "game/level/hud/GamePlayUI.h"
#include "game/level/hud/GameplayMenu.h"
#include "game/savegame/GameData.h"
#include "game/services/API.h"
#include "game/services/analytics/TrackingManager.h"

namespace ragtag {
namespace {

/// For a button that has the bottom row to itself.
constexpr Vec2 AlonePosition{0, 54};

GameData& Data() { return *Ref(GameData::I()); }

// Sends setting and state as one value: "sfx" switched on becomes "sfx_on".
void TrackSwitch(std::string_view setting, bool on) {
    const std::string value = fmt::format("{}_{}", setting, on ? "on" : "off");
    TrackingManager::Instance().TrackEvent("screen_follow", {{AnalyticID::ScreenID::Popup_settings, value}});
}

}  // namespace

void SettingPopup::OnCreate() {
    // Must be taken before `Init` first moves the button, or the place beside the home button is
    // lost.
    closeBtnPosition = closeBtn->GetRect().AnchoredPosition();
    closeBtn->onClick.Add(*this, &SettingPopup::Close);
    homeButton->onClick.Add(*this, &SettingPopup::HomeClick);
    soundToggle->onValueChanged.Add(*this, &SettingPopup::OnSoundChanged);
    musicToggle->onValueChanged.Add(*this, &SettingPopup::OnMusicChanged);
    vibrateToggle->onValueChanged.Add(*this, &SettingPopup::OnVibrateChanged);
    joystickToggle->onValueChanged.Add(*this, &SettingPopup::OnJoystickChanged);
}

void SettingPopup::OnEnable() {
    API::Instance().ShowBanner(BannerPosition::Bottom, AnalyticID::BannerPlaceID::None);
    soundToggle->SetOn(Data().SoundFX());
    musicToggle->SetOn(Data().Music());
    vibrateToggle->SetOn(Data().Vibrate());
    joystickToggle->SetOn(Data().FixedJoystick());
    versionText->SetText(fmt::format("V {}", Application::Version()));
}

void SettingPopup::Init(const UIArgs& args) {
    isPlayingGame = args.At<bool>(0);
    // Levels count from 0, so the first level offers no way home and the close button gets the row
    // to itself.
    const bool canGoHome = isPlayingGame && Data().CurrentLevel() != 0;
    homeContent->SetActive(!isPlayingGame);
    levelContent->SetActive(isPlayingGame);
    homeButton->SetActive(canGoHome);
    closeBtn->SetActive(isPlayingGame);
    closeBtn->GetRect().SetAnchoredPosition(canGoHome ? closeBtnPosition : AlonePosition);
    PostEvent(EventID::PauseGame, this);
}

void SettingPopup::OnDisable() {
    // Opened from home, the banner stays up. The existence test covers being disabled after the
    // services are gone, as at shutdown.
    if (isPlayingGame && API::Exists()) API::Instance().HideBanner();
}

void SettingPopup::OnClosed() {
    // In a level the countdown takes over from here, so neither the time scale nor `ContinueGame`
    // is touched in this branch.
    if (isPlayingGame) {
        GamePlayUI::Instance().StartCountdown();
    } else {
        Time::SetScale(1);
        PostEvent(EventID::ContinueGame, this);
    }
    Pop();
}

void SettingPopup::ShowHomeButtonInFirstLevel() {
    if (Data().CurrentLevel() != 0) return;
    homeButton->SetActive(true);
    homeButton->GetRect().SetAnchoredPosition(AlonePosition);
}

void SettingPopup::HomeClick() {
    Time::SetScale(1);
    // The answer is ignored: the player goes home whether or not the ad was shown.
    API::Instance().ShowFull({*this, [this](bool) { GoHome(); }}, AnalyticID::InterPlaceID::BackHome);
}

void SettingPopup::GoHome() {
    GameplayMenu::Statics().isHome = true;
    SceneLoadManager::Instance().LoadSceneHome();
    // Reported counting from 1, so level 0 is sent as 1.
    const int level = Data().CurrentLevel() + 1;
    TrackingManager::Instance().TrackEvent("world_end",
                                           {{"end_world_id", level}, {"end_world_result_quit", level}});
}

void SettingPopup::ReplayClick() {
    Time::SetScale(1);
    SceneLoadManager::Instance().LoadSceneGamePlay();
}

void SettingPopup::SkipLevelClick() {
    // Kept so that a declined video can put the pause back exactly as it was.
    const float pausedScale = Time::Scale();
    Time::SetScale(1);
    // Takes the scale by value, since the answer may come after this method has returned.
    const auto answer = [pausedScale](bool watched) {
        // The settings are still open, so the level must not run on behind them.
        if (!watched) return Time::SetScale(pausedScale);
        Data().SetLevelUnlocked(Data().LevelUnlocked() + 1);
        // Saved before the scene loads, so that the gameplay scene starts on the next level.
        Data().SetCurrentLevel(Data().CurrentLevel() + 1);
        SceneLoadManager::Instance().LoadSceneGamePlay();
    };
    API::Instance().ShowReward({*this, answer}, AnalyticID::RewardPlaceID::SkipLevel);
}

void SettingPopup::OnSoundChanged(bool on) {
    Data().SetSoundFX(on);
    AudioManager::Instance().SetSoundFX(on);
    TrackSwitch("sfx", on);
}

void SettingPopup::OnMusicChanged(bool on) {
    Data().SetMusic(on);
    AudioManager::Instance().SetMusic(on);
    TrackSwitch("music", on);
}

void SettingPopup::OnVibrateChanged(bool on) {
    Data().SetVibrate(on);
    TrackSwitch("vibrate", on);
}

void SettingPopup::OnJoystickChanged(bool on) {
    Data().SetFixedJoystick(on);
    // Lets listeners take up the new joystick mode while the popup is still open.
    PostEvent(EventID::UpdateSetting, this);
    TrackSwitch("fixed", on);
}

}  // namespace ragtag
