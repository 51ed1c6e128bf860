/// The display's controls, hints and notification dots.
#include "game/level/hud/GamePlayUI.h"

#include "engine/core/Random.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "game/combat/items/ItemIngameData.h"
#include "game/combat/items/UseItemIngameSlotController.h"
#include "game/framework/CanvasManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/level/hud/CountdownContinue.h"
#include "game/meta/achievements/AchievementManager.h"
#include "game/savegame/GameData.h"
#include "game/services/ResetTimer.h"
#include "game/services/remote/RemoteConfigManager.h"

namespace ragtag {
namespace {

constexpr float IdleMissionButtonAlpha = 0.3f;
/// Later ones light the second achievement dot.
constexpr size_t AchievementsOnFirstDot = 33;

void Show(Entity* optional, bool shown) {
    if (optional) optional->SetActive(shown);
}

// Gives the control a canvas of its own to raise it, and takes that canvas away to put it back.
// Repeated calls change nothing further. Lowering destroys whichever Canvas it finds, so this
// suits controls that have none of their own.
void Highlight(Entity& control, bool lifted) {
    Canvas* canvas = control.Get<Canvas>();
    if (lifted && !canvas) control.Add<Canvas>(CanvasOrder::Highlight);
    if (!lifted && canvas) canvas->DestroyComponent();
}

}  // namespace

void GamePlayUI::OnStart() {
    // The lambda looks up missionAction at each click, so one listener serves every mission.
    // Disabling the button right afterwards keeps the still empty callback from being clicked.
    missionIngameButton->onClick.Add(*this, [this] { missionAction(); });
    DisableMissionIngame();
    // Until the first shot the hints take the place of the item buttons.
    const bool isNewPlayer = !GameData::I()->ControlTutorial();
    shootTutorial->SetActive(isNewPlayer);
    tutorialInforObject->SetActive(isNewPlayer);
    useItemButton->SetActive(!isNewPlayer);
}

// Events posted while the display is off do not reach it, so it refreshes itself on each enable.
// Whatever is registered here has to be removed in OnDisable with the same pair of object and
// method.
void GamePlayUI::OnEnable() {
    RegisterListener(EventID::UpdateBoom, {*this, &GamePlayUI::UpdateInfoBoom});
    RegisterListener(EventID::UpdateData, {*this, &GamePlayUI::UpdateAchievementDots});
    SetItemUseIngame();
    UpdateInfoBoom();
    UpdateDots();
}

void GamePlayUI::OnDisable() {
    RemoveListener(EventID::UpdateBoom, {*this, &GamePlayUI::UpdateInfoBoom});
    RemoveListener(EventID::UpdateData, {*this, &GamePlayUI::UpdateAchievementDots});
}

// A release just clears the flag that the squad reads. A press also ends the shooting hint, and
// the first one ever records the tutorial as done.
void GamePlayUI::ShootButton(bool pressed) {
    ZombieModeManager::Instance().isShoot = pressed;
    if (!pressed) return;
    // Every setter writes the save file, which a burst of taps should not wait for.
    if (!GameData::I()->ControlTutorial()) GameData::I()->SetControlTutorial(true);
    shootTutorial->SetActive(false);
}

void GamePlayUI::SetItemUseIngame() {
    for (int slotID = 0; slotID < std::ssize(listUseItemIngameSlot); ++slotID)
        listUseItemIngameSlot[slotID]->SetupForLevel(slotID);
}

// The last of the three slots is the one for gifts. The info passed on is null for a kind that no
// button can hold.
void GamePlayUI::SetItemUseSlot3(ItemIngameType type) {
    listUseItemIngameSlot.back()->SetupStart(GetItemIngameInfo(type));
}

const ItemIngameInfo* GamePlayUI::GetItemIngameInfo(ItemIngameType type) {
    return ItemIngameData::Get().Find(type);
}

void GamePlayUI::ActiveMissionIngame(Callback<> action) {
    missionIngameButton->SetActive(true);
    missionIngameButton->GetEntity().Get<CanvasGroup>()->alpha = 1;
    missionIngameButton->interactable = true;
    missionAction = std::move(action);
}

// The button stays visible but faint, at an alpha of 0.3. Dropping the action also releases
// whatever it captured, and the hand goes too, so that it does not point at a dead button.
void GamePlayUI::DisableMissionIngame() {
    missionIngameButton->interactable = false;
    missionIngameButton->GetEntity().Get<CanvasGroup>()->alpha = IdleMissionButtonAlpha;
    missionAction = nullptr;
    ActiveHandTutorialMission(false);
}

void GamePlayUI::ActiveHandTutorialMission(bool active) {
    handMissionTutorial->SetActive(active);
    if (active) Ref(handMissionTutorial->Get<Animator>())->Play("Hand_Click");
}

void GamePlayUI::OpenSettting(bool isPlayingGame) {
    CanvasManager::Push(GlobalUIInfo::SettingPopup, {isPlayingGame});
}

// Showing the panel starts the count through its OnEnable, and Continue sets the time scale back
// to 1.
void GamePlayUI::StartCountdown() {
    Time::SetScale(0);
    countdownPanel->SetActive(true);
    // Behind the home screen the count cannot run, and nothing else would end the pause.
    if (!countdownPanel->IsActiveAndEnabled()) countdownPanel->Continue();
}

// The list must not scroll while its first item is lifted. Lifting leaves tutUpgradeObject as it
// is; putting the item back hides it.
void GamePlayUI::SetTutUpgradeItem(bool add) {
    if (scrollRect) scrollRect->SetEnabled(!add);
    if (!add) Show(tutUpgradeObject, false);
    if (firstUpgradeItem) Highlight(*firstUpgradeItem, add);
}

void GamePlayUI::SetTutMissionButton(bool add) { Highlight(missionIngameButton->GetEntity(), add); }

// OnEnable calls this, so the random dot is drawn anew each time the display comes on. The
// achievement dots also follow UpdateData.
void GamePlayUI::UpdateDots() {
    const GameData& data = *GameData::I();
    const auto& remote = RemoteConfigManager::Instance();
    Show(buttonNotifications[RandomDot], Random::Cosmetic().Range(0, 2) == 1);
    UpdateAchievementDots();
    Show(buttonNotifications[SpinDot], ResetTimer::IsDue(data.TimeSpin(), remote.spinConfig2.TimeResetSpin));
    Show(giftNotification,
         ResetTimer::IsDue(data.TimeResetPersonal(), remote.personalConfig.TimeResetPersonal));
}

void GamePlayUI::UpdateAchievementDots() {
    bool onFirst = false;
    bool onSecond = false;
    const auto& states = AchievementManager::Instance().States;
    for (size_t i = 0; i < states.size(); ++i) {
        // Positions 0 to 32 belong to the first dot and 33 onwards to the second, so claimable
        // achievements at 5 and 33 light both. The flags gather the whole list first, which lets a
        // dot go out again when nothing is left to claim.
        if (states[i].IsClaimable()) (i < AchievementsOnFirstDot ? onFirst : onSecond) = true;
    }
    Show(buttonNotifications[AchievementDot], onFirst);
    Show(buttonNotifications[MoreAchievementsDot], onSecond);
}

}  // namespace ragtag
