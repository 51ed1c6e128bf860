/*
 * Books rewards and animates them on their way to the counters. Owe credits coins or diamonds to
 * GameData at once and notes the same amount as unlanded, which ShownBalance holds back from the
 * counters. Launching a reward starts a routine that goes through FlyIn, which sends off one
 * FlyIcon for each icon. Each landing lowers unlanded by that icon's share and posts UpdateData,
 * and FlyIn erases the reward at the end.
 */
#include "game/ui/common/AddItemEffectManager.h"

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/PoolingManager.h"
#include "game/savegame/GameData.h"
#include "game/services/VibrationManager.h"
#include "game/ui/common/AbbrevationUtility.h"
#include "game/ui/common/ItemResourceData.h"

namespace ragtag {
namespace {

constexpr float BadgeSeconds = 0.2f;
// With ten icons the last one starts 0.9 seconds after the first and lands at 1.9.
constexpr float LaunchInterval = 0.1f;
constexpr float FlightSeconds = 1;
constexpr float LandingSeconds = 0.2f;
constexpr float CounterFadeSeconds = 0.25f;
constexpr float ArrivalScale = 0.7f;
/// How far an icon swings out on its way: three units of the level, in layout units.
constexpr float Scatter = 190;
/// Wide enough that the rays of two badges shown at once do not cover each other's value.
constexpr float BadgeSpacing = 620;

Ref<Entity> TakeFromPool(NamePrefabPool key, Vec2 position, Entity& parent) {
    return PoolingManager::Instance().GetObject(key, position, &parent);
}

}  // namespace

void AddItemEffectManager::ShowItemsUI(ItemResourceType itemType, std::int64_t valueReward, int amountItem,
                                       Callback<> callback) {
    ShowItemsUI(Owe(itemType, valueReward), amountItem, std::move(callback));
}

void AddItemEffectManager::ShowItemsUI(Ref<OwedReward> reward, int amountItem, Callback<> callback) {
    // Tests and sets the flag in one step before the routine starts, so two calls in the same
    // frame cannot both launch the reward. An empty reference, as left by a reward that has
    // landed, ends here too.
    if (!reward || std::exchange(reward->launched, true)) return callback();
    StartRoutine(FlyFromBadge({reward, amountItem, posRewardUI->Position()}, std::move(callback)));
}

void AddItemEffectManager::ShowItemsUIWithPos(ItemResourceType itemType, const Entity& startPos,
                                              std::int64_t valueReward, std::int64_t amountItem,
                                              float startScale, Callback<> callback) {
    ShowItemsUIWithPos(Owe(itemType, valueReward), startPos, amountItem, startScale, std::move(callback));
}

void AddItemEffectManager::ShowItemsUIWithPos(Ref<OwedReward> reward, const Entity& startPos,
                                              std::int64_t amountItem, float startScale,
                                              Callback<> callback) {
    if (!reward || std::exchange(reward->launched, true)) return callback();
    StartRoutine(FlyFromPoint({reward, amountItem, startPos.Position(), startScale}, std::move(callback)));
}

Ref<OwedReward> AddItemEffectManager::Owe(ItemResourceType itemType, std::int64_t valueReward) {
    // Each reward has its own allocation, so references to it stay valid when the vector grows.
    OwedReward& reward = *rewards.emplace_back(std::make_unique<OwedReward>());
    reward.type = itemType;
    OweMore(reward, valueReward);
    return reward;
}

void AddItemEffectManager::OweMore(OwedReward& reward, std::int64_t valueReward) {
    const bool credits = reward.type == ItemResourceType::Coin || reward.type == ItemResourceType::Diamond;
    // Other kinds, and amounts of zero or less, are not credited and leave unlanded alone. The
    // value still changes before launch, because the badge text and the number of icons come from
    // it.
    if (!credits || valueReward <= 0) {
        if (!reward.launched) reward.value += valueReward;
        return;
    }
    Credit(reward.type, valueReward);
    // Icons in the air carry shares of the value they started with; more only reaches the counter at once.
    if (reward.launched) return PostEvent(EventID::UpdateData, this);
    // The value stays as the total from which the shares are cut, while unlanded counts down as
    // icons land.
    reward.value += valueReward;
    reward.unlanded += valueReward;
}

void AddItemEffectManager::Credit(ItemResourceType type, std::int64_t amount) {
    GameData& data = *Ref(GameData::I());
    if (type == ItemResourceType::Coin) data.SetCoin(data.Coin() + amount);
    if (type == ItemResourceType::Diamond) data.SetDiamond(data.Diamond() + amount);
}

std::int64_t AddItemEffectManager::ShownBalance(ItemResourceType type) {
    const GameData& data = *Ref(GameData::I());
    // Any type other than Coin reads the diamond balance.
    const std::int64_t balance = type == ItemResourceType::Coin ? data.Coin() : data.Diamond();
    if (!Exists()) return balance;
    // Rewards still waiting to be launched count too. With 150 saved and 30 unlanded the counter
    // reads 120; if spending leaves 20 saved, it reads 0.
    std::int64_t coming = 0;
    for (const auto& reward : Instance().rewards) coming += reward->type == type ? reward->unlanded : 0;
    // What was spent while it flew comes off the coins on their way, and the counter never shows a debt.
    return std::max<std::int64_t>(balance - coming, 0);
}

Routine AddItemEffectManager::FlyFromBadge(Flight flight, Callback<> callback) {
    const Ref<Entity> badge = TakeFromPool(NamePrefabPool::ItemRewardUIShow, flight.start, *posRewardUI);
    badge->SetAsLastSibling();
    badge->SetLocalScale(0);
    badges.push_back(badge);
    SpreadBadges();
    badge->Find("Icon")->Get<UIImage>()->sprite = IconOf(flight.reward->type);
    badge->GetInChildren<UIText>()->SetText(AbbrevationUtility::AbbreviateNumber(flight.reward->value));
    Tween::Scale(*badge, 1, BadgeSeconds).RealTime();
    co_await RealSeconds(BadgeSeconds);

    // Another badge may have moved this one through SpreadBadges while it grew, so the icons start
    // from where it stands now.
    flight.start = badge->Position();
    co_await FlyIn(flight);

    Tween::Scale(*badge, 0, BadgeSeconds).SetEase(Ease::InOutBack).RealTime();
    co_await RealSeconds(BadgeSeconds);
    badge->SetActive(false);
    // The remaining badges keep their places until another one is shown.
    std::erase(badges, badge);
    callback();
}

void AddItemEffectManager::SpreadBadges() {
    // Drops badges whose entity is gone. FlyFromBadge adds its own badge just before the call, so
    // the list is not empty and size() - 1 cannot wrap.
    std::erase(badges, nullptr);
    // Centres the row on posRewardUI: for two badges the middle is 0.5, so they stand at -310 and
    // +310.
    const float middle = static_cast<float>(badges.size() - 1) / 2;
    for (size_t i = 0; i < badges.size(); ++i) {
        badges[i]->SetPosition(posRewardUI->Position() +
                               Vec2{(static_cast<float>(i) - middle) * BadgeSpacing, 0});
    }
}

Routine AddItemEffectManager::FlyFromPoint(Flight flight, Callback<> callback) {
    co_await FlyIn(flight);
    callback();
}

Routine AddItemEffectManager::FlyIn(Flight flight) {
    // Fixed for the whole flight, since OweMore leaves the value alone after launch.
    const std::int64_t value = flight.reward->value;
    // At most one icon for each unit, so that no share is zero: a value of 3 with amountItem 10
    // sends three icons.
    const std::int64_t count = std::min(flight.amountItem, value);
    // With no icon to lower unlanded, the wait below would never end unless it is cleared here.
    if (count <= 0) flight.reward->unlanded = 0;
    for (std::int64_t k = 0; k < count; ++k) {
        if (k > 0) co_await RealSeconds(LaunchInterval);
        // The last icon also carries the remainder: 103 over ten icons is nine shares of 10 and
        // one of 13.
        StartRoutine(FlyIcon(flight, value / count + (k == count - 1 ? value % count : 0)));
    }
    co_await RealSeconds(FlightSeconds);
    // The last icon lands in this same frame.
    co_await Until([&] { return flight.reward->unlanded == 0; });
    // Destroys the reward, which empties the references that callers hold and lets OnFrame fade
    // the counters out if no other reward is launched.
    std::erase_if(rewards, [&](const auto& each) { return each.get() == flight.reward.Get(); });
}

Routine AddItemEffectManager::FlyIcon(Flight flight, std::int64_t share) {
    const ItemResourceType type = flight.reward->type;
    const bool isDiamond = type == ItemResourceType::Diamond;
    const Ref<Entity> icon = TakeFromPool(
        isDiamond ? NamePrefabPool::DiamondPrefabs : NamePrefabPool::CoinPrefab, flight.start, *canvasUI);
    UIImage& image = *icon->Get<UIImage>();
    // An icon from the pool may still carry the fade and scaling of its last flight. They are
    // stopped before colour and scale are reset, or they could overwrite the new values.
    Tween::KillAllInside(*icon);
    image.color = Color::White();
    icon->SetSiblingIndex(1);
    icon->SetLocalScale(flight.startScale);

    const Vec2 swing = flight.start + Random::Cosmetic().InsideUnitCircle() * Scatter;
    Tween::Scale(*icon, ArrivalScale, FlightSeconds).SetEase(Ease::Linear).RealTime();
    Tween::Path(*icon, {swing, GoalOf(type)}, FlightSeconds).SetEase(Ease::InOutQuad).RealTime();
    co_await RealSeconds(FlightSeconds);

    // The reward can be gone already: for a kind that is not credited, unlanded is 0 throughout,
    // so FlyIn does not wait for the last landing. The minimum keeps unlanded from falling below
    // zero.
    if (flight.reward) flight.reward->unlanded -= std::min(share, flight.reward->unlanded);
    PlaySound(isDiamond ? "CollectDiamond" : "CollectCoin");
    if (VibrationManager::Exists()) VibrationManager::Instance().Vibrate(HapticType::MediumImpact);
    // Posted after the subtraction, so that a listener asking ShownBalance gets the raised figure.
    PostEvent(EventID::UpdateData, this);

    Tween::Scale(*icon, 1, LandingSeconds).SetEase(Ease::InOutQuad).RealTime();
    Tween::Fade(image, 0, LandingSeconds).SetEase(Ease::InOutQuad).RealTime();
    co_await RealSeconds(LandingSeconds);
    icon->SetActive(false);
}

Vec2 AddItemEffectManager::GoalOf(ItemResourceType type) const {
    if (type == ItemResourceType::Coin) return posCoinUI->Position();
    // A kind without a counter flies to the origin.
    return type == ItemResourceType::Diamond ? posDiamondUI->Position() : Vec2{};
}

void AddItemEffectManager::OnFrame() {
    // Rewards that are booked but not launched do not bring up the counters.
    const bool flying = std::ranges::any_of(rewards, [](const auto& reward) { return reward->launched; });
    counters->alpha = MoveTowards(counters->alpha, flying ? 1 : 0, Time::RealDelta() / CounterFadeSeconds);
}

void AddItemEffectManager::OnDisable() {
    // The routines go first, as they work on the rewards and badges cleared below.
    StopAllRoutines();
    // Noted before the list is cleared, but posted afterwards, when ShownBalance no longer holds
    // anything back.
    const bool coming = std::ranges::any_of(rewards, [](const auto& reward) { return reward->unlanded > 0; });
    rewards.clear();
    badges.clear();
    if (coming) PostEvent(EventID::UpdateData, this);
}

}  // namespace ragtag
