/*
 * Chooses at each load between the home screen and going straight into the next level, and carries
 * out the start of a level. Init either shows the content that fits the lasting flags or waits for
 * the scene and calls Play. Play clears the home screen away and may put a hero offer in between;
 * both ways end in CheckPlayCloseBooster, which raises isGamePlay and starts the phases. The flags
 * live in Statics, so they carry decisions from one scene load to the next.
 */
#include "game/level/hud/GameplayMenu.h"

#include "engine/ui/UIText.h"
#include "game/config/GameConfiguration.h"
#include "game/framework/CanvasManager.h"
#include "game/level/flow/LevelZombieManager.h"
#include "game/level/flow/PhaseManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/level/hud/GamePlayUI.h"
#include "game/meta/home/HomePopup.h"
#include "game/meta/home/LotteryDue.h"
#include "game/meta/rewards/DailyRewardDue.h"
#include "game/savegame/GameData.h"
#include "game/savegame/SaveGameManager.h"
#include "game/services/API.h"
#include "game/ui/common/ToastMgr.h"

namespace ragtag {
namespace {

constexpr int LevelsBetweenHomeVisits = 5;
constexpr float BlockedSeconds = 1;
/// Once the curtain of the scene change is gone. The home screen names the folder and says why.
constexpr float SecondsBeforeSaveReminder = 1;
constexpr float SaveReminderSeconds = 4;

bool Lists(const auto& levels, int level) { return std::ranges::find(levels, level) != std::end(levels); }

/// Levels follow each other without a break unless the home screen has something to offer.
bool IsHomeDue() {
    const GameData& data = *GameData::I();
    const int level = data.CurrentLevel();
    // At level 0 the home screen is skipped whatever else holds, even on the first load after a
    // launch.
    if (level == 0) return false;

    const auto& menu = GameplayMenu::Statics();
    const auto& offers = HomePopup::Statics();
    // One reason is enough. Level 10 is due because 10 % 5 is 0; level 7 needs one of the others,
    // such as the first load since the launch.
    return !menu.isAppOpen || level % LevelsBetweenHomeVisits == 0 || offers.newCharacterAvailable ||
           offers.newSkin || IsLotteryDue() || menu.isHome || IsDailyRewardDue();
}

}  // namespace

void GameplayMenu::OnCreate() {
    SingletonUI::OnCreate();
    CheckCharacterUnlock();
}

void GameplayMenu::CheckCharacterUnlock() {
    GameData& data = *GameData::I();
    // A hero moves at most one step per call: it is first marked available, and only a call that
    // already finds it available unlocks it, if it is free. Unlocked heroes and ids without a
    // config are passed over.
    for (const int id : GameConfiguration::listIDCharacter) {
        const CharConfig* config = data.GetConfigCharaterById(id);
        if (data.IsCharacterUnlocked(id) || !config) continue;
        if (!data.IsCharacterAvailable(id)) {
            data.SetCharacterAvailable(id);
        } else if (config->isFreeChar) {
            data.UnlockCharacter(id);
            PostEvent(EventID::UpdateData, this);
        }
    }
}

void GameplayMenu::OnEnable() {
    API::Instance().ShowBanner();
    blockClickObj->SetActive(true);
    // Drops a call left from an earlier enabling, which would otherwise lift the blocker before
    // its full second is over.
    CancelCall("DisableBlockClick");
    CallAfter("DisableBlockClick", BlockedSeconds, [this] { DisableBlockClick(); });
}

void GameplayMenu::Init(const UIArgs&) {
    if (IsHomeDue()) {
        CheckContent();
    } else {
        StartRoutine(WaitForFirstStart());
    }
    // Has to follow IsHomeDue, which reads the flag to recognise the first load.
    Statics().isAppOpen = true;
}

Routine GameplayMenu::WaitForFirstStart() {
    // The menu opens while the scene is still being put together.
    co_await NextFrame();
    // Play hands over to the phase manager, so it waits until all slots have been spawned.
    co_await Until([] { return PhaseManager::Instance().spawnedAllSlot; });
    Play();
}

void GameplayMenu::Play() {
    if (Statics().isGamePlay) return;
    // The wish for the home screen is used up here; left set, it would bring that screen up at the
    // next load too.
    Statics().isHome = false;
    API::Instance().HideBanner();
    GamePlayUI::Instance().SetItemUseIngame();
    // Both contents stay hidden until CheckContent runs at the actual start, which may be after
    // the popup.
    gamePlayContent->SetActive(false);
    menuContent->SetActive(false);
    PhaseManager::Instance().StopSpawnZombieIdleInHome();

    GameData& data = *GameData::I();
    const int heroToTry = data.GetIDCharacterCanTry();
    const int level = data.CurrentLevel();
    // The list counts one higher than CurrentLevel: an entry of 4 matches when the current level
    // is 3. An id of -1 means that there is no hero to offer.
    if (level > data.LevelTryCharacter() && Lists(GameConfiguration::ListLevelShowTryCharacter, level + 1) &&
        heroToTry != -1) {
        // The start is handed to the popup as a callback, so the level does not begin from here.
        CanvasManager::Push(GlobalUIInfo::TryCharacterPopup,
                            {heroToTry, Callback<>(*this, &GameplayMenu::CheckPlayCloseBooster)});
    } else {
        CheckPlayCloseBooster();
    }
}

void GameplayMenu::CheckPlayCloseBooster() {
    ZombieModeManager::Instance().isIdleShootInHome = false;
    characterPowerObject->SetActive(false);
    PostEvent(EventID::StartGame, this);
    Statics().isGamePlay = true;
    if (std::string reminder = SaveGameManager::I().TakeReminder(); !reminder.empty()) {
        // The text is copied into the callback because the local string is gone by the time the
        // call runs.
        CallAfter("SaveReminder", SecondsBeforeSaveReminder,
                  [reminder] { ToastMgr::Show(reminder, SaveReminderSeconds); });
    }
    // Reads isGamePlay, so the flag must be up by now for the level's display to appear.
    CheckContent();
    PhaseManager::Instance().StartGame();
}

void GameplayMenu::StartTutorial() {
    GamePlayUI::Instance().SetItemUseIngame();
    PhaseManager::Instance().StartGame();
}

void GameplayMenu::CheckContent() {
    gamePlayContent->SetActive(Statics().isGamePlay);
    menuContent->SetActive(!Statics().isGamePlay);
}

void GameplayMenu::SetLevelText(LevelType type) {
    levelText->SetText(type == LevelType::Bonus ? "LEVEL BONUS" : LevelZombieManager::LevelLabel());
    GamePlayUI::Instance().SetLevelInfor(type);
}

void GameplayMenu::OpenSettting(bool isPlayingGame) {
    CanvasManager::Push(GlobalUIInfo::SettingPopup, {isPlayingGame});
}

}  // namespace ragtag
