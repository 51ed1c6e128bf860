/// The layout of the hero screen: the live hero on the left, skins and stats on the right, the roster below.
#include "content/screens/characters/CharacterScreens.h"
#include "content/screens/characters/HeroWidgets.h"
#include "content/screens/kit/Kit.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "game/config/GameConfiguration.h"
#include "game/meta/characters/CharacterPopup.h"
#include "game/meta/characters/ItemCharacterUI.h"
#include "game/meta/characters/ItemSkinCharacterUi.h"
#include "game/meta/characters/SparkleBurst.h"
#include "game/services/analytics/ScreenAnalytics.h"

namespace ragtag {
namespace {

constexpr int SkinCells = 4;
// Measured from the centre of the stage. The pedestal, the portal, the figure and the sparkles all
// take their place from it, so moving it moves them together.
constexpr Vec2 Feet{0, -222};
/// The column of buttons at the right of both wells.
constexpr float ActionX = 358;
// Half of the width on either side of `ActionX` spans 203 to 513, inside a well that ends at 535.
constexpr Vec2 ActionSize{310, 116};

// The squash and the spin sit on different entities. The picture turns as a full circle inside a
// group flattened to 0.24 of its height, so it looks like a disc turning on the floor. With both
// on one entity, the flattened shape itself would turn.
void AddPortal(const Box& stage, CharacterPopup& screen) {
    constexpr float flatness = 0.24f;
    screen.groundPortalBehideImage = stage.Picture("ui/home/portal_rim", Feet);
    const Panel portal = stage.Group("Portal", Feet);
    const Panel ground = portal.Group("Laid flat");
    ground.GetEntity().SetLocalScale({1, flatness});
    ground.Picture("ui/home/portal").Add<IdleSpin>(160.0f);
    screen.portalWitchParticle = portal;
}

void AddFigure(const Box& stage, CharacterPopup& screen) {
    // The window ends just below the feet, where the portal's near edge is.
    constexpr Vec2 windowSize{900, 900};
    constexpr float belowFeet = 16;
    // The window is placed by its centre, so this is the offset from the feet to that centre: 450
    // - 16 = 434 up. On the stage the centre is then at -222 + 434 = 212 and the lower edge at 212
    // - 450 = -238, which is 16 below the feet.
    const Vec2 centre{0, windowSize.y / 2 - belowFeet};
    const Panel window = stage.Group("Above ground", Feet + centre, windowSize);
    screen.maskWitchCharacter = window.Add<RectMask>();
    // Inside the window positions count from its own centre, so taking the offset away again
    // brings the hero back to `Feet`.
    screen.figure = AddHeroFigure(window, -centre, 310);
    screen.colorOnLock = LockedHeroTint;
    // A picture is placed by its centre, while the sprite is drawn around its own origin. Adding
    // the centre of its bounds puts that origin on the feet, whatever the size of the art. It
    // hangs on the stage, not in the window, so the mask doesn't cut it.
    screen.fadePortalWitchImage =
        stage.Picture("ui/home/portal_light", Feet + GetSprite("ui/home/portal_light").bounds.Centre());
    screen.upgradeParticle = AddSparkles(stage, Feet, {280, 460}, 20);
}

// The order is the order of drawing: the rays and the pedestal lie at the back, then the portal,
// then the hero, and the lock, the tag and the arrows on top.
void AddPreview(const Box& panel, CharacterPopup& screen) {
    const auto stage = panel.Inset({-545, 66}, {590, 600});
    stage.Rays({0, -30}, 530);
    stage.Pedestal(Feet, 360);
    AddPortal(stage, screen);
    AddFigure(stage, screen);
    screen.txtNameSkin = stage.Label(TextStyle::Large, {0, 252}, 520);
    screen.titleLevelCurrent = stage.Label(TextStyle::Small, {0, 204}).Tinted(Palette::Gold);
    screen.objOnlocked = stage.Icon("lock", {222, -226}, 96);
    screen.objNotAvalable = stage.Tag("NOT YET", {0, -250}, 190);
    stage.IconButton("arrow_left", {-240, -30}, Tone::Blue, 84)
        .Named("Previous hero")
        .OnClick(screen, &CharacterPopup::PreCharater);
    stage.IconButton("arrow_right", {240, -30}, Tone::Blue, 84)
        .Named("Next hero")
        .OnClick(screen, &CharacterPopup::NextCharater);
}

// Builds one skin's card and adds it to the popup's list. The cells are made in order from 0, so a
// cell's place in the list equals its `indexskin`; keep the two in step.
void AddSkinCell(const Box& row, CharacterPopup& screen, int skin) {
    constexpr Vec2 size{164, 240};
    const auto card = row.CardButton(fmt::format("Skin {}", skin), Tone::Blue, {}, size);
    // The index is captured by value, because the parameter is gone by the time the card is
    // tapped.
    card.OnClick(screen, [&screen, skin] { screen.SwapSkin(skin); });
    auto& cell = card.Add<ItemSkinCharacterUi>();
    cell.indexskin = skin;
    // The gold and the grey card come before the portrait and the name, so they change the
    // background without covering either.
    const auto worn = card.Card(Tone::Gold, {}, size);
    cell.selected = worn;
    const auto locked = card.Card(Tone::Grey, {}, size);
    cell.icon = AddHeroIcon(card, {0, 30}, {136, 146});
    cell.nameText = card.Paragraph("", TextStyle::Tiny, {0, -72}, {132, 62});
    cell.locked = locked;
    locked.Icon("lock", {-56, 94}, 42);
    // Two names lie close together here: `selected` is the gold card behind the portrait, while
    // `select` is the outline, 9 wider than the card on every side.
    cell.select = card.Surface("highlight", {}, size + Vec2{18, 18});
    cell.freeImageObj = card.Icon("video", {56, 96}, 54);
    screen.listItemCharacterSkinUi.emplace_back(cell);
}

// The three buy buttons share one spot, and the buying group, the wearing group and the message
// share the same column. Just one of them can be shown at a time without overlap, and the popup
// gets a reference to each so that it can switch them.
void AddSkinButtons(const Box& well, CharacterPopup& screen) {
    const Panel buying = well.Group("Buy skin", {ActionX, 0});
    screen.listBtnBuySkin = buying;
    const auto coins = buying.CoinButton("BUY SKIN", {}, ActionSize)
                           .Named("Buy skin for coins")
                           .OnClick(screen, &CharacterPopup::CoinBuySkin);
    screen.btnBuySkinCoin = coins;
    screen.buySkinCoinBtnText = coins.Caption();
    screen.txtPriceCoinBuySkin = coins.Amount();
    const auto diamonds = buying.DiamondButton("BUY SKIN", {}, ActionSize)
                              .Named("Buy skin for diamonds")
                              .OnClick(screen, &CharacterPopup::DiamonBuySkin);
    screen.btnBuySkinDiamond = diamonds;
    screen.buySkinDiamondBtnText = diamonds.Caption();
    screen.txtPriceDiamonBuySkin = diamonds.Amount();
    const auto ad = buying.AdButton("GET SKIN", {}, ActionSize)
                        .Named("Get skin for ad")
                        .OnClick(screen, &CharacterPopup::AdsBuySkin);
    screen.btnBuySkinAds = ad;
    screen.buySkinAdsBtnText = ad.Caption();

    const Panel wearing = well.Group("Wear skin", {ActionX, 0});
    screen.listBtnSelectSkin = wearing;
    const auto select = wearing.TextButton("SELECT", {}, Tone::Green, ActionSize)
                            .Named("Select skin")
                            .OnClick(screen, &CharacterPopup::SelectSkinButtonClick);
    screen.btnSelectSkin = select;
    screen.hand2TutorialSelectSkinObj = select.Hand({70, -24}).Hidden();
    // Takes the same place as the select button, which it stands in for once the skin is worn.
    const Panel worn = wearing.Group("Selected");
    worn.Icon("tick", {0, 32}, 84);
    worn.Label("SELECTED", TextStyle::Body, {0, -44}).Tinted(Palette::Green);
    screen.btnSelectedSkin = worn;

    screen.txtAvailableSkinInfo =
        well.Paragraph("", TextStyle::Body, {ActionX, 0}, {290, 160}).Tinted(Palette::Pale);
}

void AddSkins(const Box& panel, CharacterPopup& screen) {
    const auto well = panel.Inset({305, 221}, {1070, 290});
    // Four cards of 164 at a pitch of 176 take 692, from -510 to 182, which leaves 21 before the
    // buttons begin at 203. A fifth cell would run under them.
    const Panel cells = well.Row({-164, -2}, 176);
    screen.scr = cells;
    for (int skin = 0; skin < SkinCells; ++skin) AddSkinCell(cells, screen, skin);
    AddSkinButtons(well, screen);
}

/// The name and the number stand above the bar.
void AddStat(const Box& well, std::string name, Tone tone, float y, Ref<UIText>& amount,
             Ref<UIImage>& gauge) {
    // The bar reaches 262 to either side of the line's centre. The name and the number start 6 in
    // from its ends, at -256 and 256, so they stay aligned with the bar if this changes.
    constexpr float halfWidth = 262;
    const Panel line = well.Group(name, {-96, y});
    // The string is moved away here, so the group has to be named after it first, on the line
    // above.
    line.Label(std::move(name), TextStyle::Small, {6 - halfWidth, 19}).AlignLeft().Tinted(Palette::Pale);
    amount = line.Label(TextStyle::Body, {halfWidth - 6, 21}).AlignRight();
    gauge = line.Bar(tone, {0, -19}, {2 * halfWidth, 38}).Gauge();
}

void AddUpgradeButtons(const Box& well, CharacterPopup& screen) {
    // At a pitch of 128, two buttons of 116 take 244 of the well's 294. Three would need 372, so
    // the coin and the ad button are not to be shown together.
    const Panel column = well.Column({ActionX, -2}, 128);
    screen.listBtnUpgade = column;
    const auto coins = column.CoinButton("UPGRADE", {}, ActionSize)
                           .Named("Upgrade for coins")
                           .OnClick(screen, &CharacterPopup::CoinUpgrade);
    screen.btnUpgradeCoin = coins;
    screen.txtPriceCoinUpgradeChar = coins.Amount();
    // It takes the coin button's place, so that a run of quick taps never lands on diamonds.
    screen.btnUpgradeAds = column.AdButton("UPGRADE", {}, ActionSize)
                               .Named("Upgrade for ad")
                               .OnClick(screen, &CharacterPopup::AdsUpgrade);
    const auto diamonds = column.DiamondButton("UPGRADE", {}, ActionSize)
                              .Named("Upgrade for diamonds")
                              .OnClick(screen, &CharacterPopup::DiamonUpGrade);
    screen.btnUpgradeDiamond = diamonds;
    screen.txtPriceDiamonUpgradeChar = diamonds.Amount();
}

void AddStats(const Box& panel, CharacterPopup& screen) {
    const auto well = panel.Inset({305, -87}, {1070, 294});
    well.Label("LEVEL", TextStyle::Small, {-448, -72}).Tinted(Palette::Gold);
    // The number is a child of the star, and so moves with it.
    screen.txtCharacterLevel = well.Icon("star", {-448, 22}, 136).Label(TextStyle::Large, {0, -6}, 70);
    AddStat(well, "DAMAGE", Tone::Red, 84, screen.txtDamage, screen.damageGauge);
    AddStat(well, "HEALTH", Tone::Green, -2, screen.txtHeath, screen.healthGauge);
    AddStat(well, "FIRE RATE", Tone::Cyan, -88, screen.txtSpeedShoot, screen.speedShootGauge);
    AddUpgradeButtons(well, screen);

    // The unlock button and the reason for the lock stand in the column of the upgrade buttons, so
    // here too one group at a time is to be shown.
    const Panel buying = well.Group("Buy hero", {ActionX, 0});
    screen.listBtnBuyCharacter = buying;
    const auto buy = buying.DiamondButton("UNLOCK", {}, {ActionSize.x, 140})
                         .Named("Unlock hero")
                         .OnClick(screen, &CharacterPopup::DiamondBuyCharacter);
    screen.btnBuyCharacterDiamond = buy.Pulsing(0.03f, 1.4f);
    screen.txtPriceDiamondBuyCharacter = buy.Amount();

    const Panel reason = well.Group("Why locked", {ActionX, 0});
    screen.objInfoLock = reason;
    reason.Icon("lock", {0, 66}, 76);
    screen.txtUnlockAt = reason.Paragraph("", TextStyle::Body, {0, -44}, {300, 120}).Tinted(Palette::Gold);
}

void AddRoster(const Box& panel, CharacterPopup& screen) {
    constexpr Vec2 size{156, 156};
    // The strip is 1690 wide and a card takes 169, so ten heroes are in view before it has to
    // scroll.
    const auto strip = panel.ScrollRow({0, -330}, {1690, 184}, 169);
    screen.scrollRectCharacter = strip;
    // The cells follow the order of `listIDCharacter`. A cell isn't told its id here, so its place
    // in the list is what links it to a hero; skipping an id in this loop would shift all those
    // after it.
    for (const int id : GameConfiguration::listIDCharacter) {
        const auto card = strip.CardButton(fmt::format("Hero {}", id), Tone::Blue, {}, size);
        auto& cell = card.Add<ItemCharacterUI>();
        cell.colorOnLock = LockedHeroTint;
        cell.selected = card.Card(Tone::Gold, {}, size);
        cell.icon = AddHeroIcon(card, {0, 6}, {128, 124});
        cell.locked = card.Icon("lock", {46, -40}, 48);
        // With 12 added the outline is 168 wide, just under the pitch of 169, so it doesn't touch
        // the outline of a neighbour.
        cell.select = card.Surface("highlight", {}, size + Vec2{12, 12}).Hidden();
        screen.listItemCharacterUi.emplace_back(cell);
    }
}

}  // namespace

void BuildCharacterPopup(Entity& root) {
    auto& screen = root.Add<CharacterPopup>();
    root.Add<ScreenAnalytics>(AnalyticID::ScreenID::UI_Loadout);
    screen.audioSource = root.Add<AudioSource>();
    // Laid out larger than other popups, and drawn at their size.
    const Panel panel = PopupFrame(screen, "HEROES", {1760, 900});
    AddSkins(panel, screen);
    AddStats(panel, screen);
    AddRoster(panel, screen);
    // Added after the wells and the roster, because the figure's window is 900 wide on a stage of
    // 590: whatever of the hero reaches past the stage is drawn over them, not beneath.
    AddPreview(panel, screen);
    panel.CloseButton().OnClick(screen, &CharacterPopup::Close);
    CurrencyBar(root);

    // Added last, so that it dims the whole screen, the currency bar included. The hand is hidden
    // separately from the mask, so showing the mask alone doesn't bring it up.
    const auto mask = FullScreen(root).Shade(Palette::Ink.WithAlpha(0.6f)).Named("Tutorial").Hidden();
    screen.tutorialSelectSkinObj = mask;
    screen.hand1TutorialSelectSkinObj = mask.Hand({}).Hidden();
}

}  // namespace ragtag
