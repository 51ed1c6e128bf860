/// The layout of the lottery, and its table of prizes.
#include "content/screens/characters/HeroWidgets.h"
#include "content/screens/kit/Kit.h"
#include "content/screens/rewards/RewardScreens.h"
#include "game/meta/rewards/LotterySlotController.h"
#include "game/services/analytics/ScreenAnalytics.h"

namespace ragtag {
namespace {

// One box is built for each skin, so this list also sets how many there are. `AddBox` centres the
// shelf for four.
constexpr std::array BoxSkins{"default", "mint", "violet", "sky"};
// Centre to centre; the 270 wide buttons under the boxes keep a gap of 40.
constexpr float BoxPitch = 310;
// Times the index: the four boxes wait 0, 0.15, 0.3 and 0.45.
constexpr float AppearStagger = 0.15f;

// The leading shares add up to 1: 0.40 + 0.20 + 3 * 0.12 + 0.04. Raising one means lowering
// another to keep that sum. SKIN is the one row without a list of amounts.
std::vector<LotteryPopup::ItemLotteryConfig> PrizeTable() {
    using enum LotteryPopup::TypeItemLottery;
    return {{0.40f, COIN, {300, 500, 800, 1200}}, {0.20f, DIAMOND, {3, 5, 10}}, {0.12f, SHIELD, {1, 2}},
            {0.12f, SHOCKWARE, {1, 2}},           {0.12f, ROCKETRAIN, {1, 2}},  {0.04f, SKIN}};
}

// Item and skin stand on the same spot and both start hidden, so only one of them should be shown
// at a time.
void AddPrizeDisplays(LotterySlotController& slot, const Box& place) {
    // Both grow out of the mouth of the box.
    constexpr Vec2 mouth{0, 40};
    const Panel item = place.Group("Item", mouth).Hidden();
    item.Rays({0, 150}, 340, Palette::Gold);
    slot.rewardItemIconImage = item.Icon("coin", {0, 160}, 150).Bobbing();
    slot.rewardItemValueText = item.Label(TextStyle::Title, {0, 46}, 270).Tinted(Palette::Gold);
    slot.rewardItemObj = item;

    const Panel skin = place.Group("Skin", mouth).Hidden();
    skin.Rays({0, 120}, 400, Palette::Gold);
    slot.characterSkeleton = AddHeroFigure(skin, {0, -6}, 240);
    skin.Tag("NEW SKIN", {0, -30}, 200);
    slot.rewardSkinObj = skin;
}

LotterySlotController& AddBox(LotteryPopup& screen, const Box& shelf, int index) {
    // 1.5 is the middle of the indices 0 to 3, which puts the boxes at -465, -155, 155 and 465.
    // Another number of skins needs another middle.
    const Panel place = shelf.Group(fmt::format("Box {}", index + 1), {(index - 1.5f) * BoxPitch, 0});
    auto& slot = place.Add<LotterySlotController>();
    slot.appearDelay = AppearStagger * index;

    const Panel box = place.Group("Rig", {0, -130});
    slot.boxSkeleton = box.Add<SkeletonGraphic>("ui/gift_box", BoxSkins[index]);
    const Panel mark = box.Group("Mark");
    mark.Label("?", TextStyle::Title);
    // Ties the question mark to the skeleton's own "mark", so that it moves along with the
    // animated box.
    slot.boxSkeleton->Follow("mark", mark.GetEntity());
    slot.textQuestionMark = mark;
    // Added after the rig, so that the prize is drawn over the box.
    AddPrizeDisplays(slot, place);

    constexpr Vec2 below{0, -256};
    constexpr Vec2 size{270, 112};
    // Both buttons have the same place and size and would cover each other if shown together. The
    // handlers hold the slot by reference; it sits on the parent of the buttons.
    slot.openNormalButton = place.TextButton("FREE", below, Tone::Green, size)
                                .Named(fmt::format("Free box {}", index + 1))
                                .OnClick(screen, [&screen, &slot] { screen.OpenBoxNormalClick(slot); });
    slot.openWithAdsButton = place.AdButton("OPEN", below, size)
                                 .Named(fmt::format("Ad box {}", index + 1))
                                 .OnClick(screen, [&screen, &slot] { screen.OpenBoxClick(slot); });
    return slot;
}

void AddBestPrize(LotteryPopup& screen, const Box& row) {
    const Panel place = row.Group("Best prize");
    // The centres of card and shelf are 346 + 476 = 822 apart. Half of each takes 160 + 645 = 805,
    // which leaves a gap of 17.
    const auto card = place.Card(Tone::Gold, {-476, 0}, {320, 650});
    card.Label("BEST PRIZE", TextStyle::Body, {0, 272}, 270);
    const auto well = card.Inset({0, 40}, {276, 380});
    well.Rays({0, 30}, 280, Palette::Gold);
    screen.bestPrizeImageDisplayCharacter = well.Picture("heroes/pistol/icon", {0, 34}, {230, 250}).Bobbing();
    screen.bestPrizeNameText = well.Label(TextStyle::Body, {0, -142}, 244).Tinted(Palette::Gold);
    card.Paragraph("Hidden in one of the boxes!", TextStyle::Small, {0, -226}, {270, 120}).Plain();
    // The whole group, not just the card, since it is the group that holds a place in the row.
    screen.bestPrizeSkinShowObj = place;
}

}  // namespace

void BuildLotteryScreen(Entity& root) {
    auto& screen = root.Add<LotteryPopup>();
    root.Add<ScreenAnalytics>(AnalyticID::ScreenID::Popup_lottery);
    screen.listItemLotteryConfigs = PrizeTable();
    const Panel panel = PopupFrame(screen, "MYSTERY BOXES", LargestPopup);

    // Without a best prize the row closes up and the shelf moves to the middle.
    const Panel row = panel.Row({0, -20}, 346);
    // Goes in before the shelf, as the row is filled from the left.
    AddBestPrize(screen, row);
    const Panel shelf = row.Group("Shelf");
    shelf.Inset({0, 76}, {1270, 498});
    shelf.Picture("ui/gift_box/bunting", {0, 272});
    shelf.Surface("ui/gift_box/shelf", {0, -146}, {1290, 64});
    for (int index = 0; index < std::ssize(BoxSkins); ++index)
        screen.listLottery.emplace_back(AddBox(screen, shelf, index));

    screen.closeButton = panel.CloseButton().OnClick(screen, &LotteryPopup::CloseButtonClick);
    CurrencyBar(root);
}

}  // namespace ragtag
