/*
 * Hands a prize over in two steps, which Grant joins: Book credits it, then Show plays the fly-in
 * or announces the item. A caller that splits them keeps the booking that Book returns and passes
 * it to Show. An item has no booking, so its handle stays null.
 */
#include "game/meta/rewards/Prize.h"

#include "engine/core/MainThread.h"
#include "game/framework/EventDispatcher.h"
#include "game/savegame/GameData.h"
#include "game/ui/common/AddItemEffectManager.h"
#include "game/ui/common/ToastMgr.h"

namespace ragtag {
namespace {

// `None` stands for every other type, and by it Book and Show pass over what they cannot hand out.
ItemIngameType UsableItemOf(ItemResourceType type) {
    switch (type) {
        case ItemResourceType::Heal:
            return ItemIngameType::Heal;
        case ItemResourceType::Shockware:
            return ItemIngameType::Shockware;
        case ItemResourceType::BlackHole:
            return ItemIngameType::BlackHole;
        case ItemResourceType::FreezeArea:
            return ItemIngameType::FreezeArea;
        case ItemResourceType::Shield:
            return ItemIngameType::Shield;
        case ItemResourceType::RocketRain:
            return ItemIngameType::RocketRain;
        default:
            return ItemIngameType::None;
    }
}

}  // namespace

void Prize::Grant(Component& sender) const { Show(sender, Book()); }

Ref<OwedReward> Prize::Book(Ref<OwedReward> booked) const {
    AddItemEffectManager& flyIn = AddItemEffectManager::Instance();
    if (IsCurrency()) {
        // The first booking opens the debt and later ones add to it, so 500 coins booked twice
        // become one debt of 1000. `booked` must be in the same currency, as OweMore is given no
        // type.
        if (!booked) return flyIn.Owe(type, amount);
        flyIn.OweMore(*booked, amount);
    } else if (const ItemIngameType item = UsableItemOf(type); item != ItemIngameType::None) {
        GameData::I()->SetAmountItemIngame(item, amount);
    }
    return booked;
}

void Prize::Show(Component& sender, Ref<OwedReward> booked) const {
    if (IsCurrency()) {
        AddItemEffectManager::Instance().ShowItemsUI(booked, FlyingIcons);
    } else if (UsableItemOf(type) != ItemIngameType::None) {
        PostEvent(EventID::UpdateItem, &sender);
    }
}

// The text is made now and moved into the task, so the prize itself may be gone when that runs.
void Prize::Toast(std::string_view name) const {
    // A frame late, or the general toast that follows every watched ad would replace it unseen.
    MainThread::Post([text = fmt::format("You got {} {}", amount, name)] { ToastMgr::Show(text); });
}

}  // namespace ragtag
