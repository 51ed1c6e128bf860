/// The game's one table of events: components listen by `EventID`, and a post calls them at once, in order.
#pragma once

#include <array>
#include <bit>
#include <functional>
#include <variant>

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "game/config/GameTypes.h"

namespace ragtag {

RAGTAG_ENUM(EventID, StartGame, PauseGame, ContinueGame, ChangeSkin, SkinClick, Win, Lose, PlayerDead,
            PlayerRevive, UpdateData, UpdateCoin, UpdateSkin, WatchAd, BannerShowing, Reserved14, Reserved15,
            Reserved16, SetMusic, SetSound, SetVibrate, ZombieDead, UpdateSetting, UpdateBoom,
            UpdatePlayerStats, UpdateItem, CharacterOrder, HideWaypoint, UpdateAchievement, Tutorial,
            ShowPopupMuteAudioGameplay, ClosePopupUnMuteAudioGameplay, ChangeAudioFollowPopup, Reserved32,
            Reserved33, Reserved34, LevelBonusTimeup, Reserved36, ChangeSkinIngame)

/// The parameter of `ChangeSkinIngame`.
struct SkinChange {
    int characterID;
    int skinID;
};

/// `bool` for `BannerShowing`, the character for `ChangeSkin` and `UpdatePlayerStats`, the member for
/// `PlayerDead`.
using EventParam = std::variant<std::monostate, bool, CharacterNameType, SkinChange, Component*>;

struct Event {
    Component* sender;
    EventParam param;

    /// Null when the parameter is absent or of another type.
    template <class T>
    const T* Param() const {
        return std::get_if<T>(&param);
    }
};

/// A method of an object, taking a `const Event&` or nothing. Equal when both are the same.
class EventListener {
public:
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> EventListener(Owner& owner, Method method)
        : owner(owner.Id()),
          method(std::bit_cast<MethodBits>(method)),
          call([&owner, method](const Event& event) {
              if constexpr (std::is_invocable_v<Method, Owner&, const Event&>) {
                  (owner.*method)(event);
              } else {
                  (owner.*method)();
              }
          }) {}

    bool operator==(const EventListener& other) const {
        return owner == other.owner && method == other.method;
    }
    bool IsAlive() const { return owner.IsAlive(); }
    void operator()(const Event& event) const { call(event); }

private:
    using MethodBits = std::array<std::byte, sizeof(void (Object::*)())>;

    ObjectId owner;
    MethodBits method;
    std::function<void(const Event&)> call;
};

/// `RegisterListener(EventID::Win, {*this, &Gate::HideWaypoint})`. A listener dies with its owner, so one
/// that lasts from creation to destruction needs no removal.
void RegisterListener(EventID id, EventListener listener);
/// Removes the first equal listener. During a post it is not called any more, and no other is skipped.
void RemoveListener(EventID id, const EventListener& listener);
/// Listeners that are added meanwhile wait for the next post. One that throws is removed with a warning,
/// which tests and `playtest` count as an error.
void PostEvent(EventID id, Component* sender, EventParam param = {});

}  // namespace ragtag
