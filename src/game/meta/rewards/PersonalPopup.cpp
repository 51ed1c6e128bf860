/*
 * Deals the reward cards, keeps them in the saved game and clears the board when its period runs
 * out. Opening the screen lays out the saved records, and a card in mid-flip comes back here to
 * have its reward drawn. Both paths lead to CheckTimeReset, which keeps one countdown going. The
 * draws read the saved list to avoid repeats, so a new reward has to be saved before the next one
 * is drawn.
 */
#include "game/meta/rewards/PersonalPopup.h"

#include <algorithm>
#include <optional>

#include "engine/core/Random.h"
#include "engine/ui/UIText.h"
#include "game/meta/rewards/PersonalItemController.h"
#include "game/savegame/GameData.h"
#include "game/services/ResetTimer.h"
#include "game/services/remote/RemoteConfigManager.h"
#include "game/ui/common/AbbrevationUtility.h"
#include "game/ui/common/ItemResourceData.h"

namespace ragtag {
namespace {

/// A gold card offers one of the next few heroes of the roster.
constexpr size_t HeroesInReach = 3;

int PeriodHours() { return RemoteConfigManager::Instance().personalConfig.TimeResetPersonal; }

// Looks at the saved cards, collected ones too, so that no two cards of one board offer the same
// skin or hero.
bool IsOnBoard(PersonalRewardType type, int hero, int skin = 0) {
    return std::ranges::any_of(GameData::I()->ListPersonalItemData(), [&](const PersonalItemData& card) {
        return card.rewardType == type && card.rewardID == hero && card.rewardValue == skin;
    });
}

std::optional<PersonalItemData> DrawSkin() {
    constexpr auto type = PersonalRewardType::SKIN;
    std::vector<SkinCharacterNotUnlockData> heroes = GameData::I()->ListSkinCharacterNotUnlock();
    // If hero 1 has skins 1 and 2 left and skin 1 is on the board, only skin 2 stays. A hero left
    // with nothing is then dropped, as a skin must be picked from the one drawn.
    for (auto& hero : heroes)
        std::erase_if(hero.listIDSkinNotUnlock,
                      [&](int skin) { return IsOnBoard(type, hero.characterID, skin); });
    std::erase_if(heroes, [](const auto& hero) { return hero.listIDSkinNotUnlock.empty(); });
    if (heroes.empty()) return std::nullopt;
    const SkinCharacterNotUnlockData hero = Random::Game().Pick(heroes);
    return PersonalItemData{.rewardType = type,
                            .rewardID = hero.characterID,
                            .rewardValue = Random::Game().Pick(hero.listIDSkinNotUnlock)};
}

std::optional<PersonalItemData> DrawHero() {
    constexpr auto type = PersonalRewardType::CHARACTER;
    std::vector<int> heroes = GameData::I()->ListIDCharacterNotUnlock();
    std::erase_if(heroes, [](int hero) { return IsOnBoard(type, hero); });
    if (heroes.empty()) return std::nullopt;
    // Heroes on the board are taken out first, so the reach moves on past them. The minimum
    // matters when fewer than three remain: resizing upwards would add heroes with id 0.
    heroes.resize(std::min(heroes.size(), HeroesInReach));
    return PersonalItemData{.rewardType = type, .rewardID = Random::Game().Pick(heroes)};
}

PersonalItemData DrawItem(const std::vector<ItemPersonalInfo>& table) {
    const ItemPersonalInfo row = Random::Game().Pick(table);
    return {.rewardType = PersonalRewardType::ITEM,
            .rewardID = row.id,
            .rewardValue = Random::Game().Pick(row.rewardValue)};
}

}  // namespace

void PersonalPopup::OnCreate() {
    SingletonUI::OnCreate();
    // The position becomes the id that saved records are matched by, and it also decides the kind
    // of reward and the price in ads.
    for (int i = 0; i < std::ssize(listPersonalItemSlot); ++i) listPersonalItemSlot[i]->id = i;
}

const ItemResourceInfo* PersonalPopup::GetItemResourceInfo(int rowID) const {
    const auto row = std::ranges::find(listItemPersonalInfo, rowID, &ItemPersonalInfo::id);
    return row == listItemPersonalInfo.end() ? nullptr : ItemResourceData::Get().GetInfoByType(row->itemType);
}

void PersonalPopup::CheckDataPersonalItem() {
    DropLostCards();
    const std::vector<PersonalItemData> saved = GameData::I()->ListPersonalItemData();
    if (saved.empty()) return ResetBoard();
    for (const auto& card : listPersonalItemSlot) {
        const auto record = std::ranges::find(saved, card->id, &PersonalItemData::id);
        card->Deal(record == saved.end() ? std::nullopt : std::optional(*record));
    }
    CheckTimeReset();
}

bool PersonalPopup::StillExists(const PersonalItemData& card) const {
    if (card.id < 0 || card.id >= std::ssize(listPersonalItemSlot) || card.rewardValue < 0) return false;
    // For an item card rewardID is a row of the table, so this lookup has no meaning there and its
    // result goes unused.
    const CharConfig* hero = GameData::I()->GetConfigCharaterById(card.rewardID);
    switch (card.rewardType) {
        case PersonalRewardType::SKIN:
            return hero && GameData::I()->IsCharacterUnlocked(hero->id) && card.rewardValue < hero->skinCount;
        case PersonalRewardType::CHARACTER:
            return hero != nullptr;
        case PersonalRewardType::ITEM:
            return GetItemResourceInfo(card.rewardID) != nullptr;
    }
    // Reached when the saved type is none of the three.
    return false;
}

/// A saved game may come from a version with other cards or tables.
void PersonalPopup::DropLostCards() {
    GameData& data = *GameData::I();
    std::vector<PersonalItemData> cards = data.ListPersonalItemData();
    if (std::erase_if(cards, [this](const auto& card) { return !StillExists(card); }) == 0) return;
    // The list is written again without the lost cards; the start of the period is left alone, so
    // the cards that stay keep their remaining time.
    data.ResetListPersonalItemData();
    for (const PersonalItemData& card : cards) data.SetPresonalItemData(card);
}

void PersonalPopup::ResetBoard() {
    GameData::I()->ResetListPersonalItemData();
    GameData::I()->SetTimeResetPersonal("");
    for (const auto& card : listPersonalItemSlot) card->Deal(std::nullopt);
    infoTimeResetText->SetText("");
}

void PersonalPopup::SetDataPersonalItem(PersonalItemController& card) {
    // Slots 0 to 2 try for a skin, later ones for a hero; an item fills in when the draw comes
    // back empty.
    const bool isGold = card.id >= FirstGoldCard;
    std::optional<PersonalItemData> reward = isGold ? DrawHero() : DrawSkin();
    if (!reward) reward = DrawItem(isGold ? listItemPersonalGoldInfo : listItemPersonalInfo);
    reward->id = card.id;
    reward->isFlip = true;
    GameData::I()->SetPresonalItemData(*reward);

    card.itemData = reward;
    card.CheckData();
    card.UpdateUI(false);
    CheckTimeReset();
}

void PersonalPopup::CheckTimeReset() {
    if (GameData::I()->TimeResetPersonal().empty()) GameData::I()->SetTimeResetPersonal(ResetTimer::Stamp());
    // Each flip comes through here, so the countdown is restarted rather than added to; it goes by
    // the saved stamp and loses no time.
    RestartRoutine("Countdown", CountDown());
}

// It asks the clock at every step, so time spent in the background counts too, and so does a clock put
// back meanwhile.
Routine PersonalPopup::CountDown() {
    while (true) {
        if (const auto restarted = ResetTimer::RestartIfAhead(GameData::I()->TimeResetPersonal()))
            GameData::I()->SetTimeResetPersonal(*restarted);
        // Checked before the text, so a period that ran out while the game was closed leads
        // straight to a fresh board.
        if (ResetTimer::IsDue(GameData::I()->TimeResetPersonal(), PeriodHours())) break;
        const float timeRemaining =
            ResetTimer::SecondsLeft(GameData::I()->TimeResetPersonal(), PeriodHours());
        infoTimeResetText->SetText(
            fmt::format("New cards in {}", AbbrevationUtility::AbbrevationTimeAuto(timeRemaining)));
        co_await RealSeconds(1);
    }
    ResetBoard();
}

}  // namespace ragtag
