/*
 * Keeps the player's record in memory and decides when it goes to the save file. A setter changes
 * Data and calls Save, which marks the change and writes at once only while no Action is open. The
 * frame hooks hold an Action open through each frame, so the changes of one frame go out together
 * at its end. Loading takes the other way: SaveGameManager hands the text to SetData, which
 * replaces the whole record.
 */
#include "game/savegame/GameData.h"

#include "engine/Application.h"
#include "game/config/GameConfiguration.h"
#include "game/config/GameTables.h"
#include "game/framework/AudioManager.h"
#include "game/savegame/ListSearch.h"
#include "game/savegame/SaveGameManager.h"
#include "game/savegame/SaveRepair.h"
#include "game/services/ResetTimer.h"
#include "game/services/analytics/TrackingManager.h"
#include "game/ui/common/ItemResourceData.h"
#include "platform/Platform.h"
#include "platform/json/JsonRecord.h"

namespace ragtag {

// The order counts: the timers are checked against the stamps just loaded, and the first start is
// recognised by a loaded flag.
void GameData::OnCreate() {
    ManualSingletonMono::OnCreate();
    // A second copy must not take the save file over from the one that everybody uses.
    if (I() != this) return;

    LoadData();
    RestartTimersAhead();
    // Were an action still held from an earlier frame, emplace would end it before it opens the
    // new one.
    Application::FrameStarted().Add(*this, [this] { frameAction.emplace(); });
    Application::FrameEnded().Add(*this, [this] {
        frameAction.reset();
        // What did not reach the disk is tried again once a second, even with nothing more to write.
        Platform::Current().dataFolder.Tick(Time::RealNow());
    });
    if (Data.FirstOpen) return;
    // Gathers the three setters into one write, so the file never holds the dates without the
    // flag, or the flag without the dates.
    const Action firstStart;
    SetFirstDate(FormatTime(Platform::Current().clock->Now()));
    SetSubDate(Data.FirstDate);
    SetFirstOpen(true);
}

void GameData::LoadData() {
    RegisterSaveData();
    SaveGameManager::I().Load(/*mandatory=*/true, /*optional=*/true, /*notifyLoaded=*/true);
}

// A stamp later than now would hold its feature back, with the dot that calls for it on the level's screen,
// until its own screen is opened; counted from now, the wait is one period at most.
void GameData::RestartTimersAhead() {
    const Action restart;
    if (const auto restarted = ResetTimer::RestartIfAhead(Data.TimeSpin)) SetTimeSpin(*restarted);
    if (const auto restarted = ResetTimer::RestartIfAhead(Data.timeResetPersonal))
        SetTimeResetPersonal(*restarted);
}

void GameData::OnStart() {
    if (!AudioManager::Exists()) return;
    AudioManager& audio = AudioManager::Instance();
    audio.SetMasterWithVolume(MasterVolume());
    audio.SetMusicVolume(MusicVolume());
    audio.SetSoundFXVolume(SoundFXVolume());
}

// Setting openActions to 0 keeps an action that ends later from writing once more, since EndAction
// ignores a count of 0. The last write comes before Unregister because it goes through
// SaveGameManager, and Close comes last.
void GameData::OnDestroy() {
    Application::FrameStarted().Remove(*this);
    Application::FrameEnded().Remove(*this);
    // Destroyed inside a frame, what that frame changed is still to be written.
    if (std::exchange(openActions, 0) > 0 && DataChanged) Write();
    SaveGameManager::I().Unregister(*this);
    // As the game quits: a folder deleted after the last write comes back whole.
    if (I() == this) Platform::Current().dataFolder.Close();
}

std::string GameData::GetData() const { return ToJson(Data); }

// Returns the problem as text, or an empty string on success. Reading goes into a separate record,
// so text that cannot be read leaves Data as it was; empty text gives the record of a new player.
std::string GameData::SetData(std::string_view data) {
    GameDataSave read;
    if (std::string problem = data.empty() ? "" : ReadJson(data, read); !problem.empty()) return problem;
    if (RepairSave(read)) Log::Warning("The saved game held values out of range, which have been corrected");
    // The move brings in another vector with its own capacity, so the reserve has to follow it.
    // Pointers to heroes' entries taken before a load are not valid after it.
    Data = std::move(read);
    // Screens keep pointers to heroes' entries while more heroes are bought.
    Data.listCharacterData.reserve(GameConfiguration::listIDCharacter.size());
    return {};
}

void GameData::OnAllDataLoaded() { Log::Info("All Data Loaded!!!"); }

void GameData::RegisterSaveData() { SaveGameManager::I().RegisterMandatoryData("GameDataSave", *this); }

void GameData::Save() {
    DataChanged = true;
    if (openActions == 0) Write();
}

// The open actions stay open, so what changes afterwards is still written when the outermost one
// ends. The answer comes from IsSaved and not from the result of Write.
bool GameData::SaveNow() {
    if (DataChanged) Write();
    return IsSaved();
}

bool GameData::IsSaved() const { return !DataChanged && SaveGameManager::I().IsSaved(); }

bool GameData::Write() {
    return SaveGameManager::I().Save(/*mandatory=*/true, /*optional=*/false, /*keepBackup=*/true);
}

// Without a GameData the action counts nothing and its end does nothing.
GameData::Action::Action() : data(GameData::I()) {
    if (data) ++data->openActions;
}

GameData::Action::~Action() {
    if (data) data->EndAction();
}

// Only the outermost end writes. With an action opened inside a frame the count is 2: the inner
// end brings it to 1 and writes nothing, the frame's end brings it to 0 and writes if something
// changed.
void GameData::EndAction() {
    if (openActions > 0 && --openActions == 0 && DataChanged) Write();
}

void GameData::SetCoin(std::int64_t value) {
    StoreCurrency(Data.Coin, Data.TotalUsedCoin, value, "coin_tracking", "used_coin");
}

void GameData::SetDiamond(std::int64_t value) {
    StoreCurrency(Data.Diamond, Data.TotalUsedDiamond, value, "diamond_tracking", "used_diamond");
}

// The amount spent is worked out before the balance is overwritten. Going from 150 to 100 stores
// 50 as lastSpent and reports it; going up to 200 changes the balance alone.
void GameData::StoreCurrency(std::int64_t& balance, std::int64_t& lastSpent, std::int64_t value,
                             const char* event, const char* parameter) {
    if (value < balance) {
        Store(lastSpent, balance - value);
        if (TrackingManager::Exists())
            TrackingManager::Instance().TrackEvent(event, {{parameter, lastSpent}});
    }
    Store(balance, value);
}

// A value above TotalLevel is dropped and the present level stays, whereas SetLevelUnlocked cuts
// it down to TotalLevel. With a total of 100, a value of 101 leaves level 40 at 40 here, but
// stores 100 there.
void GameData::SetCurrentLevel(int value) {
    Store(Data.CurrentLevel, value <= GameConfiguration::TotalLevel ? value : Data.CurrentLevel);
}

void GameData::SetLevelUnlocked(int value) {
    Store(Data.LevelUnlocked, std::min(value, GameConfiguration::TotalLevel));
}

const CharConfig* GameData::GetConfigCharaterById(int id) const { return GameTables::Get().Hero(id); }

const CharConfig* GameData::GetConfigCharacterByType(CharacterNameType type) const {
    return FindBy(GameTables::Get().characters.charConfig, &CharConfig::type, type);
}

const BossInfoConfig* GameData::GetConfigBossByType(BossType type) const {
    return FindBy(GameTables::Get().bosses.listBossInfo, &BossInfoConfig::type, type);
}

const ItemResourceInfo* GameData::GetItemResourceInfo(ItemResourceType type) const {
    return ItemResourceData::Get().GetInfoByType(type);
}

// With 50 rows, level 70 takes row 49 and level -1 takes row 0. The table must have at least one
// row, or the clamp has no valid range.
const LevelDataInfo& GameData::GetLevelDataInfo(int level) const {
    const std::vector<LevelDataInfo>& rows = GameTables::Get().levels.levelDataInfo;
    return rows[std::clamp(level, 0, static_cast<int>(rows.size()) - 1)];
}

bool GameData::IsBossInLevelDefeated(int bossID) const {
    return FindBy(Data.ListBossDefeatInLevel, &BossDefeatLevelData::bossID, bossID) != nullptr;
}

// The first defeat adds an entry with a count of 1. IsBossInLevelDefeated looks only for the
// entry, so one must not be added for a boss that is still undefeated.
void GameData::SetBossDefeatInLevel(int bossID) {
    if (auto* boss = FindBy(Data.ListBossDefeatInLevel, &BossDefeatLevelData::bossID, bossID)) {
        ++boss->defeatTimes;
    } else {
        Data.ListBossDefeatInLevel.push_back({bossID, 1});
    }
    Save();
}

// For a stored card the reward's type, id and value stay as they were first stored; other rewards
// need ResetListPersonalItemData first.
void GameData::SetPresonalItemData(const PersonalItemData& item) {
    if (auto* card = FindBy(Data.ListPersonalItemData, &PersonalItemData::id, item.id)) {
        card->progress = item.progress;
        card->isFlip = item.isFlip;
        card->isCollected = item.isCollected;
    } else {
        Data.ListPersonalItemData.push_back(item);
    }
    Save();
}

void GameData::ResetListPersonalItemData() { Store(Data.ListPersonalItemData, {}); }

}  // namespace ragtag
