/*
 * Each enabling draws fresh prize tables, resets the reels and pauses the game; once the popup is
 * open, it picks a prize id for each reel and starts them in turn. Every reel signals its stop,
 * and the last one brings up the choice. A claim, free or after an ad, grants the chosen reel's
 * prize and closes the popup, and disabling it lets the game go on.
 */
#include "game/level/boosters/SlotMachineBoosterItemPopup.h"

#include "engine/core/Random.h"
#include "engine/ui/UIText.h"
#include "game/framework/EventDispatcher.h"
#include "game/level/boosters/BoosterItemSlotMachineSlotController.h"
#include "game/services/API.h"
#include "game/ui/common/ItemResourceData.h"

namespace ragtag {
namespace {

using PrizeTable = SlotMachineBoosterItemPopup::PrizeTable;

constexpr float SecondsBetweenReels = 0.2f;

PrizeTable Drawn(const PrizeTable& table) {
    PrizeTable drawn;
    for (const BoosterItemRewardConfig& prize : table) drawn.push_back(prize.Drawn());
    return drawn;
}

}  // namespace

void SlotMachineBoosterItemPopup::OnCreate() {
    SingletonUI::OnCreate();
    for (int i = 0; i < ReelCount; ++i) {
        listBoosterItemSlotMachineSlot[i]->SetIndexSlot(i);
        listBoosterItemSlotMachineSlot[i]->SetSlotPremium(i != FreeReel);
        // Subscribed here and not in `OnEnable`, which runs at each opening and would add the
        // handler again.
        listBoosterItemSlotMachineSlot[i]->onScrollDone.Add(*this, &SlotMachineBoosterItemPopup::CheckReels);
    }
}

void SlotMachineBoosterItemPopup::Init(const UIArgs& args) {
    // The count is tested first, so the argument is read only when there is one.
    titleText->SetText(args.Size() > 0 && args.At<bool>(0) ? "BOSS DEFEATED" : "GET ONE BOOSTER");
}

void SlotMachineBoosterItemPopup::OnEnable() {
    API::Instance().ShowBanner();
    isShowDetailText = false;
    choiceObject->SetActive(false);
    for (const auto& reel : listBoosterItemSlotMachineSlot) {
        reel->SlotClick(false);
        // Clears the flags of the last opening, which would otherwise let `AllReelsDone` pass
        // before the reels have spun.
        reel->SetStartScroll();
    }
    SetDataAnswerForSlotMachine();
    PostEvent(EventID::PauseGame, this);
}

void SlotMachineBoosterItemPopup::OnDisable() {
    if (API::Exists()) API::Instance().HideBanner();
    PostEvent(EventID::ContinueGame, this);
}

void SlotMachineBoosterItemPopup::SetDataAnswerForSlotMachine() {
    currentNormalRewardConfig = Drawn(normalRewardConfig);
    currentPremiumRewardConfig = Drawn(premiumRewardConfig);
    for (int i = 0; i < ReelCount; ++i) {
        listBoosterItemSlotMachineSlot[i]->SetDataForBoosterItem(i == FreeReel ? currentNormalRewardConfig
                                                                               : currentPremiumRewardConfig);
    }
    listIdRewardNormal.clear();
    // The pool holds positions and not prizes. An id names the same kind in both tables, so the
    // normal one decides for all four reels.
    for (int id = 0; id < std::ssize(currentNormalRewardConfig); ++id) {
        if (currentNormalRewardConfig[id].canAddToSlotMachine) listIdRewardNormal.push_back(id);
    }
}

void SlotMachineBoosterItemPopup::OnOpened() {
    // Picking from an empty pool gives the first prize.
    for (int& id : answer) {
        id = Random::Game().Pick(listIdRewardNormal);
        // Keeps the reels on different prizes while the pool lasts: from 0, 2, 5 and 6, a draw of
        // 5 leaves 0, 2 and 6.
        std::erase(listIdRewardNormal, id);
    }
    StartRoutine(StartReels());
}

Routine SlotMachineBoosterItemPopup::StartReels() {
    for (int i = 0; i < ReelCount; ++i) {
        listBoosterItemSlotMachineSlot[i]->StartScroll(answer[i]);
        // The reels start 0, 0.2, 0.4 and 0.6 seconds in, counted in real time because the level
        // is halted.
        co_await RealSeconds(SecondsBetweenReels);
    }
}

// The same id leads to the normal or the premium amount, depending on the reel. A reel outside 0
// to 3 throws. The reference holds until the next opening draws the tables again.
const BoosterItemRewardConfig& SlotMachineBoosterItemPopup::PrizeOf(int reel) const {
    return (reel == FreeReel ? currentNormalRewardConfig : currentPremiumRewardConfig).at(answer.at(reel));
}

bool SlotMachineBoosterItemPopup::AllReelsDone() const {
    return std::ranges::all_of(listBoosterItemSlotMachineSlot,
                               [](const auto& reel) { return reel->IsScrollDone(); });
}

void SlotMachineBoosterItemPopup::CheckReels() {
    // Runs at every reel's stop, but only the last one gets past this line.
    if (!AllReelsDone()) return;
    choiceObject->SetActive(true);
    for (int i = 0; i < ReelCount; ++i) {
        if (const auto* entry = ItemResourceData::Get().GetInfoByType(PrizeOf(i).itemResourceType))
            listBoosterItemSlotMachineSlot[i]->SetDetailText(entry->nameItem, entry->detail);
    }
}

void SlotMachineBoosterItemPopup::ShowDetailText() {
    // Does nothing while a reel still spins, as the texts are filled in only after the last stop.
    if (!AllReelsDone()) return;
    isShowDetailText = !isShowDetailText;
    for (const auto& reel : listBoosterItemSlotMachineSlot) reel->ShowDetailText(isShowDetailText);
}

void SlotMachineBoosterItemPopup::CheckSlotClick(int id) {
    idClick = id;
    for (const auto& reel : listBoosterItemSlotMachineSlot) reel->SlotClick(reel->IndexSlot() == id);
}

void SlotMachineBoosterItemPopup::GetFreeButtonClick() { Claim(true); }

void SlotMachineBoosterItemPopup::GetAdsButtonClick() {
    // The choice is copied at the tap. If reel 2 is chosen and reel 1 is marked before the ad
    // answers, the prize is still that of reel 2.
    const auto onAnswer = [this, chosen = idClick](bool watched) {
        if (!watched) return;
        // `Claim` pays whatever `idClick` names, so the choice has to be put back first.
        CheckSlotClick(chosen);
        Claim(false);
    };
    API::Instance().ShowReward({*this, onAnswer}, AnalyticID::RewardPlaceID::GetItemBoosterAfterMission);
}

void SlotMachineBoosterItemPopup::Claim(bool isFree) {
    // One prize for each opening, however taps and ads cross.
    if (!IsActiveAndEnabled() || IsClosing()) return;
    GetItem(isFree);
    Close();
}

void SlotMachineBoosterItemPopup::GetItem(bool isFree) {
    PrizeOf(idClick).Grant(isFree);
    // Posted after the grant, so that listeners find the prize already given.
    PostEvent(EventID::UpdateData, this);
    PostEvent(EventID::UpdateItem, this);
}

}  // namespace ragtag
