/*
 * Exercises the item buttons of a level, what the items do to zombies and boxes, and the screens
 * where they are bought and equipped. A test sets stock and diamonds, opens a level or the home
 * screen, and then taps labelled controls or spawns an item directly. The buttons answer to the
 * names Item 1 to Item 3, and the third also takes gifts. Damage is read as the loss from one
 * large starting health.
 */
#include <set>

#include "engine/navigation/NavAgent.h"
#include "engine/ui/UIImage.h"
#include "game/combat/enemies/ZombieBase.h"
#include "game/combat/items/BlackHoleItemController.h"
#include "game/combat/items/FreezeAreaItemController.h"
#include "game/combat/items/RocketItemIngameController.h"
#include "game/combat/items/UseItemIngameSlotController.h"
#include "game/combat/props/BreakableBox.h"
#include "game/config/GameConfiguration.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/PoolingManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "support/GameTest.h"

namespace ragtag {
namespace {

using enum ItemIngameType;
using testing::Contains;
using testing::ElementsAre;

class ItemsTest : public GameTest {
protected:
    // Has to outlast the largest loss that is measured, twelve times the squad's damage, so totals
    // up to 83,333 fit.
    static constexpr std::int64_t Sturdy = 1'000'000;

    // The tests rely on the types coming in the order of the slots, so that back() is the third
    // button.
    static std::vector<ItemIngameType> Buttons() {
        std::vector<ItemIngameType> types;
        Scene::ForEach<UseItemIngameSlotController>(
            [&](const auto& button) { types.push_back(button.ItemType()); });
        return types;
    }
    std::int64_t Stock(ItemIngameType type) { return game.Data().AmountItemIngame(type); }
    void SetStock(ItemIngameType type, int amount) {
        // The store is given a difference: with 5 in stock and 3 wanted, that is -2.
        game.Data().SetAmountItemIngame(type, amount - Stock(type));
    }
    static std::int64_t Price(ItemIngameType type) {
        return GameConfiguration::PriceShopItemIngame(type, true);
    }
    void WaitForAd() {
        game.WaitFor("the ad", [&] { return game.Ads().showing.has_value(); });
    }

