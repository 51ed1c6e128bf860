/*
 * Fills the home screen when it starts and opens at most one of the new hero, new skin and lottery
 * offers by itself. What a level has to offer arrives through `Statics()`, whose flags are cleared
 * as they are read, while the progress shown comes from `GameData`. The check methods record in
 * member flags what they opened, and later checks hold back accordingly. Most buttons just push
 * another menu, but stepping to another world stores the new level and reloads the scene. Buying a
 * hero announces an event that this screen also listens to.
 */
#include "game/meta/home/HomePopup.h"

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/combat/presentation/MixSkinManager.h"
#include "game/config/GameConfiguration.h"
#include "game/framework/AudioManager.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/SceneLoadManager.h"
#include "game/level/flow/LevelZombieManager.h"
#include "game/level/hud/GameplayMenu.h"
#include "game/meta/Payment.h"
#include "game/meta/characters/HeroRewards.h"
#include "game/meta/characters/LoadIconByID.h"
#include "game/meta/characters/SkinTutorial.h"
#include "game/meta/home/LotteryDue.h"
#include "game/meta/rewards/DailyRewardDue.h"
#include "game/meta/shop/IAPShopPopup.h"
#include "game/savegame/GameData.h"
#include "game/services/analytics/TrackingManager.h"

namespace ragtag {
namespace {

constexpr float DailyRewardDelay = 0.5f;
constexpr float PlayGlowPeriod = 5;

}  // namespace

// The order of the checks is their priority, because the later ones read flags set by the earlier
// ones. A new hero holds back a new skin, either of them holds back the lottery, and the daily
// reward also waits while the skin tutorial is showing.
void HomePopup::OnStart() {
    CheckSelectSkinTutorial();
    CheckShowNewCharacterPopup();
    CheckShowNewSkinPopup();
    CheckShowLotteryPopup();
    CheckShowDaily();
    CheckButtonUnlockCharacter();
    levelBtnPlayText->SetText(LevelZombieManager::LevelLabel());
    StartRoutine(RepeatFXButtonPlay());
}

void HomePopup::OnEnable() {
    RegisterListener(EventID::UpdatePlayerStats, {*this, &HomePopup::CheckButtonUnlockCharacter});
    CheckButtonSelectWorld();
}

// Takes exactly the same event and method pair as `OnEnable`, so that enabling the screen again
// does not leave it registered twice.
void HomePopup::OnDisable() {
    RemoveListener(EventID::UpdatePlayerStats, {*this, &HomePopup::CheckButtonUnlockCharacter});
}

// The mask and the lifted button stay until `CharacterBtnClick` takes both away.
void HomePopup::CheckSelectSkinTutorial() {
    isShowSelectSkinHome = SkinTutorial::CheckPending();
    if (!isShowSelectSkinHome) return;
    tutSelectSkinObject->SetActive(true);
    SkinTutorial::Lift(characterButton->GetEntity(), CanvasOrder::Highlight);
}

void HomePopup::CheckShowNewCharacterPopup() {
    // Reading the flag also clears it. It outlives the scene load, so otherwise the same hero
    // would be offered again on each return home.
    isShowNewCharacterPopup = std::exchange(Statics().newCharacterAvailable, false);
    if (isShowNewCharacterPopup) CanvasManager::Push(GlobalUIInfo::NewCharacterPopup);
}

// While a hero popup is showing, `&&` stops before the exchange, so `newSkin` stays set.
void HomePopup::CheckShowNewSkinPopup() {
    // A skin that has to give way to a hero is offered on a later visit.
    isShowNewSkinPopup = !isShowNewCharacterPopup && std::exchange(Statics().newSkin, false);
    if (isShowNewSkinPopup) CanvasManager::Push(GlobalUIInfo::NewSkinPopup);
}

void HomePopup::CheckShowLotteryPopup() {
    if (isShowNewCharacterPopup || isShowNewSkinPopup || !IsLotteryDue()) return;
    // `IsLotteryDue` asks for a level above the recorded one, so storing it ends the offer here.
    // With 5 stored, level 5 is no longer due, nor is any earlier level the player steps back to.
    GameData::I()->SetLevelShowLottery(GameData::I()->CurrentLevel());
    CanvasManager::Push(GlobalUIInfo::LotteryPopup);
}

void HomePopup::CheckShowDaily() {
    if (isShowSelectSkinHome || isShowNewCharacterPopup || isShowNewSkinPopup || !IsDailyRewardDue()) return;
    CallAfter("ShowDaily", DailyRewardDelay, [this] { ShowDaily(); });
}

Routine HomePopup::RepeatFXButtonPlay() {
    while (true) {
        // The wait comes first, so the first glow appears five seconds after the start.
        co_await Seconds(PlayGlowPeriod);
        ShowFXButtonPlay();
    }
}

void HomePopup::ShowFXButtonPlay() { MixSkinManager::SetAnimation(*fxButtonPlaySkeleton, "fx", false); }

void HomePopup::CheckButtonSelectWorld() {
    const int level = GameData::I()->CurrentLevel();
    worldObject->SetActive(level > 0);
    worldText->SetText(fmt::format("WORLD {}", level));
    // Sets the button and its arrow picture together, so a greyed arrow cannot be pressed. With
    // level 3 unlocked, level 1 offers only the next step, level 2 offers both and level 3 only
    // the previous one.
    const auto offerStep = [this](Button& button, UIImage& arrow, bool usable) {
        button.interactable = usable;
        arrow.sprite = usable ? arrowAvailable : arrowNotAvailable;
    };
    offerStep(*nextWorldBtn, *nextWorldDisplayImage, level < GameData::I()->LevelUnlocked());
    // The very first level has no home screen to step back to.
    offerStep(*preWorldBtn, *preWorldDisplayImage, level >= 2);
}

void HomePopup::SelectWorld(bool isNext) {
    // Nothing in this class sets the flag back, so one instance takes a single step. The new level
    // is not checked against a range here; that rests on `CheckButtonSelectWorld` having disabled
    // the arrows at both ends.
    if (!std::exchange(canChangeWorld, false)) return;
    GameData::I()->SetCurrentLevel(GameData::I()->CurrentLevel() + (isNext ? 1 : -1));
    // Or the reload would start most levels at once, and nobody could step twice.
    GameplayMenu::Statics().isHome = true;
    SceneLoadManager::Instance().LoadSceneHome();
}

// Runs at the start and at each `UpdatePlayerStats` while the screen is enabled, so after a
// purchase the button moves on to the next hero. An id of -1 means there is none to sell, and the
// price and icon must not be looked up with it.
void HomePopup::CheckButtonUnlockCharacter() {
    const int id = GameData::I()->NextIdCharacterCanUnlock();
    unlockCharacterButton->SetActive(id != -1);
    if (id == -1) return;
    diamondPriceUnlockCharacterText->SetText(std::to_string(GameConfiguration::GetDiamondUnlockChar(id)));
    unlockCharacterImage->sprite = &LoadIconByID::Instance().GetIconByCharacter(id, 0);
}

void HomePopup::ButtonUnlockCharacterClick() {
    const int id = GameData::I()->NextIdCharacterCanUnlock();
    if (id == -1) return;
    // The payment comes before the grant. When it fails, the diamond shop opens and the hero, the
    // sound and the tracking are all skipped.
    if (!Payment::TryPay(Currency::Diamond, GameConfiguration::GetDiamondUnlockChar(id)))
        return Payment::OpenShop(Currency::Diamond);
    HeroRewards::GrantHero(id);
    HeroRewards::CheckAchievements(id);
    // `UpdatePlayerStats` is the event that refreshes this screen's own unlock button.
    HeroRewards::Announce(*this, id, {EventID::UpdateData, EventID::UpdatePlayerStats});
    PlaySound("Yeah");
    TrackingManager::Instance().TrackEvent(
        "user_diamond_skin_purchase",
        {{"pack_id", GameConfiguration::GetNameCharById(id, 0)}, {"level", GameData::I()->CurrentLevel()}});
}

void HomePopup::CharacterBtnClick(int id) {
    // Clearing the flag here keeps a later click from lowering a button that is no longer lifted.
    if (std::exchange(isShowSelectSkinHome, false)) {
        SkinTutorial::Lower(characterButton->GetEntity());
        tutSelectSkinObject->SetActive(false);
    }
    GameData::I()->SetCharacterType(id);
    CanvasManager::Push(GlobalUIInfo::CharacterPopup);
}

void HomePopup::Play() { SceneLoadManager::Instance().LoadSceneGamePlay(); }
void HomePopup::ShowDaily() { CanvasManager::Push(GlobalUIInfo::DailyRewardPopup); }
void HomePopup::OnSpinClick() { CanvasManager::Push(GlobalUIInfo::SpinPopup); }
void HomePopup::SelectLevelClick() { CanvasManager::Push(GlobalUIInfo::SelectLevelPopup); }
void HomePopup::AchievementButtonClick() { CanvasManager::Push(GlobalUIInfo::AchievementPopup); }
void HomePopup::PersonalButtonClick() { CanvasManager::Push(GlobalUIInfo::PersonalPopup); }
void HomePopup::ShopItemIngameButtonClick() { CanvasManager::Push(GlobalUIInfo::ShopItemIngamePopup); }
void HomePopup::ShopIAPClick() { IAPShopPopup::Open(); }
void HomePopup::DecorClick() { CanvasManager::Push(GlobalUIInfo::DecorPopup); }
void HomePopup::BossListBtnClick() { CanvasManager::Push(GlobalUIInfo::BossListPopup); }

}  // namespace ragtag
