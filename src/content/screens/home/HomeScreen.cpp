/// The layout of the home screen: a frame of controls around the squad, which stands in the next level.
#include "content/screens/home/HomeScreen.h"

#include "content/screens/characters/HeroWidgets.h"
#include "content/screens/home/UpgradeStrip.h"
#include "content/screens/kit/Kit.h"
#include "engine/render/Sprite.h"
#include "game/level/hud/GamePlayUI.h"
#include "game/level/hud/GameplayMenu.h"
#include "game/level/parts/CameraController.h"
#include "game/meta/home/HomePopup.h"
#include "game/meta/home/SaveNotice.h"
#include "game/meta/home/UpgradeTutorial.h"
#include "game/services/analytics/ScreenAnalytics.h"

namespace ragtag {
namespace {

constexpr float Margin = 28;
// Negative because it is measured down from the top edge, for pieces anchored to a top corner.
constexpr float TopRowY = -62;
constexpr float TileSize = 144;
constexpr float SmallTileSize = 100;
/// In world units: about the height of the cards and the banner below them.
constexpr float HomeCardsDepth = 4;
/// Right of the side column, whose lowest tile's name the bubble would hide, and above the first card.
constexpr float UpgradeBubbleX = Margin + TileSize + 24 + 310;
// AddCards reads this width too, to keep the cards clear of the play corner.
constexpr Vec2 PlaySize{460, 176};
// Holds the strip's cards, 216 high, with 16 to spare above and below.
constexpr float StripHeight = 248;
constexpr Color TutorialDimming = Palette::Ink.WithAlpha(0.7f);
constexpr Vec2 LessonBubbleSize{620, 110};
/// From the top edge.
constexpr float SaveNoticeY = -205;
// The height also moves the bubble of the skin lesson, whose y comes to -205 - 64 - 24 - 55 =
// -348.
constexpr Vec2 SaveNoticeSize{1060, 128};
/// Right of the hand that points up at the heroes tile, and below the save notice, whose first words it would
/// hide.
constexpr Vec2 SkinBubble{580, SaveNoticeY - SaveNoticeSize.y / 2 - 24 - LessonBubbleSize.y / 2};

/// A picture on a square button, with its name across the lower edge.
Piece<Button> AddTile(const Box& parent, std::string name, std::string_view icon, Tone tone,
                      float size = TileSize) {
    // The name is passed on without a move here, because the label below still needs the string.
    const auto tile = parent.IconButton(icon, {}, tone, size).Named(name);
    // All offsets follow the size. At 144 the symbol is about 104 wide and raised by 13, which
    // leaves room for the name about 60 below the centre.
    tile.Symbol()->GetRect().SetSize(Vec2{size, size} * 0.72f);
    tile.Symbol()->GetRect().SetAnchoredPosition({0, size * 0.09f});
    tile.Label(std::move(name), size < TileSize ? TextStyle::Tiny : TextStyle::Small, {0, -size * 0.42f},
               size + 12);
    return tile;
}

/// Hangs from a top corner, below the top row.
Panel AddSideColumn(const Box& frame, Vec2 corner) {
    // Distance of the tiles' centres from the side edge: 28 + 72 = 100. It is negated for the
    // right side; a corner other than TopLeft counts as right.
    constexpr float inset = Margin + TileSize / 2;
    const Panel column =
        frame.Column({corner == Anchor::TopLeft ? inset : -inset, -132}, TileSize + 24).At(corner);
    // With the pivot at the top, the column grows downwards from its position, however many tiles
    // are added later.
    column->SetPivot(Anchor::Top);
    return column;
}

// The home popup handles the clicks, while the display gets the notification dot; that is why both
// are passed in.
void AddSquadColumn(const Box& frame, HomePopup& home, GamePlayUI& hud) {
    const Panel column = AddSideColumn(frame, Anchor::TopLeft);
    // A lambda, since the handler needs an argument. It holds `home` by reference, so the popup
    // must live as long as the button.
    home.characterButton =
        AddTile(column, "Heroes", "heroes/pistol/icon", Tone::Orange).OnClick(home, [&home] {
            home.CharacterBtnClick(0);
        });
    AddTile(column, "Items", "ui/home/backpack", Tone::Blue)
        .OnClick(home, &HomePopup::ShopItemIngameButtonClick);
    const auto shop =
        AddTile(column, "Shop", "ui/home/stall", Tone::Green).OnClick(home, &HomePopup::ShopIAPClick);
    // The shop's dot is the one filed under RandomDot; the index, not the tile's name, is what the
    // display goes by.
    hud.buttonNotifications[GamePlayUI::RandomDot] = shop.Dot();
}

void AddRewardColumn(const Box& frame, HomePopup& home, GamePlayUI& hud) {
    const Panel column = AddSideColumn(frame, Anchor::TopRight);
    const auto spin =
        AddTile(column, "Spin", "ui/home/wheel", Tone::Purple).OnClick(home, &HomePopup::OnSpinClick);
    const auto gifts =
        AddTile(column, "Gifts", "gift", Tone::Purple).OnClick(home, &HomePopup::PersonalButtonClick);
    const auto awards =
        AddTile(column, "Awards", "trophy", Tone::Purple).OnClick(home, &HomePopup::AchievementButtonClick);
    hud.buttonNotifications[GamePlayUI::SpinDot] = spin.Dot();
    hud.buttonNotifications[GamePlayUI::AchievementDot] = awards.Dot();
    // Two entries mark the same tile, so the awards tile can be flagged under either index. The
    // gifts dot has a field of its own instead of an index.
    hud.buttonNotifications[GamePlayUI::MoreAchievementsDot] = awards.Dot();
    hud.giftNotification = gifts.Dot();
}

void AddLevelSelector(const Box& frame, HomePopup& home) {
    // Kept apart because the position depends on it: x = 28 + 440 / 2 = 248 puts the pill's left
    // end on the margin.
    constexpr Vec2 size{440, 92};
    const auto selector = frame.Surface("pill", {Margin + size.x / 2, TopRowY}, size).At(Anchor::TopLeft);
    home.worldObject = selector;
    // Its number is that of the level before the one on the play button.
    home.worldText = selector.Label(TextStyle::Body, {0, 13}, 250);
    selector.Label("CLEARED", TextStyle::Tiny, {0, -22}).Tinted(Palette::Green);
    // The popup keeps addresses, not copies, so both sprites must live as long as it does.
    home.arrowAvailable = &GetSprite("ui/home/step_on");
    home.arrowNotAvailable = &GetSprite("ui/home/step_off");

    // `isNext` picks the side and is also the argument of SelectWorld. The click handler copies
    // it, because this parameter is gone by the time of a click; only `home` is held by reference.
    const auto addStep = [&](std::string name, bool isNext) {
        return selector.IconButton("ui/home/step_on", {isNext ? 178.0f : -178.0f, 0}, Tone::Blue, 84)
            .Named(std::move(name))
            .OnClick(home, [&home, isNext] { home.SelectWorld(isNext); });
    };
    const auto previous = addStep("Previous level", false);
    const auto next = addStep("Next level", true);
    home.preWorldBtn = previous;
    // Both buttons use the same arrow picture, so this one is turned round. Only the symbol turns;
    // the button's face stays upright.
    home.preWorldDisplayImage = previous.Symbol().Rotated(180);
    home.nextWorldBtn = next;
    home.nextWorldDisplayImage = next.Symbol();
}

void AddTopRow(const Box& frame, HomePopup& home) {
    // Quiets the wall behind the row.
    const auto shade = frame.Surface("ui/home/top_shade", {0, -95}, {0, 200});
    // Anchored to both top corners, the shade stretches with the frame, so its width of 0 means no
    // more and no less than the frame's width.
    shade->GetRect().SetAnchors(Anchor::TopLeft, Anchor::TopRight);
    AddLevelSelector(frame, home);
    // Three tiles at a pitch of 126, centred on 690, begin at 690 - 126 - 50 = 514, clear of the
    // selector, which ends at 468.
    const Panel row = frame.Row({690, TopRowY}, SmallTileSize + 26).At(Anchor::TopLeft);
    AddTile(row, "Levels", "ui/home/map", Tone::Blue, SmallTileSize)
        .OnClick(home, &HomePopup::SelectLevelClick);
    AddTile(row, "Bosses", "skull", Tone::Blue, SmallTileSize).OnClick(home, &HomePopup::BossListBtnClick);
    AddTile(row, "Rooms", "ui/home/door", Tone::Blue, SmallTileSize).OnClick(home, &HomePopup::DecorClick);
}

// Anchored at the bottom right, with the play button's edges 28 from the side and 10 from the
// bottom, level with the lower edge of the cards' area.
void AddPlayCorner(const Box& frame, HomePopup& home, GameplayMenu& menu) {
    const Panel corner =
        frame.Group("Play corner", {-Margin - PlaySize.x / 2, 10 + PlaySize.y / 2}).At(Anchor::BottomRight);
    // This click goes to the gameplay menu, which starts the level; the other buttons of the
    // corner and the columns go to the home popup.
    const auto play = corner.TextButton("PLAY", {}, Tone::Green, PlaySize).OnClick(menu, &GameplayMenu::Play);
    play.Add<ScreenAnalytics>(AnalyticID::ScreenID::UI_home, AnalyticID::ButtonID::Button_play);
    // Moves the caption up to make room for the second line, which tells the level.
    play.Caption()->GetRect().SetAnchoredPosition({0, 28});
    home.levelBtnPlayText = play.Label(TextStyle::Body, {0, -38}).Tinted(Palette::Gold);
    home.fxButtonPlaySkeleton = play.Group("Glint").Add<SkeletonGraphic>("ui/play_glow");

    // Its lower edge is at 150 - 52 = 98 and the play button's upper edge at 88, so 10 units
    // separate them.
    const auto recruit =
        corner.DiamondButton("RECRUIT", {0, 150}, {PlaySize.x, 104}).Named("Recruit next hero");
    home.unlockCharacterButton = recruit.OnClick(home, &HomePopup::ButtonUnlockCharacterClick);
    home.diamondPriceUnlockCharacterText = recruit.Amount();
    home.unlockCharacterImage = AddHeroIcon(recruit, {-156, 22}, {120, 124});
}

void AddCards(const Box& frame, GamePlayUI& hud) {
    // The right inset is 460 + 2 * 28 = 516: the play button with a margin on either side.
    const Panel area = frame.Fill("Cards", {.left = Margin, .right = PlaySize.x + 2 * Margin, .bottom = 10});
    // The width of 0 is relative to the two bottom corners it is anchored to next, so the band
    // spans the area. Its centre is half its height up, which rests it on the lower edge.
    const Panel band = area.Group("Band", {0, StripHeight / 2}, {0, StripHeight});
    band->SetAnchors(Anchor::BottomLeft, Anchor::BottomRight);
    const auto strip = AddUpgradeStrip(band);
    hud.scrollRect = strip;
    // Must follow AddUpgradeStrip, which fills the strip, and needs at least one card in it. The
    // first child is the card with roster index 0.
    hud.firstUpgradeItem = strip.Inside().Children().front();
}

/// Below the top row, between the side columns, where it covers neither a control nor the squad.
void AddSaveNotice(const Box& frame) {
    const auto panel = frame.Surface("bubble", {0, SaveNoticeY}, SaveNoticeSize)
                           .At(Anchor::Top)
                           .Named("Save notice")
                           .Hidden();
    panel.Icon("ui/hud/warning", {-462, 2}, 76);
    // The component sits on the frame, not on the panel it controls, so hiding the panel doesn't
    // hide the component's own entity.
    auto& notice = frame.GetEntity().Add<SaveNotice>();
    notice.panel = panel;
    notice.text = panel.Paragraph("", TextStyle::Small, {48, 3}, {900, 110}).Plain();
}

/// A mask over the home screen, and a speech bubble beside a hand that points at something under it.
Panel AddLesson(const Box& content, std::string text, Vec2 anchor, Vec2 fingertip, Vec2 bubble) {
    // Hand and bubble are placed inside the mask, so the whole lesson starts hidden and appears or
    // vanishes with this one entity.
    const auto mask = content.Shade(TutorialDimming).Named("Tutorial").Hidden();
    const Panel above = AboveBanner(mask);
    // One step above the highlight order, so that a control raised to that order stays beneath the
    // hand and the bubble.
    above.Add<Canvas>(CanvasOrder::Highlight + 1);
    // Hand and bubble share the anchor of the control they explain, so all of them keep together
    // when the window changes its shape.
    above.Hand(fingertip).At(anchor);
    above.Surface("bubble", bubble, LessonBubbleSize)
        .At(anchor)
        .Label(std::move(text), TextStyle::Body, {0, 4}, 560)
        .Plain();
    return Panel(mask->GetRect());
}

}  // namespace

// The popup component is added first because the helpers store pieces and handlers in it. The
// lessons come last so that their masks cover the finished screen.
void BuildHomeContent(Entity& content, GameplayMenu& menu, GamePlayUI& hud) {
    auto& home = content.Add<HomePopup>();
    // The squad stands above the cards.
    content.Add<ViewReachesBelow>(HomeCardsDepth);
    // The controls go into this frame and stay clear of the banner, while the currency bar and the
    // lessons' masks are attached to the full content.
    const Panel frame = AboveBanner(content);
    AddTopRow(frame, home);
    AddSquadColumn(frame, home, hud);
    AddRewardColumn(frame, home, hud);
    AddCards(frame, hud);
    AddPlayCorner(frame, home, menu);
    AddSaveNotice(frame);
    CurrencyBarWithSettings(content);

    home.tutSelectSkinObject =
        AddLesson(content, "Put on your new skin!", Anchor::TopLeft, {140, -230}, SkinBubble);
    // The bubble's centre is at x = 28 + 144 + 24 + 310 = 506, so its left edge is at 196, 24
    // beyond the side column. Its lower edge, at 330 - 55 = 275, clears the band of cards, 248
    // high.
    hud.tutUpgradeObject =
        AddLesson(content, "Upgrade to hit harder!", Anchor::BottomLeft, {286, 76}, {UpgradeBubbleX, 330});
    // The same object as the display holds, so both act on one mask. It has to be built before
    // this line.
    content.Add<UpgradeTutorial>().mask = hud.tutUpgradeObject;
}

// Pairs each screen id with its builder; a further popup of the home screen needs a line here
// besides its declaration in the header.
void RegisterHomeScreens() {
    RegisterScreen(GlobalUIInfo::SelectLevelPopup, BuildSelectLevelPopup);
    RegisterScreen(GlobalUIInfo::BossListPopup, BuildBossListPopup);
    RegisterScreen(GlobalUIInfo::DecorPopup, BuildDecorPopup);
}

}  // namespace ragtag
