/// The layouts of the supply crate's machine, with its prizes, and of the offer before a level.
#include "content/screens/items/ItemScreens.h"
#include "content/screens/kit/Kit.h"
#include "engine/tween/Animator.h"
#include "game/combat/items/ItemIngameData.h"
#include "game/level/boosters/BoosterItemPopup.h"
#include "game/level/boosters/BoosterItemSlotMachineSlotController.h"
#include "game/level/boosters/ItemBoosterSlotController.h"
#include "game/level/boosters/SlotMachineBoosterItemPopup.h"
#include "game/services/analytics/ScreenAnalytics.h"
#include "game/ui/common/ItemResourceData.h"

namespace ragtag {
namespace {

using Machine = SlotMachineBoosterItemPopup;
using Reel = BoosterItemSlotMachineSlotController;

// Leaves 30 units between reels 330 wide. The prize buttons have the same width and line up with
// them.
constexpr float ReelPitch = 360;
constexpr Vec2 ReelSize{330, 440};
constexpr Vec2 ReelWindow{264, 240};
constexpr Vec2 PrizeButtonSize{330, 124};

// Fills both tables in step: entry n has the same type in each, so one strip of icons serves the
// normal and the premium prizes. The order of the calls is the order on the strip.
void SetPrizes(Machine& machine) {
    // The lists are the amounts for the normal and the premium table: Shield gets {1} and {2, 3}.
    // A prize named without amounts still gets an entry in both tables, with an empty list.
    const auto prize = [&](ItemResourceType type, std::vector<std::int64_t> normal = {},
                           std::vector<std::int64_t> premium = {}) {
        machine.normalRewardConfig.push_back({type, std::move(normal)});
        machine.premiumRewardConfig.push_back({type, std::move(premium)});
    };
    // The machine works out the amount of coins by itself.
    prize(ItemResourceType::Coin);
    prize(ItemResourceType::BigPowerUp);
    prize(ItemResourceType::Shield, {1}, {2, 3});
    prize(ItemResourceType::BlackHole);
    prize(ItemResourceType::Diamond, {1, 2}, {4, 5, 6});
    prize(ItemResourceType::BigHpUp);
    prize(ItemResourceType::RocketRain, {1}, {2, 3});
    prize(ItemResourceType::FreezeArea);
    prize(ItemResourceType::ExtraIncome);
    prize(ItemResourceType::Shockware, {1}, {2, 3});
    prize(ItemResourceType::BigSpeedUp);
    prize(ItemResourceType::Heal, {1}, {2, 3});
}

// Centres the reels around x = 0. With three reels, index 0 gives (0 - 1) * 360 = -360; the
// division by 2.0f keeps the half step that an even count needs.
Vec2 ReelPlace(int index, float y) {
    return {(static_cast<float>(index) - (Machine::ReelCount - 1) / 2.0f) * ReelPitch, y};
}

// Adds the drum, then the strip, then the glass, so that the glass lies over the icons. `prizes`
// must not be empty, because its size is the divisor of the remainder below.
void AddStrip(Reel& reel, const Box& card, const Machine::PrizeTable& prizes) {
    card.Picture("ui/items/reel_drum");
    const Panel window = card.Group("Window", {}, ReelWindow);
    window.Add<RectMask>();
    const Panel strip = window.Group("Strip");
    reel.slotBoosterDisplayObject = strip;
    // One cell more than there are prizes, so the first prize is repeated at the end. With 12
    // prizes, cell 12 shows prize 12 % 12 = 0, and the strip looks the same at both ends.
    const int cells = static_cast<int>(prizes.size()) + 1;
    for (int cell = 0; cell < cells; ++cell) {
        // The cell lies at the negative of its strip position, so moving the strip to
        // StripPosition(cell, cells) brings this cell to the middle of the window. The coin only
        // stands in until the next line sets the sprite.
        const auto icon = strip.Icon("coin", -Reel::StripPosition(cell, cells), 150);
        icon->sprite = IconOf(prizes[cell % prizes.size()].itemResourceType);
        // One label for each cell, the repeated one included, so the list is indexed by cell and
        // is one longer than the prize table.
        reel.valueText.push_back(icon.Label(TextStyle::Large, {104, -52}, 210).AlignRight());
    }
    card.Picture("ui/items/reel_glass");
}

Reel& AddReel(Machine& machine, const Box& panel, int index) {
    const bool isFree = index == Machine::FreeReel;
    const auto card =
        panel.CardButton(fmt::format("Reel {}", index + 1), Tone::Blue, ReelPlace(index, 50), ReelSize);
    // The whole card reacts to a click. The index is copied into the handler because this
    // parameter is gone when the click comes; the machine is held by reference.
    card.OnClick(machine, [&machine, index] { machine.CheckSlotClick(index); });
    auto& reel = card.Add<Reel>();
    reel.frameImage = card.Background();
    reel.normalFrameSprite = &ToneSprite("card", Tone::Blue);
    reel.premiumFrameSprite = &ToneSprite("card", Tone::Purple);
    reel.selectedFrameSprite = &ToneSprite("card", Tone::Gold);

    card.Label(isFree ? "FREE" : "PREMIUM", TextStyle::Body, {0, 166})
        .Tinted(isFree ? Color{} : Palette::Gold);
    // Only the types are read from the normal table, and they match those of the premium one.
    // SetPrizes must have run before.
    AddStrip(reel, card, machine.normalRewardConfig);
    reel.nameText = card.Label(TextStyle::Body, {0, -162}, 290);
    // Slightly larger than the window, at 308 by 258, and added after the strip, so it covers the
    // icons while it is visible.
    const auto note = card.Inset({}, ReelWindow + Vec2{44, 18});
    reel.detailObject = note;
    reel.detailText = note.Paragraph("", TextStyle::Small, {}, ReelWindow - Vec2{0, 20});

    Entity& whole = card.GetEntity();
    // A single swell: the sine is 0 at t = 0, 1 at t = 0.5 and 0 again at t = 1, so the card grows
    // to 1.07 and returns to its normal size.
    const auto jolt = [&whole](float t) { whole.SetLocalScale(1 + 0.07f * std::sin(t * Pi)); };
    reel.doAnim = card.Add<Animator>();
    reel.doAnim->realTime = true;
    // Not set as the state on enabling, unlike the bulbs' chase below, so the jolt waits until it
    // is played.
    reel.doAnim->AddState({.name = "Stop", .seconds = 0.22f, .pose = jolt, .events = {}});
    return reel;
}

/// A row of bulbs along which the light runs.
void AddBulbs(const Box& panel, float y) {
    constexpr int count = 24;
    constexpr int period = 3;
    const Panel row = panel.Row({0, y}, 60);
    std::vector<UIImage*> bulbs;
    bulbs.reserve(count);
    // `&*` turns the piece into a plain pointer to its image. The pointers own nothing; the bulbs
    // belong to the same row as the animator that uses them.
    for (int i = 0; i < count; ++i) bulbs.push_back(&*row.Picture("ui/items/bulb"));
    // Copies the list, because the local one is gone when the animation runs. One bulb in three is
    // lit: at t = 0.5, the step is int(1.5) = 1, so bulbs 1, 4, 7 and so on shine. The last
    // remainder turns step 3, at t = 1, back into 0.
    const auto chase = [bulbs](float t) {
        for (int i = 0; i < count; ++i)
            bulbs[i]->color =
                i % period == static_cast<int>(t * period) % period ? Color{} : Color::Hex(0x9a7f8c);
    };
    auto& lights = row.Add<Animator>();
    lights.realTime = true;
    // Three steps in 0.6 seconds, so the light moves on every 0.2 seconds.
    lights.AddState({.name = "Chase", .seconds = 0.6f, .loop = true, .pose = chase, .events = {}});
    lights.stateOnEnable = "Chase";
}

void BuildSlotMachine(Entity& root) {
    constexpr float buttonY = -284;
    auto& machine = root.Add<Machine>();
    root.Add<ScreenAnalytics>(AnalyticID::ScreenID::Popup_start_world_roll_item);
    // Has to come before the reels are added, since AddStrip builds one cell for each entry it
    // finds in the table.
    SetPrizes(machine);
    const Panel panel = PopupFrame(machine, "GET ONE BOOSTER", {1520, 780});
    machine.titleText = panel.Caption();
    AddBulbs(panel, 296);
    AddBulbs(panel, -196);
    for (int i = 0; i < Machine::ReelCount; ++i) {
        machine.listBoosterItemSlotMachineSlot[i] = AddReel(machine, panel, i);
        // A question mark holds the place of each prize button. It is 12 units smaller each way,
        // so the button added later covers it completely.
        panel.Inset(ReelPlace(i, buttonY), PrizeButtonSize - Vec2{12, 12})
            .Icon("question", {}, 60)
            .Tinted(Palette::Pale.WithAlpha(0.4f));
    }

    // Made after the reels and the question marks to lie above them. The prize buttons, the info
    // button and the close button are all inside, so they appear and vanish together.
    const Panel choice = panel.Fill("Choice");
    machine.choiceObject = choice;
    for (int i = 0; i < Machine::ReelCount; ++i) {
        const Vec2 place = ReelPlace(i, buttonY);
        // The free reel's prize is taken with a plain button, the others with an ad button; the
        // handler below makes the same distinction.
        const auto button = i == Machine::FreeReel
                                ? choice.TextButton("TAKE", place, Tone::Green, PrizeButtonSize)
                                : choice.AdButton("TAKE", place, PrizeButtonSize);
        button.Named(fmt::format("Prize {}", i + 1)).OnClick(machine, [&machine, i] {
            // Selects this button's reel first, because the calls that claim the prize are given
            // no index. Without it they couldn't be told which reel was meant.
            machine.CheckSlotClick(i);
            i == Machine::FreeReel ? machine.GetFreeButtonClick() : machine.GetAdsButtonClick();
        });
    }
    choice.IconButton("info", {30, -22}).At(Anchor::TopLeft).OnClick(machine, &Machine::ShowDetailText);
    choice.CloseButton().OnClick(machine, &Machine::Close);
}

// Each card has its own controller, and its buttons report to that one instead of the popup, so a
// card needs nothing from its neighbours.
void AddOffer(const Box& row, ItemIngameType type) {
    const auto card = row.Card(Tone::Purple, {}, {360, 520});
    auto& offer = card.Add<ItemBoosterSlotController>();
    offer.itemIngameType = type;
    // Derived from the same argument as the line above, so the two kinds of type can't disagree.
    offer.itemResourceType = ResourceTypeOf(type);
    offer.itemName = card.Label(TextStyle::Body, {0, 210}, 310);
    const auto stage = card.Inset({0, 30}, {316, 284});
    offer.itemIconImage = AddShowcase(stage, {}, 170);
    stage.RoundButton("info", {112, 96}, Tone::Blue, 76)
        .OnClick(offer, &ItemBoosterSlotController::InfoButtonClick);
    card.AdButton("TAKE", {0, -178}, {316, 110})
        .Named(fmt::format("Take {}", EnumName(type)))
        .OnClick(offer, &ItemBoosterSlotController::GetItemAdsButtonClick);
}

void BuildBoosterItemPopup(Entity& root) {
    auto& screen = root.Add<BoosterItemPopup>();
    screen.itemResourceData = &ItemResourceData::Get();
    root.Add<ScreenAnalytics>(AnalyticID::ScreenID::Popup_roll_item_choose_one);
    const Panel panel = PopupFrame(screen, "HEAD START", {1260, 760});
    screen.closeButton = panel.CloseButton().OnClick(screen, &BoosterItemPopup::Close);
    panel.Label("Take one item with you into the level", TextStyle::Body, {0, 254}).Tinted(Palette::Pale);
    // Cards 360 wide at a pitch of 390 leave 30 between them; three take up 1140 of the popup's
    // 1260, so a fourth wouldn't fit.
    const Panel row = panel.Row({0, -62}, 390);
    // Only the kinds that work without a stock: the others would give a button that offers to sell them.
    for (const auto type : {ItemIngameType::Heal, ItemIngameType::FreezeArea, ItemIngameType::BlackHole})
        AddOffer(row, type);
}

}  // namespace

// The builders are local to this source file, so this function is the way for the rest of the
// program to reach them.
void RegisterBoosterScreens() {
    RegisterScreen(GlobalUIInfo::SlotMachineBoosterItemPopup, BuildSlotMachine);
    RegisterScreen(GlobalUIInfo::BoosterItemPopup, BuildBoosterItemPopup);
}

}  // namespace ragtag
