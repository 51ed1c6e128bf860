/// The tuning records that remote configuration can replace. Their defaults are in assets/config/remote.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace ragtag {

// A record's Problem says why the game could not use it, and is empty for a sound one.

struct GameConfig {
    bool ShowInterSpl = false;
    bool NoInternetBlock = false;
    int CoinGetInReward = 0;
    int DiamondGetInReward = 0;
    int CoinCollect = 0;
    bool UseMinimap = false;
    int ValueXCoinShopFollowUpgrade = 0;
    int DiamondWin = 0;
    /// The first skin offers cost no ad.
    bool FreeFirstSkin = false;
    bool useInSceneAds = false;

    static void Fields(auto& json, auto& self) {
        json("ShowInterSpl", self.ShowInterSpl);
        json("NoInternetBlock", self.NoInternetBlock);
        json("CoinGetInReward", self.CoinGetInReward);
        json("DiamondGetInReward", self.DiamondGetInReward);
        json("CoinCollect", self.CoinCollect);
        json("UseMinimap", self.UseMinimap);
        json("ValueXCoinShopFollowUpgrade", self.ValueXCoinShopFollowUpgrade);
        json("DiamondWin", self.DiamondWin);
        json("FreeFirstSkin", self.FreeFirstSkin);
        json("useInSceneAds", self.useInSceneAds);
    }
};

/// The prize wheel. The three lists are never empty and have one entry for each slice.
struct SpinConfig {
    /// Hours between free spins; at least one, or every spin would be free.
    int TimeResetSpin = 0;
    std::vector<int> ListValueSpin;
    /// ItemResourceType values, from Coin to RocketRain.
    std::vector<int> ListTypeSpin;
    /// Weights; at least one is above zero.
    std::vector<float> ListPercentageSpin;
    int CoinOnUnlockedSkin = 0;

    std::string Problem() const;
    static void Fields(auto& json, auto& self) {
        json("TimeResetSpin", self.TimeResetSpin);
        json("ListValueSpin", self.ListValueSpin);
        json("ListTypeSpin", self.ListTypeSpin);
        json("ListPercentageSpin", self.ListPercentageSpin);
        json("CoinOnUnlockedSkin", self.CoinOnUnlockedSkin);
    }
};

using SpinConfig2 = SpinConfig;

/// One list for each hero id. In JSON each is a member of its own, numbered from 1.
using ListPerCharacter = std::array<std::vector<int>, 10>;

void NumberedFields(auto& json, const std::string& name, auto& lists) {
    for (std::size_t id = 0; id < lists.size(); ++id) json(name + std::to_string(id + 1), lists[id]);
}

struct UpgadeCharacterConfig {
    ListPerCharacter ListPriceDiamonUpgradeChar;

    static void Fields(auto& json, auto& self) {
        NumberedFields(json, "ListPriceDiamonUpgradeChar", self.ListPriceDiamonUpgradeChar);
    }
};

/// Read it through GameConfiguration, which knows the fallbacks.
struct BuyCharacterConfig {
    /// By hero id, then by skin index.
    ListPerCharacter ListPriceCoinSkinChar;
    ListPerCharacter ListPriceDiamonSkinChar;
    /// By roster index.
    std::vector<int> ListPriceDiamondCharacter;

    std::string Problem() const;
    static void Fields(auto& json, auto& self) {
        NumberedFields(json, "ListPriceCoinSkinChar", self.ListPriceCoinSkinChar);
        NumberedFields(json, "ListPriceDiamonSkinChar", self.ListPriceDiamonSkinChar);
        json("ListPriceDiamondCharacter", self.ListPriceDiamondCharacter);
    }
};

struct IAPConfig {
    int priceBoxOfGold = 0;
    int priceBigBoxOfGold = 0;
    int priceLargeBoxOfGold = 0;
    int AmountDiamonFree = 0;

    static void Fields(auto& json, auto& self) {
        json("priceBoxOfGold", self.priceBoxOfGold);
        json("priceBigBoxOfGold", self.priceBigBoxOfGold);
        json("priceLargeBoxOfGold", self.priceLargeBoxOfGold);
        json("AmountDiamonFree", self.AmountDiamonFree);
    }
};

/// The power-up that visits the squad in turns.
struct PowerIngame {
    bool canPower = false;
    /// Seconds with the power-up, and seconds between two.
    float countTimePower = 0;
    float countTimeNormal = 0;
    /// Multiplies damage, critical chance and rate of fire.
    float powerValue = 0;

