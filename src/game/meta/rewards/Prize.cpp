#include "game/meta/rewards/Prize.h"

#include "engine/core/MainThread.h"
#include "game/framework/EventDispatcher.h"
#include "game/savegame/GameData.h"
#include "game/ui/common/AddItemEffectManager.h"
#include "game/ui/common/ToastMgr.h"

namespace ragtag {
namespace {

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

void Prize::Grant(Component& sender) const {
    if (IsCurrency()) {
        AddItemEffectManager::Instance().ShowItemsUI(type, amount, FlyingIcons);
    } else if (const ItemIngameType item = UsableItemOf(type); item != ItemIngameType::None) {
        GameData::I()->SetAmountItemIngame(item, amount);
        PostEvent(EventID::UpdateItem, &sender);
    }
}

void Prize::Toast(std::string_view name) const {
    // A frame late, or the general toast that follows every watched ad would replace it unseen.
    MainThread::Post([text = fmt::format("You got {} {}", amount, name)] { ToastMgr::Show(text); });
}

}  // namespace ragtag
