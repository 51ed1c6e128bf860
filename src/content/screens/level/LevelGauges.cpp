/// The layout of what a level tells the player: its number and goal, the kills, the boss and the clock.
#include "content/screens/kit/Kit.h"
#include "content/screens/level/LevelScreens.h"
#include "engine/render/Sprite.h"
#include "game/level/hud/GamePlayUI.h"
#include "game/level/hud/GameplayMenu.h"
#include "game/level/hud/PassingBanner.h"
#include "game/level/parts/Waypoint.h"

namespace ragtag {
namespace {

constexpr float Margin = 40;
/// The middle of the top row, from the window's top edge.
constexpr float TopRowY = -62;
// Strips of this width are centred and run past both sides of the window, so they need no
// stretching.
constexpr float WiderThanAnyWindow = 5000;
constexpr float BossWarningSeconds = 3.2f;
constexpr float KillStreakSeconds = 5;

void MakePassing(const Box& banner, float seconds) {
    banner.GetEntity().Add<CanvasGroup>();
    banner.GetEntity().Add<PassingBanner>(seconds);
}

// Everything but the bomb counter hangs on the corner group, so its offsets add to the group's:
// the power gauge lies at -62 - 150 = -212 from the top edge. The bombs have an anchor of their
// own on the right.
void AddGoals(const Box& content, GameplayMenu& menu, GamePlayUI& hud) {
    const Panel corner = content.Group("Goals", {Margin, TopRowY}).At(Anchor::TopLeft);
    const auto levelText = corner.Label(TextStyle::Title, {}, 440).AlignLeft();
    FadeOverAction(levelText);
    menu.levelText = levelText;

    const auto goal =
        corner.Label(TextStyle::Body, {58, -76}, 400).AlignLeft().Tinted(Palette::Gold).Hidden();
    goal.Add<WaypointObstacle>();
    // The box is a child of the goal's text and shows and hides with it. The tick inside has its
    // own hidden state, so showing the goal does not tick it.
    const auto box = goal.Picture("ui/hud/checkbox", {-34, 0}).At(Anchor::Left);
    hud.MissionText = {goal, box.Icon("tick", {5, 6}, 54).Tinted(Palette::Green).Hidden()};

    const Panel power = corner.Group("Power", {0, -150});
    menu.characterPowerObject = power;
    hud.characterPowerValue = power.Bar(Tone::Purple, {170, 0}, {260, 36}).Gauge();
    power.Icon("power", {30, 0}, 64);

    // The count is a label on the bomb's disc, so activating `iconBoom` brings up the disc, the
    // picture and the number together.
    const auto bombs =
        content.Picture("ui/kit/round_gold", {-270, TopRowY}, {88, 88}).At(Anchor::TopRight).Hidden();
    bombs.Icon("bomb", {2, 5}, 60);
    hud.iconBoom = bombs;
    FadeOverAction(bombs);
    hud.txt_ValueBoom = bombs.Label(TextStyle::Body, {52, 0}).AlignLeft();
}

// The bar starts empty, with its count in the middle. The tick at the left end and the face at the
// right end start hidden, each to be shown on its own.
void AddKillBar(const Box& content, GamePlayUI& hud) {
    const auto bar = content.Bar(Tone::Orange, {0, TopRowY}, {640, 56}).At(Anchor::Top);
    hud.zombieProgressObject = bar;
    FadeOverAction(bar);
    hud.zombieProgressValue = bar.Gauge();
    hud.zombieProgressValue->fillAmount = 0;
    const auto count = bar.Label(TextStyle::Body, {0, 1});
    hud.KillAllZombieText = {count,
                             bar.Icon("tick", {8, 2}, 72).At(Anchor::Left).Tinted(Palette::Green).Hidden()};

    // Whoever waits at the end of the bar.
    hud.zombieDefaultSprite = &GetSprite("ui/hud/zombie");
    hud.bossProgressImages = {bar.Icon("ui/hud/zombie", {0, 4}, 92).At(Anchor::Right).Hidden()};
}

// The warning is a child of the boss group, so it cannot appear before that group is active. The
// dark edge is made first and lies behind the red band: 196 against 168 leaves a rim of 14 above
// and below.
void AddBossWarning(const Box& parent) {
    const Panel warning = parent.Group("Warning", {0, 210});
    MakePassing(warning, BossWarningSeconds);
    warning.Group("Edge", {}, {WiderThanAnyWindow, 196}).Add<UIImage>().color = Palette::Ink.WithAlpha(0.6f);
    warning.Group("Band", {}, {WiderThanAnyWindow, 168}).Add<UIImage>().color = Color::Hex(0xe0304f, 0.8f);
    warning.Label("BOSS INCOMING", TextStyle::Huge, {0, 2}, 960).Pulsing(0.04f, 0.6f);
    for (const float x : {-600.0f, 600.0f}) warning.Icon("ui/hud/warning", {x, 4}, 128).Pulsing(0.14f, 0.6f);
}

// One hidden parent holds the bar, the medal and the warning, so `bossNotification` switches all
// of them at once. The bar shares the kill bar's row and covers its place: it spans -360 to 420
// around the middle, the kill bar -320 to 320.
void AddBossBar(const Box& content, GamePlayUI& hud) {
    const Panel boss = content.Fill("Boss").Hidden();
    hud.bossNotification = boss;
    const auto bar = boss.Bar(Tone::Red, {30, TopRowY}, {780, 60}).At(Anchor::Top);
    FadeOverAction(bar);
    hud.bossFillImage = bar.Gauge();
    hud.bossNameText = bar.Label(TextStyle::Body, {0, 1});
    const auto medal = bar.Picture("ui/kit/round_purple", {-20, -8}, {124, 124}).At(Anchor::Left);
    hud.bossImage = medal.Icon("ui/hud/zombie", {0, 6}, 108);
    AddBossWarning(boss);
}

}  // namespace

// The first group draws nothing and only marks the top row as a `WaypointObstacle`, from 12 to 112
// below the window's edge. The boss group is added last so that it lies over the kill bar.
void AddLevelGauges(const Box& content, GameplayMenu& menu, GamePlayUI& hud) {
    content.Group("Top row", {0, TopRowY}, {WiderThanAnyWindow, 100}).At(Anchor::Top).Add<WaypointObstacle>();
    AddGoals(content, menu, hud);
    AddKillBar(content, hud);

    const auto clock = content.Label(TextStyle::Title, {36, -146}).At(Anchor::Top).Hidden();
    clock.Icon("clock", {-148, 4}, 72);
    // The obstacle takes in the icon as well as the digits. Its offset of -36 cancels the label's
    // 36, so it is centred on the window and spans -160 to 160, with the icon inside it from -148
    // to -76. As a child of the clock it is inactive while the clock is hidden.
    clock.Group("Room", {-36, 0}, {320, 80}).Add<WaypointObstacle>();
    hud.timeText = clock;

    const auto streak =
        content.Label(TextStyle::Title, {0, -236}).At(Anchor::Top).Rotated(3).Tinted(Palette::Gold).Hidden();
    MakePassing(streak, KillStreakSeconds);
    hud.killTextEffect = streak;

    AddBossBar(content, hud);
}

}  // namespace ragtag
