/// The layout of the settings popup.
#include "content/screens/common/CommonScreens.h"
#include "content/screens/kit/Kit.h"
#include "game/services/analytics/ScreenAnalytics.h"
#include "game/ui/common/SettingPopup.h"

namespace ragtag {
namespace {

// Half the pitch of the two columns: the grid gets cells 2 * 290 = 580 wide, so rows of 560 leave
// 20 units between neighbours.
constexpr float ColumnX = 290;
constexpr Vec2 WideButton{440, 120};

// One name serves as both the visible label and the name of the switch. The switch is returned so
// that the caller can store it in the popup.
Piece<Toggle> AddSetting(const Box& grid, std::string_view icon, const std::string& name) {
    const auto row = grid.Inset({}, {560, 124});
    row.Icon(icon, {-212, -2}, 76);
    row.Label(name, TextStyle::Body, {-156, -2}, 240).AlignLeft();
    return row.Switch(name, {180, -2});
}

void AddKeyHint(const Box& row, std::string keys, std::string action) {
    // The group takes its name from `action` here, before the last line moves the string away, so
    // these steps can't change places.
    const Panel hint = row.Group(action);
    hint.Surface("bubble", {0, 24}, {210, 72}).Label(std::move(keys), TextStyle::Small, {0, 3}, 180).Plain();
    hint.Label(std::move(action), TextStyle::Small, {0, -42}).Tinted(Palette::Pale);
}

Panel AddHomeContent(const Box& panel) {
    const Panel content = panel.Fill("From home");
    content.Picture("ui/logo/title", {0, -95}, {480, 176});
    const Panel keys = content.Row({0, -250}, 250);
    AddKeyHint(keys, "W A S D", "Steer");
    AddKeyHint(keys, "SPACE", "Shoot");
    AddKeyHint(keys, "1  2  3", "Items");
    AddKeyHint(keys, "ESC", "Back");
    return content;
}

}  // namespace

// The popup component comes first because the pieces below are stored in its fields or send their
// clicks to it. The home half and the level half are both built on each call; nothing here hides
// either.
void BuildSettingPopup(Entity& root) {
    auto& screen = root.Add<SettingPopup>();
    root.Add<ScreenAnalytics>(AnalyticID::ScreenID::Popup_settings);
    const Panel panel = PopupFrame(screen, "SETTINGS", {1260, 780});
    panel.CloseButton().OnClick(screen, &SettingPopup::Close);
    OutsideButton(screen).OnClick(screen, &SettingPopup::Close);

    const Panel settings = panel.Grid({0, 160}, 2, {2 * ColumnX, 142});
    screen.soundToggle = AddSetting(settings, "sound", "Sound");
    screen.musicToggle = AddSetting(settings, "music", "Music");
    screen.vibrateToggle = AddSetting(settings, "vibrate", "Vibration");
    screen.joystickToggle = AddSetting(settings, "joystick", "Fixed stick");
    screen.homeContent = AddHomeContent(panel);

    // Lifted by 98, so the buttons' heights count from there. Their rows are 200 - 54 = 146 apart,
    // which leaves 26 between buttons 120 high.
    const Panel level = panel.Fill("In a level", {.bottom = 98});
    screen.levelContent = level;
    level.IconTextButton("replay", "REPLAY", {-240, 200}, Tone::Blue, WideButton)
        .At(Anchor::Bottom)
        .OnClick(screen, &SettingPopup::ReplayClick);
    level.AdButton("SKIP LEVEL", {240, 200}, WideButton)
        .At(Anchor::Bottom)
        .OnClick(screen, &SettingPopup::SkipLevelClick);
    // Unlike the two buttons above, this one and the next get no click handler here; the popup
    // receives them through its fields.
    screen.homeButton =
        level.IconTextButton("home", "HOME", {-240, 54}, Tone::Blue, WideButton).At(Anchor::Bottom);
    screen.closeBtn =
        level.IconTextButton("play", "CONTINUE", {240, 54}, Tone::Green, WideButton).At(Anchor::Bottom);

    screen.versionText =
        panel.Label(TextStyle::Tiny, {-44, 56}).At(Anchor::BottomRight).AlignRight().Tinted(Palette::Pale);
}

}  // namespace ragtag
