/// The board of face-down reward cards, which is dealt anew some hours after its first flip.
#pragma once

#include <cstdint>
#include <vector>

#include "game/config/GameTypes.h"
#include "game/framework/BaseUIMenu.h"

namespace ragtag {

class PersonalItemController;
class UIText;
struct ItemResourceInfo;
struct PersonalItemData;

/// A row of the board's item tables.
struct ItemPersonalInfo {
    int id = 0;
    ItemResourceType itemType = ItemResourceType::Coin;
    /// One of these is drawn.
    std::vector<std::int64_t> rewardValue{};
};

class PersonalPopup : public SingletonUI<PersonalPopup> {
public:
    /// The cards before this one hold skins; the gold ones hold heroes.
    static constexpr int FirstGoldCard = 3;

    std::vector<Ref<PersonalItemController>> listPersonalItemSlot;
    /// What a card holds when no skin or hero is left. A gold row has the id of the plain row of its kind.
    std::vector<ItemPersonalInfo> listItemPersonalInfo;
    std::vector<ItemPersonalInfo> listItemPersonalGoldInfo;
    Ref<UIText> infoTimeResetText;

    /// The ads that the card in that slot costs.
    static int GetCountAdsProgress(int slot) { return slot < FirstGoldCard ? 2 : 3; }
    /// Null when there is no such row.
    const ItemResourceInfo* GetItemResourceInfo(int rowID) const;

    /// Lays out the saved cards, or a fresh board when their time is up.
    void CheckDataPersonalItem();
    /// Draws and saves the reward of a card that is being flipped.
    void SetDataPersonalItem(PersonalItemController& card);
    /// Starts the period, unless it is running, and its countdown.
    void CheckTimeReset();
    void CloseButtonClick() { Close(); }

    void OnCreate() override;
    void OnEnable() override { CheckDataPersonalItem(); }

private:
    bool StillExists(const PersonalItemData& card) const;
    void DropLostCards();
    void ResetBoard();
    Routine CountDown();
};

}  // namespace ragtag