    std::string Problem() const;
    static void Fields(auto& json, auto& self) {
        json("canPower", self.canPower);
        json("countTimePower", self.countTimePower);
        json("countTimeNormal", self.countTimeNormal);
        json("powerValue", self.powerValue);
    }
};

/// Diamond prices of the usable items.
struct ShopItemIngame {
    int HealthPackDiamond = 0;
    int RocketDiamond = 0;
    int ShieldDiamond = 0;
    int ShockwareDiamond = 0;

    std::string Problem() const;
    static void Fields(auto& json, auto& self) {
        json("HealthPackDiamond", self.HealthPackDiamond);
        json("RocketDiamond", self.RocketDiamond);
        json("ShieldDiamond", self.ShieldDiamond);
        json("ShockwareDiamond", self.ShockwareDiamond);
    }
};

struct SettingConfig {
    bool FixedJoystick = false;

    static void Fields(auto& json, auto& self) { json("FixedJoystick", self.FixedJoystick); }
};

/// The shop screen's offers.
struct IAPShopConfig {
    /// What an ad pays.
    int BagOfGoldPack = 0;
    int HandfulOfDiamond = 0;
    /// Coins in each pack.
    int BoxOfGoldPack = 0;
    int BigBoxOfGoldPack = 0;
    int LargeBoxOfGoldPack = 0;
    /// Their prices in diamonds.
    int PriceBoxOfGoldPack = 0;
    int PriceBigBoxOfGoldPack = 0;
    int PriceLargeBoxOfGoldPack = 0;

    std::string Problem() const;
    static void Fields(auto& json, auto& self) {
        json("BagOfGoldPack", self.BagOfGoldPack);
        json("HandfulOfDiamond", self.HandfulOfDiamond);
        json("BoxOfGoldPack", self.BoxOfGoldPack);
        json("BigBoxOfGoldPack", self.BigBoxOfGoldPack);
        json("LargeBoxOfGoldPack", self.LargeBoxOfGoldPack);
        json("PriceBoxOfGoldPack", self.PriceBoxOfGoldPack);
        json("PriceBigBoxOfGoldPack", self.PriceBigBoxOfGoldPack);
        json("PriceLargeBoxOfGoldPack", self.PriceLargeBoxOfGoldPack);
    }
};

struct LotteryConfig {
    /// Boxes opened for an ad until the best prize is certain.
    int MaxCountAdsRewardSkin = 0;
    int CountWinShowLottery = 0;
    bool FreeLotteryFirstOpen = false;
    /// Level indices.
    std::vector<int> LevelShowLottery;

    static void Fields(auto& json, auto& self) {
        json("MaxCountAdsRewardSkin", self.MaxCountAdsRewardSkin);
        json("CountWinShowLottery", self.CountWinShowLottery);
        json("FreeLotteryFirstOpen", self.FreeLotteryFirstOpen);
        json("LevelShowLottery", self.LevelShowLottery);
    }
};

struct PersonalConfig {
    /// Hours until the board of cards is dealt anew; at least one, or each card would be wiped as it is
    /// turned.
    int TimeResetPersonal = 0;

    std::string Problem() const;
    static void Fields(auto& json, auto& self) { json("TimeResetPersonal", self.TimeResetPersonal); }
};

struct RemoteRecords {
    GameConfig gameConfig;
    SpinConfig spinConfig;
    UpgadeCharacterConfig upgadeCharacterConfig;
    BuyCharacterConfig buyCharacterConfig;
    IAPConfig iAPConfig;
    PowerIngame powerIngame;
    ShopItemIngame shopItemIngame;
    SettingConfig settingConfig;
    SpinConfig2 spinConfig2;
    IAPShopConfig iAPShopConfig;
    LotteryConfig lotteryConfig;
    PersonalConfig personalConfig;

    /// Calls `visit(key, record)` for each, in the order in which they are read.
    void ForEachRecord(const auto& visit) {
        visit("GameConfig", gameConfig);
        visit("SpinConfig", spinConfig);
        visit("UpgadeCharacterConfig", upgadeCharacterConfig);
        visit("BuyCharacterConfig", buyCharacterConfig);
        visit("IAPConfig", iAPConfig);
        visit("PowerIngame", powerIngame);
        visit("ShopItemIngame", shopItemIngame);
        visit("SettingConfig", settingConfig);
        visit("SpinConfig2", spinConfig2);
        visit("IAPShopConfig", iAPShopConfig);
        visit("LotteryConfig", lotteryConfig);
        visit("PersonalConfig", personalConfig);
    }
};

}  // namespace ragtag
