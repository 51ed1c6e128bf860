/// A chest that shows its prize: an item, some only for watching an ad, or a skin to try on.
#pragma once

#include <optional>

#include "engine/scene/Entity.h"
#include "game/framework/EventDispatcher.h"

namespace ragtag {

class SkeletonModel;

enum class ItemAdsInGameType { Item, Skin };

class ItemAdsIngameController : public Component {
public:
    ItemAdsInGameType itemType = ItemAdsInGameType::Item;
    ItemResourceType itemResourceType = ItemResourceType::Heal;
    /// How many shockwaves or shields.
    int value = 1;
    /// Whether the kinds that go into the stock cost an ad.
    bool isSetAdsForItemIngame = true;

    Ref<Collider> myCollider;
    Ref<SkeletonModel> mainSkeleton;
    Ref<Entity> iconAds;

    void SetupItem();

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    std::string_view PrizeSkin() const;
    void ChooseSkin();
    void OnChangeSkin();
    void OnAdClosed(bool watched);
    void Open(std::string_view analyticsEvent);
    void GiveSkin();
    void GiveItem();

    bool isAds = false;
    bool isCollected = false;
    std::optional<SkinChange> skin;
};

}  // namespace ragtag
