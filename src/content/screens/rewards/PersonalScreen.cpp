/// The layout of the board of reward cards, and its tables of items.
#include "content/screens/characters/HeroWidgets.h"
#include "content/screens/kit/Kit.h"
#include "content/screens/rewards/RewardScreens.h"
#include "game/meta/rewards/PersonalItemController.h"
#include "game/meta/rewards/PersonalPopup.h"
#include "game/services/analytics/ScreenAnalytics.h"

namespace ragtag {
namespace {

// Five cards take 4 * 322 + 296 = 1584 across, so a sixth would need a smaller pitch or a smaller
// card.
constexpr int CardCount = 5;
constexpr Vec2 CardSize{296, 466};

// Both tables list the same five types in the same order, and the leading number of each entry
// equals its position. Even the smallest gold amount beats the largest plain one, such as 4000
// coins against 3000.
void SetItemTables(PersonalPopup& board) {
    using enum ItemResourceType;
    board.listItemPersonalInfo = {{0, Coin, {1500, 2000, 3000}},
                                  {1, Diamond, {20, 25, 30}},
                                  {2, Shockware, {3, 4}},
                                  {3, Shield, {3, 4}},
                                  {4, RocketRain, {3, 4}}};
    board.listItemPersonalGoldInfo = {{0, Coin, {4000, 5000, 6000}},
                                      {1, Diamond, {40, 50, 60}},
                                      {2, Shockware, {6, 8}},
                                      {3, Shield, {6, 8}},
                                      {4, RocketRain, {6, 8}}};
}

// Builds the side with the reward and hands its parts to the card. The hero figure and the item
// share one well and overlap, so they are alternatives: a card shows one or the other.
void AddFront(PersonalItemController& card, const Box& turning, bool isGold) {
    const auto front = turning.Card(isGold ? Tone::Gold : Tone::Purple, {}, CardSize);
    card.cardFrontObj = front;
    card.titleText = front.Label(TextStyle::Large, {0, 190}, 240);
    const auto well = front.Inset({0, -2}, {260, 306});
    well.Rays({0, 22}, 260, isGold ? Palette::Gold : Palette::Cyan);

    const auto figure = AddHeroFigure(well, {-8, -88}, 196);
    // The same figure is kept twice, once as the object to show or hide and once as the skeleton
    // to dress and animate.
    card.characterOrSkinObj = figure;
    card.characterSkeleton = figure;
    const Panel item = well.Group("Item");
    card.itemObj = item;
    card.iconItemImage = item.Icon("coin", {0, 48}, 140).Bobbing({0, 5});
    card.itemValueText = item.Label(TextStyle::Large, {0, -62}, 220).Tinted(Palette::Gold);
    card.nameText = well.Label(TextStyle::Small, {0, -120}, 232);

    const auto bar = front.Bar(Tone::Green, {16, -186}, {220, 42});
    bar.Icon("video", {-116, 0}, 54);
    // The bar is the parent of the icon, gauge and text, so hiding it hides the progress as a
    // whole.
    card.progressParrentObj = bar;
    card.fillProgressImage = bar.Gauge();
    card.progressValueText = bar.Label(TextStyle::Small, {0, 1});
}

// All three buttons lie on one spot, one for each state of the card, and only one should be
// visible. The number counts from 1 and keeps the names of the buttons apart from those of other
// cards.
void AddButtons(PersonalItemController& card, const Box& place, int number) {
    constexpr Vec2 below{0, -298};
    constexpr Vec2 size{280, 100};
    card.getAdsButton = place.AdButton("WATCH", below, size)
                            .Named(fmt::format("Watch for card {}", number))
                            .OnClick(card, &PersonalItemController::GetAdsButtonClick);
    card.getItButton = place.TextButton("GET IT", below, Tone::Green, size)
                           .Named(fmt::format("Get card {}", number))
                           .Pulsing(0.04f)
                           .OnClick(card, &PersonalItemController::GetItButtonClick);
    const auto collected = place.IconTextButton("tick", "COLLECTED", below, Tone::Grey, size);
    // It only reports a state: it has no handler and can't be pressed.
    collected->interactable = false;
    card.collectedButton = collected;
}

PersonalItemController& AddCard(PersonalPopup& board, const Box& row, int slot) {
    // The limit comes from the board, so that the look of a slot agrees with the board's own idea
    // of which cards are gold. Here it picks the colours, the hint and the back.
    const bool isGold = slot >= PersonalPopup::FirstGoldCard;
    const Panel place = row.Group("Card");
    auto& card = place.Add<PersonalItemController>();
    // The buttons call the card and not the board, so the card needs its own way back to it.
    card.board = board;
    // What a face-down card holds; its button covers this once it is flipped.
    place.Surface("pill", {0, -294}, {240, 64})
        .Label(isGold ? "A hero?" : "A skin?", TextStyle::Small, {0, 1})
        .Tinted(isGold ? Palette::Gold : Palette::Pale);

    // Holds front and back, which turn together. The hint and the buttons below are children of
    // `place` instead and stay still during the flip.
    const Panel turning = place.Group("Turning");
    card.cardFlipObj = turning;
    AddFront(card, turning, isGold);
    // Lies over the front, having been added after it, and is as large as the card, so a tap
    // anywhere on the back flips it.
    const auto back = turning.BareButton(fmt::format("Flip card {}", slot + 1), {}, CardSize)
                          .OnClick(card, &PersonalItemController::FlipCard);
    back.Picture(isGold ? "ui/cards/back_gold" : "ui/cards/back");
    back.Label("?", TextStyle::Huge, {0, 8}).Pulsing(0.07f, 1.4f);
    back.Label("TAP TO FLIP", TextStyle::Small, {0, -160});
    card.bgCardButton = back;
    // Slots count from 0 and names from 1: slot 0 gets "Flip card 1", "Watch for card 1" and "Get
    // card 1".
    AddButtons(card, place, slot + 1);
    return card;
}

}  // namespace

void BuildPersonalScreen(Entity& root) {
    auto& board = root.Add<PersonalPopup>();
    root.Add<ScreenAnalytics>(AnalyticID::ScreenID::Popup_personal);
    SetItemTables(board);
    const Panel panel = PopupFrame(board, "JUST FOR YOU", LargestPopup);
    panel.CloseButton().OnClick(board, &PersonalPopup::CloseButtonClick);

    // The pitch is the card's width of 296 and a gap of 26.
    const Panel row = panel.Row({0, 72}, 322);
    // The list is filled in slot order, so an index in it is also the slot that `AddCard` compared
    // with `FirstGoldCard`.
    for (int slot = 0; slot < CardCount; ++slot)
        board.listPersonalItemSlot.emplace_back(AddCard(board, row, slot));
    board.infoTimeResetText = panel.Label(TextStyle::Body, {0, -322}, 900).Tinted(Palette::Gold);
    CurrencyBar(root);
}

}  // namespace ragtag
