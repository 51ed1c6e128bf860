/// The layout of the shop: four pages over a row of tabs, and the panel that explains its goods.
#include "content/screens/items/ItemScreens.h"
#include "content/screens/kit/Kit.h"
#include "content/screens/kit/Pager.h"
#include "content/screens/rewards/RewardScreens.h"
#include "game/meta/shop/BuyIAP.h"
#include "game/meta/shop/IAPShopPopup.h"
#include "game/services/analytics/ScreenAnalytics.h"
#include "game/ui/common/ItemResourceData.h"
#include "game/ui/common/SubInfoPopup.h"

namespace ragtag {
namespace {

using enum BuyIAP::ItemType;

// Used for the pager and for each page in it; the two have to agree for a page to fill the view.
constexpr Vec2 PageSize{1560, 640};
// Follows the width of an item card, so offers and items keep a gap of 24 if that width changes.
constexpr float CardPitch = ItemCardSize.x + 24;
// As wide as two cards and the gap between them. At a pitch of `2 * CardPitch` two wide cards are
// again 24 apart, so pages of either kind line up.
constexpr Vec2 WideCardSize{ItemCardSize.x + CardPitch, ItemCardSize.y};

// What differs between offers. The type also decides the colours and the kind of button, and the
// name serves as the card's title and as the name of its button.
struct Offer {
    BuyIAP::ItemType type;
    const char* name;
    const char* picture;
};
constexpr Offer CoinBag{coinFree, "Bag of Coins", "ui/shop/bag"};
constexpr Offer CoinBox{buyBoxOfGoldPack, "Box of Coins", "ui/shop/box"};
constexpr Offer CoinChest{buyBigBoxOfGoldPack, "Chest of Coins", "ui/shop/chest"};
constexpr Offer CoinCart{buyLargeBoxOfGoldPack, "Cart of Coins", "ui/shop/cart"};
constexpr Offer Diamonds{diamonFree, "Handful of Diamonds", "ui/shop/diamonds"};

// The parts of a card that its page still has to connect. The amount is returned and not bound in
// `AddOffer`, because on some pages it belongs to the button and on others to the shop.
struct OfferCard {
    Piece<UIText> amount;
    BuyIAP& button;
};

/// Its button is named after the offer.
OfferCard AddOffer(const Box& row, const Offer& offer, Vec2 size = ItemCardSize) {
    const bool isDiamonds = offer.type == diamonFree;
    // An exact comparison: a card of any third size gets the narrow look with smaller text, rays
    // and picture.
    const bool isWide = size == WideCardSize;
    const auto card = row.Card(isDiamonds ? Tone::Purple : Tone::Gold, {}, size);
    card.Label(offer.name, isWide ? TextStyle::Large : TextStyle::Body, {0, 260}, size.x - 50);

    const auto stage = card.Inset({0, 26}, {size.x - 44, 396});
    const Color color = isDiamonds ? Palette::Cyan : Palette::Gold;
    stage.Rays({0, 36}, isWide ? 380 : 300, color);
    stage.Picture(offer.picture, {0, 40}).Scaled(isWide ? 1.2f : 1).Bobbing({0, 5});
    const auto amount =
        stage.Label(isWide ? TextStyle::Title : TextStyle::Large, {0, -146}, size.x - 80).Tinted(color);

    const Vec2 place{0, -234};
    // Leaves 22 on either side on a narrow card and stops growing at 420 on a wide one.
    const Vec2 buttonSize{std::min(size.x - 44, 420.0f), 100};
    // Two offers, the coin bag and the handful of diamonds, are had for watching an ad. The other
    // three are paid for in diamonds.
    const bool isForAd = isDiamonds || offer.type == coinFree;
    const auto button =
        isForAd ? card.AdButton("FREE", place, buttonSize) : card.DiamondButton("", place, buttonSize);
    // The purchase sits on the button's own entity, and its type tells it what to give.
    auto& buy = button.Named(offer.name).Add<BuyIAP>();
    buy.itemType = offer.type;
    // Only a diamond button has a price to fill in; on an ad button `priceText` is left as it was.
    if (!isForAd) buy.priceText = button.Amount();
    return {amount, buy};
}

// Here the amounts are bound to the `BuyIAP` of each button. The same two offers appear again on
// the diamond and coin pages, where the shop holds the labels.
void FillFreePage(const Box& page) {
    const Panel row = page.Row({}, 2 * CardPitch);
    const OfferCard coins = AddOffer(row, CoinBag, WideCardSize);
    coins.button.txtAmountCoin = coins.amount;
    const OfferCard diamonds = AddOffer(row, Diamonds, WideCardSize);
    diamonds.button.txtAmountDiamon = diamonds.amount;
}

// Every item for sale gets a card in a single row. Nothing wraps, so a longer list has to fit the
// width of the page.
void FillItemPage(const Box& page) {
    const Panel row = page.Row({}, CardPitch);
    for (const ItemIngameType type : ItemsForSale) AddItemCard(row, type);
}

void FillDiamondPage(IAPShopPopup& shop, const Box& page) {
    const Panel row = page.Row({}, 2 * CardPitch);
    shop.handfulOfDiamondInfoText = AddOffer(row, Diamonds, WideCardSize).amount;

    // The same size as the offer beside it, so the two halves of the page balance.
    const auto uses = row.Inset({}, WideCardSize);
    uses.Label("Diamonds get you", TextStyle::Large, {0, 254}).Tinted(Palette::Cyan);
    const Panel grid = uses.Grid({0, -40}, 2, {330, 256});
    // The first entry spells out `std::pair` because the type of the list is deduced from it; bare
    // braces alone would give the compiler nothing to go by.
    for (const auto& [picture, name] : {std::pair{"heroes/witch/icon", "Heroes"},
                                        {"ui/shop/chest", "Coins"},
                                        {"ui/icons/power_up", "Upgrades"},
                                        {"ui/icons/rocket_rain", "Items"}}) {
        const Panel use = grid.Group(name);
        use.Glow({0, 26}, 280, Palette::Cyan.WithAlpha(0.35f));
        use.Picture(picture, {0, 30}, {160, 160});
        use.Label(name, TextStyle::Body, {0, -82});
    }
}

// The shop has a separate field for each amount, so a new offer here needs a field there too.
void FillCoinPage(IAPShopPopup& shop, const Box& page) {
    const Panel row = page.Row({}, CardPitch);
    shop.bagOfGoldInfoText = AddOffer(row, CoinBag).amount;
    shop.boxOfGoldInfoText = AddOffer(row, CoinBox).amount;
    shop.bigBoxOfGoldInfoText = AddOffer(row, CoinChest).amount;
    shop.largeBoxOfGoldInfoText = AddOffer(row, CoinCart).amount;
}

/// Adds a page, and the tab that turns to it and lights up with it.
Panel AddPage(IAPShopPopup& shop, const Box& pager, const Box& tabs, const std::string& name,
              std::string_view icon) {
    constexpr Vec2 size{320, 104};
    // The number of tabs so far is the index of the new page: 0 for the first call, 3 for the
    // fourth. `shop.scrollSnapRect` must therefore be set before the first page is added.
    const int page = static_cast<int>(shop.scrollSnapRect->pageDots.size());
    const auto tab = tabs.IconTextButton(icon, name, {}, Tone::Blue, size)
                         .Named(name + " tab")
                         .OnClick(shop, [&shop, page] { shop.SelectPageLerp(page); });
    // The gold face is a child of the tab, moved to the front of its children so that it is drawn
    // behind the icon and the name. As a page dot it is switched by the pager. Each page needs
    // exactly one, or the indices of later tabs no longer match.
    const auto lit = tab.Surface("button_gold", {}, size);
    lit.GetEntity().SetSiblingIndex(0);
    shop.scrollSnapRect->pageDots.push_back(lit);
    return pager.Group(name, {}, PageSize);
}

void AddInfoPanel(IAPShopPopup& shop, Entity& root) {
    auto& info = FullScreen(root).Fill("Info").Hidden().Add<SubInfoPopup>();
    shop.subInfo = info;
    const Panel panel = PopupFrame(info, "GOODS", {1160, 640});
    panel.CloseButton().OnClick(shop, &IAPShopPopup::CloseSubPopup);

    constexpr Vec2 size{860, 420};
    // Wider than the pager by 16, which shows as a rim of 8 on either side.
    panel.Inset({0, 10}, size + Vec2{16, 0});
    const auto pager = AddPager(panel, {0, 10}, size);
    using enum ItemResourceType;
    // The order here is the order of the pages.
    for (const ItemResourceType type : {Coin, Diamond, Heal, Shield, RocketRain, Shockware}) {
        // The result is dereferenced at once, so each type listed above needs an entry in
        // `ItemResourceData`.
        const ItemResourceInfo& goods = *ItemResourceData::Get().GetInfoByType(type);
        const Panel page = pager.Group(goods.nameItem, {}, size);
        AddShowcase(page, {-240, 0}, 210)->sprite = goods.icon;
        page.Label(goods.nameItem, TextStyle::Title, {170, 100}, 460).Tinted(Palette::Gold);
        page.Paragraph(goods.detail, TextStyle::Body, {170, -50}, {450, 180});
        // This pager has no dots to count, so its number of pages is raised by hand, by six in
        // all.
        ++pager->pageNum;
    }
    pager->prevButton = panel.IconButton("arrow_left", {-500, 10}, Tone::Orange, 92).Named("Previous");
    pager->nextButton = panel.IconButton("arrow_right", {500, 10}, Tone::Orange, 92).Named("Next");
    pager->pageNumTxt = panel.Label(TextStyle::Body, {0, -246});
    shop.scrollSnapRect_SP = pager;
}

}  // namespace

void BuildShopScreen(Entity& root) {
    auto& shop = root.Add<IAPShopPopup>();
    root.Add<ScreenAnalytics>(AnalyticID::ScreenID::UI_Shop);
    const Panel panel = PopupFrame(shop, "SHOP", {1620, 880});
    panel.CloseButton().OnClick(shop, &IAPShopPopup::CloseButtonClick);
    panel.IconButton("info", {30, -22}, Tone::Blue, 88)
        .Named("About the goods")
        .At(Anchor::TopLeft)
        .OnClick(shop, &IAPShopPopup::OpenSubPopup);

    const auto pager = AddPager(panel, {0, 46}, PageSize);
    // Has to come before the calls of `AddPage`, which read and extend the dots of this pager.
    shop.scrollSnapRect = pager;
    const Panel tabs = panel.Row({0, -342}, 344);
    // The order of these four calls fixes both the tabs from left to right and the page indices:
    // gifts 0, items 1, diamonds 2, coins 3.
    FillFreePage(AddPage(shop, pager, tabs, "GIFTS", "gift"));
    FillItemPage(AddPage(shop, pager, tabs, "ITEMS", "shield"));
    FillDiamondPage(shop, AddPage(shop, pager, tabs, "DIAMONDS", "diamond"));
    FillCoinPage(shop, AddPage(shop, pager, tabs, "COINS", "coin"));

    CurrencyBar(root);
    // Comes last so that the panel, which fills the screen, lies over the shop and the currency
    // bar.
    AddInfoPanel(shop, root);
}

}  // namespace ragtag
