/// The reward fly-in: coins or diamonds fly to their counter, and each one that arrives credits its share.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "game/config/GameTypes.h"
#include "game/framework/Singletons.h"

namespace ragtag {

class CanvasGroup;

/// An amount that the player has earned but not yet been credited. It reads as empty once it has flown in.
class OwedReward : public Object {
    friend class AddItemEffectManager;

    ItemResourceType type = ItemResourceType::None;
    std::int64_t value = 0;
    std::int64_t unpaid = 0;
    bool launched = false;
};

/// Callers never add the value themselves. Whatever is still owed when the scene or the game ends is credited
/// then, once, and its callback is dropped. Everything runs in real time.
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

    /// Books a reward now that is shown later, so that closing the screen or quitting cannot lose it.
    Ref<OwedReward> Owe(ItemResourceType itemType, std::int64_t valueReward);
    /// Flies in a booked reward. One that has flown or is flying already only gets its callback.
    void ShowItemsUIWithPos(Ref<OwedReward> reward, const Entity& startPos, std::int64_t amountItem,
                            float startScale, Callback<> callback = {});

    void OnFrame() override;
    void OnApplicationPause(bool paused) override;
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
    static void Pay(OwedReward& reward, std::int64_t amount);
    void PayEverything();
    void SpreadBadges();

    std::vector<std::unique_ptr<OwedReward>> rewards;
    /// The badges on show, which stand side by side rather than on top of each other.
    std::vector<Ref<Entity>> badges;
};

}  // namespace ragtag
