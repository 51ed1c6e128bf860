/// The layout of the daily reward: six small cells and a tall one for the last day.
#include "content/screens/characters/HeroWidgets.h"
#include "content/screens/kit/Kit.h"
#include "content/screens/rewards/RewardScreens.h"
#include "game/meta/rewards/PopDailyRewardManager.h"
#include "game/services/analytics/ScreenAnalytics.h"

namespace ragtag {
namespace {

using Daily = PopDailyRewardManager;

constexpr Vec2 CellSize{300, 252};
constexpr Vec2 LastCellSize{500, 528};
/// For each of `Daily::Gifts`: the larger the amount, the larger the heap.
constexpr std::array<std::string_view, Daily::DayCount> GiftIcons{
    "coins", "rocket_rain", "diamond", "shield", "coin_bag", "diamonds", "coin_bag"};

/// A card with its day's name, which is lit while its gift can be claimed. Gives the well for the gift.
Piece<UIImage> AddCell(Daily& screen, const Box& cell, int day, Tone tone, Vec2 size) {
    cell.Card(tone, {}, size);
    const Panel today = cell.Group("Today");
    today.Surface("highlight", {}, size + Vec2{26, 26}).Pulsing(0.025f);
    today.Card(Tone::Gold, {}, size);
    screen.canGetObj[day] = today;
    screen.dayTxt[day] = cell.Label(TextStyle::Body, {0, size.y / 2 - 36});
    return cell.Inset({0, -20}, size - Vec2{36, 90});
}

void AddClaimedCover(Daily& screen, const Box& cell, int day, Vec2 size) {
    const auto cover = cell.Surface("rounded", {}, size).Tinted(Palette::Ink.WithAlpha(0.55f));
    cover.Picture("ui/kit/round_green", {-40, -40}, {92, 92}).At(Anchor::TopRight).Icon("tick", {0, 3}, 58);
    screen.blackObject[day] = cover;
}

void AddDay(Daily& screen, const Box& grid, int day) {
    const Panel cell = grid.Group("Day");
    const auto well = AddCell(screen, cell, day, Tone::Blue, CellSize);
    well.Glow({0, 16}, 190, Palette::Cyan.WithAlpha(0.4f));
    well.Icon(GiftIcons[day], {0, 26}, 96);
    screen.giftTxt[day] = well.Label(TextStyle::Large, {0, -48}, 230);
    AddClaimedCover(screen, cell, day, CellSize);
}

void AddLastDay(Daily& screen, const Box& panel) {
    constexpr int day = Daily::DayCount - 1;
    const Panel cell = panel.Group("Last day", {486, 46});
    const auto well = AddCell(screen, cell, day, Tone::Purple, LastCellSize);
    constexpr Vec2 feet{-84, -124};
    well.Rays({feet.x, 20}, 330, Palette::Gold);
    well.Pedestal(feet, 250);
    AddHeroFigure(well, feet, 280)->Show(Daily::LastDayHero, Daily::LastDaySkin);
    well.Tag("SKIN", {feet.x, -180}, 130);

    constexpr float x = 144;
    well.Icon(GiftIcons[day], {x, 130}, 110);
    screen.giftTxt[day] = well.Label(TextStyle::Body, {x, 52}, 150);
    well.Icon("shockwave", {x, -56}, 104);
    screen.giftTxtShockwareDay7 = well.Label(TextStyle::Body, {x, -132}, 150);
    AddClaimedCover(screen, cell, day, LastCellSize);

    screen.getstkinBtn = Box(*screen.canGetObj[day])
                             .TextButton("GET SKIN", {0, -346}, Tone::Green, {340, 112})
                             .OnClick(screen, &Daily::ClaimClick);
}

}  // namespace

void BuildDailyRewardScreen(Entity& root) {
    auto& screen = root.Add<Daily>();
    root.Add<ScreenAnalytics>(AnalyticID::ScreenID::Popup_daily_reward);
    // As large as the lottery, which it may open over, so that none of that shows around it.
    const Panel panel = PopupFrame(screen, "DAILY REWARD", LargestPopup);
    panel.CloseButton().OnClick(screen, &Daily::CloseClick);

    const Panel grid = panel.Grid({-262, 46}, 3, CellSize + Vec2{24, 24});
    for (int day = 0; day < Daily::DayCount - 1; ++day) AddDay(screen, grid, day);
    AddLastDay(screen, panel);

    const Panel buttons = panel.Group("Buttons", {0, -300});
    buttons.AdButton("CLAIM x2", {}, {440, 116}).Pulsing(0.03f).OnClick(screen, &Daily::ClaimX2Click);
    screen.claimButton =
        buttons.TextButton("CLAIM", {-430, 0}, Tone::Green, {340, 112}).OnClick(screen, &Daily::ClaimClick);
    screen.listBtn = buttons;
    CurrencyBar(root);
}

}  // namespace ragtag
