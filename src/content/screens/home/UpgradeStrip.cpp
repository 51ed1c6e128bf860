/*
 * Builds a row of cards that scrolls sideways, one card for each entry of the hero list in
 * GameConfiguration. AddUpgradeStrip walks the list by index, and AddCard puts an UpgradeCharacter
 * on each card, then passes it to AddOffer and AddStats, which store their labels and buttons in
 * its fields. A card holds the offer for a hero not yet owned and the figures for an owned one in
 * the same space, and nothing here chooses between them. Prices, figures and click handlers aren't
 * set here either.
 */
#include "content/screens/home/UpgradeStrip.h"

#include "content/screens/characters/HeroWidgets.h"
#include "game/config/GameConfiguration.h"
#include "game/meta/characters/SparkleBurst.h"
#include "game/meta/characters/UpgradeCharacter.h"

namespace ragtag {
namespace {

constexpr Vec2 CardSize{300, 216};
// Leaves 12 units between cards 300 wide.
constexpr float CardPitch = 312;
constexpr float TextX = 58;
// Shared by the buttons and the unlock text: they are alternatives and lie on top of each other,
// so only one is meant to be visible at a time.
constexpr Vec2 ButtonPosition{0, -58};
constexpr Vec2 CardButtonSize{272, 76};

// Returns only the label, since the icon never changes. With TextX at 58 the icon is at x = 16 and
// the text at 42.
Piece<UIText> AddFigure(const Box& stats, std::string_view icon, float y) {
    stats.Icon(icon, {TextX - 42, y}, 36);
    return stats.Label(TextStyle::Small, {TextX - 16, y}, 96).AlignLeft();
}

void AddStats(const Box& card, UpgradeCharacter& upgrade, int id) {
    const Panel stats = card.Fill("Owned");
    upgrade.stats = stats;
    upgrade.levelTxt = AddFigure(stats, "star", 38);
    upgrade.currDmgTxt = AddFigure(stats, "power", 1);

    // The coin, diamond and ad buttons take the same place. Their names differ, which is what
    // tells them apart in the entity tree.
    const auto coins =
        stats.CoinButton("", ButtonPosition, CardButtonSize).Named(fmt::format("Upgrade hero {}", id));
    const auto diamonds = stats.DiamondButton("", ButtonPosition, CardButtonSize)
                              .Named(fmt::format("Upgrade hero {} for diamonds", id));
    coins.Icon("arrow_up", {-104, 5}, 38);
    upgrade.buyCoinBtn = coins;
    upgrade.priceCoinTxt = coins.Amount();
    upgrade.buyDiamondBtn = diamonds;
    upgrade.priceDiamondTxt = diamonds.Amount();
    upgrade.buyAdsBtn = stats.AdButton("UPGRADE", ButtonPosition, CardButtonSize)
                            .Named(fmt::format("Upgrade hero {} for ad", id));
}

void AddOffer(const Box& offer, UpgradeCharacter& upgrade, int id) {
    // A grey card of full size that covers the blue one, so the whole card looks locked while the
    // offer is visible.
    offer.Card(Tone::Grey, {}, CardSize);
    offer.Icon("lock", {TextX, 20}, 52);
    upgrade.txtUnlockAt = offer.Label(TextStyle::Tiny, ButtonPosition, CardButtonSize.x);
    const auto buy =
        offer.DiamondButton("", ButtonPosition, CardButtonSize).Named(fmt::format("Buy hero {}", id));
    upgrade.getCharacterDiamondBtn = buy;
    upgrade.displayDiamondBuyCharBtnText = buy.Amount();
    upgrade.getCharacterBtn =
        offer.AdButton("GET", ButtonPosition, CardButtonSize).Named(fmt::format("Get hero {} for ad", id));
}

void AddCard(const Box& strip, int rosterIndex) {
    // `at` checks the range and throws for an index outside the list.
    const int id = GameConfiguration::listIDCharacter.at(rosterIndex);
    const auto card = strip.Card(Tone::Blue, {}, CardSize).Named(fmt::format("Card of hero {}", id));
    auto& upgrade = card.Add<UpgradeCharacter>();
    // This is the index into the list, not the hero's own id; that one is used here only in the
    // names of entities.
    upgrade.id = rosterIndex;
    upgrade.colorOnLock = LockedHeroTint;

    const Panel offer = card.Fill("Not owned");
    upgrade.commingSoon = offer;
    // Comes before the portrait and the name, which would otherwise be hidden under the offer's
    // grey card.
    AddOffer(offer, upgrade, id);
    upgrade.avatarImage = AddHeroIcon(card, {-78, 40}, {116, 116});
    upgrade.nameSkinText = card.Label(TextStyle::Small, {TextX, 76}, 146);
    AddStats(card, upgrade, id);
    upgrade.displayCharDoAnim = AddSparkles(card, {-70, 0}, {80, 120}, 7);
}

}  // namespace

Piece<ScrollView> AddUpgradeStrip(const Box& parent) {
    const auto tray = parent.Inset({}, {}).Stretched();
    // Reads the tray's size, so the tray must be stretched already and the parent must have its
    // final size before this function is called.
    const auto strip = tray.ScrollRow({}, tray->GetRect().Size(), CardPitch)
                           .Named("Upgrade cards")
                           .Stretched({.left = 8, .right = 8});
    // std::ssize is signed and compares cleanly with `i`. Cards are added in list order, so a
    // card's place in the strip equals its roster index.
    for (int i = 0; i < std::ssize(GameConfiguration::listIDCharacter); ++i) AddCard(strip, i);
    return strip;
}

}  // namespace ragtag