    /// A zombie that is out of the ground, stands still and survives anything.
    ZombieBase& Dummy(Vec2 position) {
        ZombieBase& zombie = game.SpawnZombie(ZombieType::Normal, position);
        zombie.SetZombieSpeed(0);
        game.WaitFor("the zombie", [&] { return !zombie.IsSpawning(); });
        // Stopped on both sides of the wait, so that it neither walks off while it rises nor keeps
        // a speed that spawning gave it.
        zombie.SetZombieSpeed(0);
        zombie.SetHealth(Sturdy);
        return zombie;
    }
};

TEST_F(ItemsTest, AButtonUsesOneItemAndThenCoolsDown) {
    SetStock(Shockware, 3);
    StartInHall();
    ASSERT_THAT(Buttons(), ElementsAre(Shield, RocketRain, Shockware));
    game.Tap("Item 3");
    EXPECT_THAT(game.Texts(), Contains("5s"));
    // Of the 5 seconds 3.8 are then left, shown rounded up as 4s. The key pressed at that point
    // must have no effect.
    game.Run(1.2f);
    EXPECT_THAT(game.Texts(), Contains("4s"));
    game.Press(Key::Digit3);
    EXPECT_EQ(Stock(Shockware), 2);

    // Brings the time since the first use to 5.2 seconds, past the cool-down.
    game.Run(4);
    game.Press(Key::Digit3);
    EXPECT_EQ(Stock(Shockware), 1);
    EXPECT_EQ(ZombieModeManager::Instance().usedItemCount, 2);
}

TEST_F(ItemsTest, AnEmptyButtonSellsItsItemOverTheHaltedLevel) {
    SetStock(Shield, 0);
    StartInHall();
    // Enough for exactly one purchase, so the second tap on BUY leads to the shop for diamonds
    // instead.
    game.Data().SetDiamond(Price(Shield));
    game.Tap("Item 1");
    game.WaitForScreen(GlobalUIInfo::BuyItemPopup);
    const double haltedAt = Time::Now();

    game.Tap("BUY diamond");
    EXPECT_EQ(Stock(Shield), 1);
    EXPECT_EQ(game.Data().Diamond(), 0);
    game.Tap("BUY diamond");
    game.WaitForScreen(GlobalUIInfo::IAPShopPopup);
    game.Tap("Close");
    game.WaitFor("the shop to close", [&] { return !game.IsOpen(GlobalUIInfo::IAPShopPopup); });

    game.Tap("FREE");
    WaitForAd();
    // An ad that is closed early gives nothing. The stock is looked at while the second ad is
    // still open, since the item may come only when that one is finished.
    game.Ads().Close();
    game.Tap("FREE");
    WaitForAd();
    EXPECT_EQ(Stock(Shield), 1);
    game.Ads().FinishRewarded();
    game.Tap("Close");
    EXPECT_EQ(Stock(Shield), 2);
    // Game time has stood still through all the purchases, and it still does a second after the
    // popup was closed. RunUntil then waits for the scale to return to 1.
    game.Run(1);
    EXPECT_EQ(Time::Now(), haltedAt);
    EXPECT_TRUE(game.RunUntil([] { return Time::Scale() == 1; }));
    EXPECT_EQ(ZombieModeManager::Instance().usedItemCount, 0);
}

/// The colours of a button's pictures, apart from how see-through they are, and how solid its disc is.
struct ButtonLook {
    std::set<std::array<float, 3>> colours;
    float discOpacity = 0;
};

// Hidden and fully transparent images are left out, as they add nothing to the look. Alpha stays
// out of the colours, so two buttons that differ only in opacity have equal sets; the disc's alpha
// is kept apart for its own check.
ButtonLook LookOf(ItemIngameType type) {
    ButtonLook look;
    Scene::ForEach<UseItemIngameSlotController>([&](const UseItemIngameSlotController& button) {
        if (button.ItemType() != type) return;
        button.GetEntity().ForEachInChildren<UIImage>([&](const UIImage& image) {
            if (!image.GetEntity().IsActiveInHierarchy() || image.Alpha() == 0) return;
            look.colours.insert({image.color.r, image.color.g, image.color.b});
        });
        look.discOpacity = button.circleInsideImage->Alpha();
    });
    return look;
}

// A control fades as a whole while the fight is under it, so an empty button must differ in colour.
TEST_F(ItemsTest, AButtonWithNoneLeftIsGreyRatherThanSeeThrough) {
    SetStock(Shockware, 1);
    SetStock(RocketRain, 0);
    StartInHall();
    const ButtonLook full = LookOf(Shockware);
    const ButtonLook empty = LookOf(RocketRain);
    EXPECT_NE(empty.colours, full.colours);
    EXPECT_EQ(empty.discOpacity, full.discOpacity);

    game.Tap("Item 3");
    // Longer than the 5 seconds of cooling down, so that the lack of stock alone decides the
    // colours.
    game.Run(6);
    EXPECT_EQ(LookOf(Shockware).colours, empty.colours) << "the button that ran out";
}

TEST_F(ItemsTest, RocketsAndTheShockwaveStrikeZombiesAndBoxesOnceButNoBoss) {
    std::string plan = Hall;
    // Puts a box, written w, three cells to the right of S.
    plan.replace(plan.find("S..."), 4, "S..w");
    game.StartLevel(2, {.plan = plan});
    auto& box = *Scene::FindFirst<BreakableBox>();
    box.maxHealth = box.currentHealth = Sturdy;
    const ZombieBase& near = Dummy(box.Position() + Vec2{0, -2});
    const ZombieBase& far = Dummy(At(14, 4));
    // The boss stands nearer to the box than the zombie 2 units below it, so distance cannot be
    // what spares it. It is spawned as a normal zombie and becomes a boss afterwards.
    ZombieBase& boss = Dummy(box.Position() + Vec2{0, 1.8f});
    boss.type = ZombieType::Boss;
    const std::int64_t total = game.Data().TotalDameOfAllCharacter();

    Spawn<RocketItemIngameController>(NamePrefabPool::RocketIngame, box.Position()).Active();
    game.Run(0.5f);
    // A rocket takes twice the total and the shockwave ten times. With a total of 100, 200 are
    // gone after the rocket and 1200 at the end; a second hit from either would break the
    // equality.
    EXPECT_EQ(Sturdy - near.CurrentHealth(), 2 * total);
    EXPECT_EQ(Sturdy - box.currentHealth, 2 * total);

    game.Tap("Item 3");
    game.Run(2);
    EXPECT_EQ(Sturdy - near.CurrentHealth(), 12 * total);
    EXPECT_EQ(Sturdy - box.currentHealth, 12 * total);
    EXPECT_EQ(far.CurrentHealth(), Sturdy);
    EXPECT_EQ(boss.CurrentHealth(), Sturdy);
}

TEST_F(ItemsTest, FrostSlowsAZombieUntilItLeavesOrTheIceMelts) {
    StartInHall();
    ZombieBase& zombie = Dummy(At(12, 4));
    Spawn<FreezeAreaItemController>(NamePrefabPool::FreezeAreaItem, At(12, 4)).ActiveFreeze();
    // Frost leaves a fifth of the speed, so 0.1 becomes 0.02. At such speeds the zombie hardly
    // moves, and it is SetPosition that takes it off the ice and back.
    zombie.SetZombieSpeed(0.1f);
    const auto speedAfter = [&](float seconds) {
        game.Run(seconds);
        return zombie.agent->maxSpeed;
    };
    EXPECT_NEAR(speedAfter(1), 0.02f, 1e-4f);
    zombie.SetPosition(At(16, 4));
    EXPECT_NEAR(speedAfter(0.1f), 0.1f, 1e-4f);
    zombie.SetPosition(At(12, 4));
    // The patch still works 5.1 seconds after it was laid and has melted by 6.1.
    EXPECT_NEAR(speedAfter(4), 0.02f, 1e-4f);
    EXPECT_NEAR(speedAfter(1), 0.1f, 1e-4f);
}

TEST_F(ItemsTest, AZombieOnTwoPatchesOfFrostThawsWithTheSecond) {
    StartInHall();
    const ZombieBase& zombie = Dummy(At(12, 4));
    // The patches are laid at 0 and 3.5 seconds. At 7 the first has melted and the second has not,
    // so the end of one must not thaw a zombie that stands on the other. By 10 both are gone.
    for (int patch = 0; patch < 2; ++patch) {
        Spawn<FreezeAreaItemController>(NamePrefabPool::FreezeAreaItem, At(12, 4)).ActiveFreeze();
        game.Run(3.5f);
    }
    EXPECT_TRUE(zombie.isFreeze);
    game.Run(3);
    EXPECT_FALSE(zombie.isFreeze);
}

TEST_F(ItemsTest, AGiftThatComesDuringTheCoolDownIsReadyAtOnce) {
    SetStock(Shockware, 3);
    StartInHall();
    auto& level = ZombieModeManager::Instance();
    game.Tap("Item 3");
    // The gift takes over the third slot without the cool-down of the item before it, so the next
    // tap counts as a second use.
    level.CollectItemSlot3(BlackHole);
    game.Tap("Item 3");
    EXPECT_EQ(level.usedItemCount, 2);
}

TEST_F(ItemsTest, TheBlackHoleGathersZombiesAndLetsThemGo) {
    StartInHall();
    const Vec2 hole = At(9, 4);
    ZombieBase& zombie = Dummy(hole + Vec2{2.8f, 0});
    Spawn<BlackHoleItemController>(NamePrefabPool::BlackHole, hole).ActiveBlackHole();
    game.Run(1);
    // At speed 4 the zombie could soon be far away, so finding it within 1.2 units shows that the
    // hole holds it. Release is shown by more than 3 units, farther than the 2.8 at which it
    // began.
    zombie.SetZombieSpeed(4);
    game.Run(4.5f);
    EXPECT_LT(Distance(zombie.Position(), hole), 1.2f);
    EXPECT_TRUE(game.RunUntil([&] { return Distance(zombie.Position(), hole) > 3; }));
}

TEST_F(ItemsTest, AGiftWorksOnceCostsNoStockAndMakesRoomForTheNext) {
    SetStock(Heal, 2);
    SetStock(Shield, 1);
    StartInHall();
    auto& level = ZombieModeManager::Instance();
    // Heal is in stock as well, and using the gift must leave those 2 alone. None on the button
    // afterwards means that the slot is free for another gift.
    for (const ItemIngameType gift : {Heal, BlackHole}) {
        level.CollectItemSlot3(gift);
        EXPECT_EQ(Buttons().back(), gift);
        if (gift == BlackHole) {
            // Using another button leaves the gift where it is: a second one does not push it out.
            game.Tap("Item 1");
            level.CollectItemSlot3(FreezeArea);
            EXPECT_EQ(Buttons().back(), BlackHole);
        }
        game.Tap("Item 3");
        EXPECT_EQ(Buttons().back(), None);
    }
    EXPECT_EQ(Stock(Heal), 2);
    level.CollectItemSlot3(FreezeArea);
    EXPECT_EQ(Buttons().back(), FreezeArea);
}

TEST_F(ItemsTest, WhatIsEquippedInTheShopIsOnTheButtonsOfTheLevel) {
    game.OpenHome(2, {.plan = Hall});
    SetStock(RocketRain, 0);
    game.Data().SetItemIngameEquip(RocketRain, 2);
    game.Data().SetDiamond(2 * Price(Heal));
    CanvasManager::Push(GlobalUIInfo::ShopItemIngamePopup);
    EXPECT_FALSE(game.Data().IsItemIngameEquiped(RocketRain)) << "it has run out";

    // Heal is out of stock at first, so tapping it leads to a purchase and the choice of slot 1
    // lapses. The last tap finds Heal in stock but no slot to put it in.
    for (const char* tap : {"Slot 1", "Heal", "BUY diamond", "BUY diamond", "Heal"}) game.Tap(tap);
    EXPECT_FALSE(game.Data().IsItemIngameEquiped(Heal)) << "no slot was waiting when it was in stock";
    // Shield is chosen for slot 1 and then for slot 2, and has to end up on the second button
    // alone.
    for (const char* tap : {"Slot 1", "Shield", "Slot 2", "Shield", "Slot 3", "Heal", "Close"}) game.Tap(tap);

    StartInHall();
    EXPECT_THAT(Buttons(), ElementsAre(RocketRain, Shield, Heal));
    game.Tap("Item 3");
    // Two were bought and one has now been used.
    EXPECT_EQ(Stock(Heal), 1);
}

TEST_F(ItemsTest, ACardSellsItsOwnItemAndReportsIt) {
    game.OpenHome(2, {.plan = Hall});
    // The same card is tried on two screens. Each round sets the stock back to 6 and grants the
    // price of one item, so one purchase leaves 7 and no diamonds. The screen must be closed
    // before the next round opens the other.
    for (const auto path : {GlobalUIInfo::ShopItemInGamePopup, GlobalUIInfo::ShopItemInGame}) {
        SetStock(RocketRain, 6);
        game.Data().SetDiamond(Price(RocketRain));
        CanvasManager::Push(path);
        game.Tap("Buy RocketRain");
        EXPECT_THAT(game.Texts(), Contains("x7"));
        EXPECT_EQ(game.Data().Diamond(), 0);
        EXPECT_THAT(game.events.back().parameters,
                    ElementsAre(AnalyticsParameter{"UI_ShopItem", "buy_missile_diamond"}));
        game.Tap("Close");
        EXPECT_TRUE(game.RunUntil([&] { return !game.IsOpen(path); }));
    }
}

}  // namespace
}  // namespace ragtag
