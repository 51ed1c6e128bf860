/// The reward fly-in: coins or diamonds fly to their counter, which counts up by each one's share as it
/// lands.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "game/config/GameTypes.h"
#include "game/framework/Singletons.h"

namespace ragtag {

class CanvasGroup;

/// An amount that is in the saved game already but not yet on the counters. It reads as empty once it has
/// flown in.
class OwedReward : public Object {
    friend class AddItemEffectManager;

    ItemResourceType type = ItemResourceType::None;
    std::int64_t value = 0;
    std::int64_t unlanded = 0;
    bool launched = false;
};

/// Callers never add the value themselves. The whole value is credited as the reward is booked, in the same
/// write as the action that earned it, so no kill can part the two; only the counters wait for the icons.
/// When the scene or the game ends first, the counters catch up and the callback is dropped. Everything runs
/// in real time.
class AddItemEffectManager : public SingletonComponent<AddItemEffectManager> {
public:
    /// The parents of the flying icons and of the badges.
    Ref<Entity> canvasUI;
    Ref<Entity> posRewardUI;
    Ref<Entity> posCoinUI;
    Ref<Entity> posDiamondUI;
    /// Its own copy of the counters, shown during a flight, so that the icons have a goal on every screen.
    Ref<CanvasGroup> counters;

    /// Shows a badge with the value, from which at most `amountItem` icons fly.
    void ShowItemsUI(ItemResourceType itemType, std::int64_t valueReward, int amountItem,
                     Callback<> callback = {});
    /// Without a badge, from an entity of a screen. The callback runs as the last icon lands.
    void ShowItemsUIWithPos(ItemResourceType itemType, const Entity& startPos, std::int64_t valueReward,
                            std::int64_t amountItem, float startScale, Callback<> callback = {});

    /// Credits a reward now that is shown later.
    Ref<OwedReward> Owe(ItemResourceType itemType, std::int64_t valueReward);
    /// Credits more to a booked reward, to fly in with it unless it is on its way already.
    void OweMore(OwedReward& reward, std::int64_t valueReward);
    /// Flies in a booked reward, from a badge or from a point. One that has flown or is flying already only
    /// gets its callback.
    void ShowItemsUI(Ref<OwedReward> reward, int amountItem, Callback<> callback = {});
    void ShowItemsUIWithPos(Ref<OwedReward> reward, const Entity& startPos, std::int64_t amountItem,
                            float startScale, Callback<> callback = {});

    /// The balance for the counters: the saved one, less whatever is still on its way to them.
    static std::int64_t ShownBalance(ItemResourceType type);

    void OnFrame() override;
    void OnDisable() override;

private:
    struct Flight {
        Ref<OwedReward> reward;
        std::int64_t amountItem = 0;
        Vec2 start;
        float startScale = 1;
    };

    Routine FlyFromBadge(Flight flight, Callback<> callback);
    Routine FlyFromPoint(Flight flight, Callback<> callback);
    Routine FlyIn(Flight flight);
    Routine FlyIcon(Flight flight, std::int64_t share);
    Vec2 GoalOf(ItemResourceType type) const;
    static void Credit(ItemResourceType type, std::int64_t amount);
    void SpreadBadges();

    std::vector<std::unique_ptr<OwedReward>> rewards;
    /// The badges on show, which stand side by side rather than on top of each other.
    std::vector<Ref<Entity>> badges;
};

}  // namespace ragtag
