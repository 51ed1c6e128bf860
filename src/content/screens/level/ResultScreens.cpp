/// The layouts of the win, lose and revive screens.
#include "content/screens/characters/HeroWidgets.h"
#include "content/screens/kit/Kit.h"
#include "content/screens/level/LevelScreens.h"
#include "game/level/results/LosePopup.h"
#include "game/level/results/RevivePopup.h"
#include "game/level/results/WinPopup.h"
#include "game/services/analytics/ScreenAnalytics.h"

namespace ragtag {
namespace {

using AnalyticID::ScreenID;

// The height is exactly that of `LargestPopup`, so the panel is still drawn at full scale.
// Anything taller would shrink the whole popup.
constexpr Vec2 ResultSize{1440, 790};
/// Half the length of the multiplier's track.
constexpr float TrackEnd = 290;

// Name and value share the left end at -84, clear of the icon. The value may be 256 wide and so
// ends at 172, inside the well's edge at 195. Only the value's label is returned, still without a
// text, for the screen to fill.
Piece<UIText> AddStat(const Box& parent, std::string_view icon, std::string name, Vec2 position) {
    const auto well = parent.Inset(position, {390, 104});
    well.Icon(icon, {-136, 0}, 72);
    well.Label(std::move(name), TextStyle::Tiny, {-84, 25}).AlignLeft().Tinted(Palette::Pale);
    return well.Label(TextStyle::Large, {-84, -17}, 256).AlignLeft();
}

/// `Symbol` is the currency's picture and `Amount` the sum.
Box AddPay(const Box& parent, std::string_view icon, Tone tone, Vec2 position, float width) {
    const auto card = parent.Card(tone, position, {width, 140});
    card.Price(icon, {0, 5}, TextStyle::Title);
    return card;
}

/// The frame, the hero on the left and the time and score. Gives the column that is left to fill.
Panel AddResultFrame(ResultPopup& screen, std::string title, Color light) {
    // The frame needs `screen` to be on its entity already, which is why the builders add the
    // popup component first.
    const Panel panel = PopupFrame(screen, std::move(title), ResultSize);
    const auto stage = panel.Inset({-425, -18}, {500, 634});
    stage.Rays({0, -40}, 490, light);
    screen.levelText = stage.Label(TextStyle::Large, {0, 256}).Tinted(Palette::Gold);
    stage.Pedestal({0, -232}, 350);
    screen.hero = AddHeroFigure(stage, {-10, -232}, 340);

    // The wells lie at -205 and 205 and are 390 wide, so the column spans 400 to each side.
    // Shifted by 265 it runs from -135 to 665, between the hero's stage, which ends at -175, and
    // the panel's edge at 720.
    const Panel column = panel.Group("Results", {265, 0});
    screen.txt_SuvialTime = AddStat(column, "clock", "TIME", {-205, 247});
    screen.txt_Score = AddStat(column, "star", "SCORE", {205, 247});
    // The counters go on the popup's root and not on the panel, so they keep their place in the
    // corner whatever the panel's scale and, being made later, lie over the dimming.
    CurrencyBar(screen.GetEntity());
    return column;
}

// A band runs from `start` to its own `end`: from -290 to -170 the card is 120 wide and centred at
// -230. The tone follows the multiplier: red from 5, gold for 3 and 4, green below.
void AddBand(const Box& track, float start, WinPopup::Band band) {
    const Tone tone = band.multiplier >= 5 ? Tone::Red : band.multiplier >= 3 ? Tone::Gold : Tone::Green;
    const auto card = track.Card(tone, {(start + band.end) / 2, 0}, {band.end - start, 66});
    card.Label(fmt::format("x{}", band.multiplier), TextStyle::Body, {0, 5});
}

// A band stores only its end, so each one starts where the one before it ended: `std::exchange`
// gives the old `start` and keeps the new end for the next. `Bands` must therefore be in rising
// order and end before `TrackEnd`. The stretch that is left becomes one more band with the first
// one's multiplier.
void AddMultiplier(const Box& column, WinPopup& screen, Vec2 position) {
    const Panel track = column.Group("Multiplier", position).Scaled(1.38f);
    float start = -TrackEnd;
    for (const WinPopup::Band& band : WinPopup::Bands) AddBand(track, std::exchange(start, band.end), band);
    AddBand(track, start, {TrackEnd, WinPopup::Bands[0].multiplier});

    // The arrow turns 20 before the track's ends, at -270 and 270. The two ends are empty groups
    // beside the arrow under the same scaled parent, so the positions of all three can be compared
    // directly. Scaled by 1.38, the track's 290 becomes about 400, the half width of the column.
    constexpr float arrowY = -36;
    constexpr float turningPoint = TrackEnd - 20;
    screen.min = track.Group("Left end", {-turningPoint, arrowY});
    screen.max = track.Group("Right end", {turningPoint, arrowY});
    screen.arrowTrans = track.Picture("ui/hud/pointer", {0, arrowY}, {44, 40});
    screen.timeMove = 520;
}

/// An ad button whose caption has made room below it for what it pays.
Piece<Button> AddBonusButton(const Box& parent, std::string label, Vec2 position, Vec2 size) {
    // Only the caption's height changes; its x is read back and kept, since the button has already
    // placed the caption beside the ad picture.
    const auto button = parent.AdButton(std::move(label), position, size);
    const auto caption = button.Caption();
    caption->fontSize = static_cast<float>(TextStyle::Body);
    caption->GetRect().SetAnchoredPosition({caption->GetRect().AnchoredPosition().x, 34});
    return button;
}

}  // namespace

// The column is filled from top to bottom below the two stats: the pay at 108, the multiplier at
// -34, the bonus button at -196 and the link at -312. A taller part needs the others moved by
// hand.
void BuildWinPopup(Entity& root) {
    auto& screen = root.Add<WinPopup>();
    const Panel column = AddResultFrame(screen, "VICTORY!", Palette::Gold);
    root.Add<ScreenAnalytics>(ScreenID::Popup_win);

    const Box coins = AddPay(column, "coin", Tone::Blue, {-205, 108}, 390);
    screen.txt_ValueCoin = coins.Amount();
    screen.coinStartPos = coins.Symbol();
    const Box diamonds = AddPay(column, "diamond", Tone::Blue, {205, 108}, 390);
    screen.txtValueDiamon = diamonds.Amount();
    screen.diamondStartPos = diamonds.Symbol();
    AddMultiplier(column, screen, {0, -34});

    const auto bonus = AddBonusButton(column, "GET BONUS", {0, -196}, {480, 144});
    screen.x2RewardBtn = bonus.OnClick(screen, &WinPopup::GetX2RewardClick);
    screen.x2RewardTxt = bonus.Price("coin", {44, -18}, TextStyle::Body).Amount();
    // The back key belongs to the refusal and not to the ad button, so leaving this way never
    // starts an ad.
    screen.loseItBtn =
        column.LinkButton("No thanks", {0, -312}).OnClick(screen, &WinPopup::LoseItClick).OnBackKey();
}

void BuildLosePopup(Entity& root) {
    auto& screen = root.Add<LosePopup>();
    const Panel column = AddResultFrame(screen, "OVERRUN!", Palette::Green);
    root.Add<ScreenAnalytics>(ScreenID::Popup_lose);

    // The card and the button are given no position of their own, as the row arranges them.
    const Panel pay = column.Row({0, 108}, 410);
    const Box coins = AddPay(pay, "coin", Tone::Blue, {}, 390);
    screen.txtCoin = coins.Amount();
    screen.coinIconRect = coins.Symbol();
    const auto bonus = AddBonusButton(pay, "GET BONUS", {}, {390, 140});
    screen.getXCoinButton = bonus.OnClick(screen, &LosePopup::GetXRewardClick);
    screen.txtCoinGetXReward = bonus.Price("coin", {44, -18}, TextStyle::Body).Amount();

    column
        .Paragraph("Upgraded heroes hit harder and last longer. Spend your coins and try again!",
                   TextStyle::Body, {0, -74}, {740, 130})
        .Tinted(Palette::Pale);
    // `AddResultFrame` makes the column directly on the panel, so its parent is the whole blue
    // panel. Another group between the two would make this point to that group instead.
    screen.panelContent = column->GetEntity().Parent();
    const Panel buttons = column.Group("Buttons", {0, -262});
    screen.buttonContent = buttons;
    constexpr Vec2 size{390, 144};
    // The two buttons are 390 wide and centred 410 apart, which leaves 20 between them. The back
    // key goes with the replay.
    buttons.IconTextButton("arrow_up", "UPGRADE", {-205, 0}, Tone::Purple, size)
        .OnClick(screen, &LosePopup::UpgradeClick);
    buttons.IconTextButton("replay", "REPLAY", {205, 0}, Tone::Green, size)
        .OnClick(screen, &LosePopup::Replay)
        .OnBackKey();
}

// At {900, 760} the panel is within `LargestPopup` and keeps its full scale. It has no hero or
// stats, so it starts from `PopupFrame` and adds its own currency bar.
void BuildRevivePopup(Entity& root) {
    auto& screen = root.Add<RevivePopup>();
    const Panel panel = PopupFrame(screen, "REVIVE?", {900, 760});
    root.Add<ScreenAnalytics>(ScreenID::Popup_revive);
    CurrencyBar(root);

    const Panel clock = panel.Group("Clock", {0, 120});
    clock.Rays({}, 520, Palette::Red);
    // Three discs on one centre make the dial, and their order matters: each later, smaller one
    // covers the middle of the one before. What stays visible is a dark rim of 8 and a gold ring
    // of 26.
    clock.Picture("ui/kit/circle", {}, {324, 324}).Tinted(Palette::Ink);
    screen.dial = clock.Picture("ui/kit/circle", {}, {308, 308}).Tinted(Palette::Gold);
    // A radial fill lets the gold disc be drawn in part, and the night disc over it leaves only an
    // arc of the ring to see.
    screen.dial->fill = UIImage::Fill::Radial;
    clock.Picture("ui/kit/circle", {}, {256, 256}).Tinted(Palette::Night);
    clock.Icon("heart", {0, -8}, 200).Pulsing(0.08f);
    // The number shares the dial's middle with the heart and is made after it, so that it is drawn
    // on top.
    screen.txt_CountDown = clock.Label(TextStyle::Huge, {0, 0});

    panel.Label("Get back up and finish the fight!", TextStyle::Body, {0, -88}).Tinted(Palette::Pale);
    panel.AdButton("REVIVE", {0, -198}, {480, 132}).OnClick(screen, &RevivePopup::ClickBtnRevive);
    screen.closeBtn =
        panel.LinkButton("No thanks", {0, -304}).OnClick(screen, &RevivePopup::ClickBtnNothank).OnBackKey();
}

}  // namespace ragtag
