/// The layouts of the screens and the card that sell usable items.
#include "content/screens/items/ItemScreens.h"
#include "content/screens/kit/Kit.h"
#include "game/combat/items/UseItemIngameSlotController.h"
#include "game/combat/items/shops/BuyItemPopup.h"
#include "game/combat/items/shops/ContentShopItem.h"
#include "game/combat/items/shops/ItemIngameBuySlotController.h"
#include "game/combat/items/shops/ItemIngameEquipSlotController.h"
#include "game/combat/items/shops/ShopItemInGame.h"
#include "game/combat/items/shops/ShopItemIngamePopup.h"
#include "game/services/analytics/ScreenAnalytics.h"

namespace ragtag {
namespace {

/// The number in a corner of a picture.
Piece<UIText> AddCountBadge(const Box& parent, Vec2 position) {
    // The text is returned, not the pill, so a caller can set the number but holds nothing with
    // which to hide the whole badge. The label's limit of 78 leaves 13 units of the 104 wide pill
    // free on either side.
    return parent.Surface("pill", position, {104, 62}).Label(TextStyle::Body, {0, 1}, 78);
}

// The controller is added before any widget because the click bindings and the fields filled below
// need it. Name, detail and stock start as empty texts and are handed over for the controller to
// write.
void BuildBuyItemPopup(Entity& root) {
    auto& screen = root.Add<BuyItemPopup>();
    root.Add<ScreenAnalytics>(AnalyticID::ScreenID::Pup_buy_itemingame);
    const Panel panel = PopupFrame(screen, "BUY ITEM", {1060, 680});
    panel.CloseButton().OnClick(screen, &BuyItemPopup::CloseButtonClick);

    const auto stage = panel.Inset({-280, 60}, {400, 380});
    screen.itemIconImage = AddShowcase(stage, {}, 230);
    // This count isn't kept in a field, unlike the other texts, so the badge goes on reading "1"
    // whichever item is shown.
    AddCountBadge(stage, {126, -136})->SetText("1");

    screen.nameText = panel.Label(TextStyle::Title, {216, 186}, 520).Tinted(Palette::Gold);
    screen.detailText = panel.Paragraph("", TextStyle::Body, {216, 56}, {500, 150});
    screen.stockText = panel.Surface("pill", {216, -86}, {320, 72}).Label(TextStyle::Body, {0, 1}, 280);

    constexpr Vec2 size{460, 130};
    // The chain has to end in `Amount`, which swaps the button for its price text; a call that is
    // meant for the button must come before it. The buttons are 460 wide and centred at -250 and
    // 250, so their inner edges are at -20 and 20, a gap of 40.
    screen.priceTxt = panel.DiamondButton("BUY", {-250, -226}, size)
                          .OnClick(screen, &BuyItemPopup::PriceButtonClick)
                          .Amount();
    panel.AdButton("FREE", {250, -226}, size).OnClick(screen, &BuyItemPopup::AdsButtonClick);
    CurrencyBar(root);
}

// The card has no position of its own, since the shelf is a row that places its children.
ItemIngameBuySlotController& AddBuySlot(const Box& shelf, ItemIngameType type) {
    constexpr Vec2 size{190, 220};
    const auto card = shelf.CardButton(std::string(EnumName(type)), Tone::Blue, {}, size);
    auto& slot = card.Add<ItemIngameBuySlotController>();
    card.OnClick(slot, &ItemIngameBuySlotController::SelectButtonClick);
    slot.itemType = type;
    // This gold card covers the blue face when it is shown. It has to come before the icon and the
    // badge, or it would cover them as well.
    slot.selectedObject = card.Card(Tone::Gold, {}, size);
    slot.iconImage = card.Icon("heal", {0, 32}, 120);
    slot.txtAmountItem = AddCountBadge(card, {0, -60});
    return slot;
}

// `slotID` counts from 0, while the name and the orange badge show it plus one: slot 0 is "Slot
// 1". The plus and the item icon share the middle of the button and are both left showing here;
// each goes to the controller in a field of its own.
ItemIngameEquipSlotController& AddEquipSlot(const Box& row, int slotID) {
    const auto button = row.BareButton(fmt::format("Slot {}", slotID + 1), {}, {190, 190});
    auto& slot = button.Add<ItemIngameEquipSlotController>();
    button.OnClick(slot, &ItemIngameEquipSlotController::EquipButtonClick);
    slot.slotID = slotID;
    // At 206 against a button of 190, the ring reaches 8 units past each edge. It is added first
    // so that the button's inside lies over its middle.
    slot.eqObject = button.Picture("ui/kit/round_gold", {}, {206, 206}).Pulsing(0.05f, 0.8f);
    button.Picture("ui/items/button_inside");
    slot.emptyObject = button.Icon("plus", {}, 56).Tinted(Palette::Pale.WithAlpha(0.5f));
    slot.iconImage = button.Icon("heal", {}, 104);
    button.Picture("ui/items/button_frame");
    button.Picture("ui/kit/round_orange", {-58, 56}, {58, 58})
        .Label(std::to_string(slotID + 1), TextStyle::Small, {0, 1});
    slot.amountItemText = button.Label(TextStyle::Large, {58, -58}, 90);
    return slot;
}

// Fills the left half of the shop, which shows the one item that is picked on the shelf. The texts
// and the picture go inside the stage, but the two buttons hang from the panel, so their positions
// are measured from the panel's centre.
void AddSelectedItem(ShopItemIngamePopup& screen, const Box& panel) {
    const auto stage = panel.Inset({-440, 50}, {580, 500});
    screen.iconItemSelected = AddShowcase(stage, {0, 14}, 220);
    screen.txtItemName = stage.Label(TextStyle::Large, {0, 196}, 500).Tinted(Palette::Gold);
    screen.txtAmount = AddCountBadge(stage, {140, -76});
    screen.txtDetail = stage.Paragraph("", TextStyle::Small, {0, -180}, {500, 90});

    // The buttons line up with the stage above, which spans -730 to -150. Centred at -589 and -291
    // and 282 wide, they cover -730 to -448 and -432 to -150, with 16 between them. A change to
    // the stage's place or width needs new numbers here.
    constexpr Vec2 size{282, 124};
    screen.txtPriceDiamond = panel.DiamondButton("BUY", {-589, -284}, size)
                                 .OnClick(screen, &ShopItemIngamePopup::BuyDiamondButtonClick)
                                 .Amount();
    panel.AdButton("FREE", {-291, -284}, size).OnClick(screen, &ShopItemIngamePopup::BuyAdsButtonClick);
}

void BuildShopItemIngamePopup(Entity& root) {
    auto& screen = root.Add<ShopItemIngamePopup>();
    root.Add<ScreenAnalytics>(AnalyticID::ScreenID::UI_ShopItem);
    const Panel panel = PopupFrame(screen, "ITEMS", {1560, 780});
    panel.CloseButton().OnClick(screen, &ShopItemIngamePopup::Pop);
    AddSelectedItem(screen, panel);

    // The centre of both parts on the right. The belt, 848 wide, then spans -118 to 730, which
    // mirrors the stage's left edge at -730 and leaves 32 between the two halves.
    constexpr float rightX = 306;
    // Four cards of 190 at a pitch of 218 take 3 * 218 + 190 = 844, just within the belt's width
    // of 848. A fifth item for sale would take 1062 and need a smaller pitch or card.
    const Panel shelf = panel.Row({rightX, 190}, 218);
    for (const ItemIngameType type : ItemsForSale)
        screen.listItemIngameBuySlot.emplace_back(AddBuySlot(shelf, type));

    const auto belt = panel.Inset({rightX, -146}, {848, 396});
    belt.Label("ITEM BUTTONS", TextStyle::Large, {0, 144}).Tinted(Palette::Gold);
    const Panel slots = belt.Row({0, -4}, 250);
    // The index in the list equals the slot's `slotID`, as both come from this loop.
    for (int slotID = 0; slotID < UseItemIngameSlotController::SlotCount; ++slotID)
        screen.listItemIngameEquipSlot.emplace_back(AddEquipSlot(slots, slotID));
    belt.Label("Tap a button, then an item to put on it", TextStyle::Small, {0, -148}, 780)
        .Tinted(Palette::Pale);
    CurrencyBar(root);
}

// Serves both the popup and the full screen, which is why it takes the base class and binds
// `Close` from there. The currency bar goes on the screen's root, not into the panel.
void FillWithCards(BaseUIMenu& screen, const Box& panel) {
    panel.CloseButton().OnClick(screen, &BaseUIMenu::Close);
    // The pitch is 350 + 24 = 374, so four cards take 3 * 374 + 350 = 1472 of the panel's 1580 and
    // leave 54 at either side.
    const Panel row = panel.Row({0, -20}, ItemCardSize.x + 24);
    // The returned panels can be dropped, because each card carries its own `ContentShopItem` with
    // its type and its buttons bound to it.
    for (const ItemIngameType type : ItemsForSale) AddItemCard(row, type);
    CurrencyBar(screen.GetEntity());
}

constexpr Vec2 CardShopSize{1580, 780};

void BuildShopItemInGamePopup(Entity& root) {
    auto& screen = root.Add<ShopItemInGamePopup>();
    FillWithCards(screen, PopupFrame(screen, "ITEM SHOP", CardShopSize));
}

// Builds its own backdrop, panel and ribbon where the popup takes them from `PopupFrame`. The
// shade comes first so that it lies under the panel and stops taps beside it without covering the
// cards.
void BuildShopItemInGame(Entity& root) {
    auto& screen = root.Add<ShopItemInGame>();
    screen.UILayer = eUILayer::Popup;
    const Panel window = FullScreen(root);
    window.Shade(Palette::Night);
    const auto panel = window.Surface("panel", {0, -20}, CardShopSize);
    panel.Ribbon("ITEM SHOP", {0, 4}).At(Anchor::Top);
    FillWithCards(screen, panel);
}

}  // namespace

// The rays go in first so that they turn behind the icon. Both they and the bobbing scale with
// `size`: 126 gives rays of about 202 and a bob of 3.5. The "heal" icon is only a start; callers
// keep the returned image in their controller, which can swap the sprite.
Piece<UIImage> AddShowcase(const Box& parent, Vec2 position, float size) {
    parent.Rays(position, 1.6f * size);
    return parent.Icon("heal", position, size).Bobbing({0, size / 36});
}

Panel AddItemCard(const Box& parent, ItemIngameType type, Vec2 position) {
    const Panel card = parent.Group(std::string(EnumName(type)), position, ItemCardSize);
    auto& item = card.Add<ContentShopItem>();
    item.itemType = type;
    card.Card(Tone::Blue, {}, ItemCardSize);
    item.nameText = card.Label(TextStyle::Body, {0, 262}, 300);

    const auto stage = card.Inset({0, 80}, {306, 292});
    item.iconItemSelected = AddShowcase(stage, {0, 44}, 126);
    item.txtAmountItem = stage.Label(TextStyle::Body, {134, 112}, 90).AlignRight().Tinted(Palette::Gold);
    item.detailText = stage.Paragraph("", TextStyle::Tiny, {0, -88}, {276, 92});

    constexpr Vec2 size{306, 98};
    // With no label the button would be called "diamond" on every card, so it is renamed after the
    // item to tell the cards apart. `Named` has to precede `Amount`, or it would rename the price
    // text, which is looked up by its name.
    item.txtPriceDiamond = card.DiamondButton("", {0, -126}, size)
                               .Named(fmt::format("Buy {}", EnumName(type)))
                               .OnClick(item, &ContentShopItem::BuyWithDiamondButtonClick)
                               .Amount();
    card.AdButton("FREE", {0, -232}, size)
        .Named(fmt::format("Free {}", EnumName(type)))
        .OnClick(item, &ContentShopItem::BuyWithAdsButtonClick);
    return card;
}

// Two of these names differ only in the case of one letter: `ShopItemIngamePopup` has the shelf
// and the equip slots, `ShopItemInGamePopup` the row of cards. Mixing them up would open the wrong
// layout.
void RegisterItemShops() {
    RegisterScreen(GlobalUIInfo::BuyItemPopup, BuildBuyItemPopup);
    RegisterScreen(GlobalUIInfo::ShopItemIngamePopup, BuildShopItemIngamePopup);
    RegisterScreen(GlobalUIInfo::ShopItemInGamePopup, BuildShopItemInGamePopup);
    RegisterScreen(GlobalUIInfo::ShopItemInGame, BuildShopItemInGame);
}

}  // namespace ragtag
