/*
 * Works the menus by looking up controls by name, tapping them and running the game a little after
 * each tap. Answer takes a single step, so it has to be called again for as long as IsInterrupted
 * holds, while VisitHome goes on until it starts a level, follows a lesson or is interrupted. Both
 * rest on TapAny, which returns whether it tapped: chains of || therefore try offers in order of
 * preference and stop at the first tap.
 */
#include "playtest/robot/Menus.h"

#include "engine/ui/RectTransform.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/savegame/GameData.h"
#include "harness/GameHarness.h"
#include "playtest/robot/Budget.h"

namespace ragtag {
namespace {

constexpr float SecondsBetweenTaps = 0.3f;
constexpr float ReadingSeconds = 1.5f;
constexpr float DragLength = 500;
constexpr int MostDrags = 6;

std::optional<ReachableControl> Named(std::string_view name) {
    const auto controls = ReachableControls();
    const auto found = std::ranges::find(controls, name, &ReachableControl::name);
    return found == controls.end() ? std::nullopt : std::optional(*found);
}

/// The popup on top, or a screen of its own such as the achievements; not the menu of the level and home.
const BaseUIMenu* OpenScreen() {
    const BaseUIMenu* top = CanvasManager::GetCurrentMenu(eUILayer::Popup);
    return top && top->UIIdentifier != GlobalUIInfo::GameplayMenu ? top : nullptr;
}

}  // namespace

bool Menus::IsInterrupted() const { return game.Ads().showing || OpenScreen(); }

bool Menus::TapAny(Names names, Frequency frequency) {
    for (const std::string_view name : names) {
        const auto control = Named(name);
        if (!control) continue;
        // The pair is stored only once the control has been found, so a button that is not there
        // yet keeps its turn. One already tapped at this level is passed over for the next name.
        if (frequency == OncePerLevel && !tappedOnce.emplace(game.Data().CurrentLevel(), name).second)
            continue;
        game.TapAt(control->position);
        game.Run(SecondsBetweenTaps);
        return true;
    }
    return false;
}

void Menus::Answer() {
    game.Run(SecondsBetweenTaps);
    // An ad is dealt with before any popup that is open as well.
    if (game.Ads().showing) {
        const bool watches = habits.watchesAds && game.Ads().showing == AdFormat::Rewarded;
        game.AnswerAd([watches](ScriptedAds& ads) { watches ? ads.FinishRewarded() : ads.Close(); });
    } else if (const BaseUIMenu* popup = OpenScreen()) {
        // What a popup offers may take a moment to appear.
        if (std::exchange(lastPopup, popup->UIIdentifier) != popup->UIIdentifier)
            return game.Run(ReadingSeconds);
        // Reached from the second call on for the same popup, as the first one only waits. When no
        // offer is tapped, these buttons are tried from left to right, so Close comes last.
        if (!TakeOffer(popup->UIIdentifier)) TapAny({"CLAIM", "CONTINUE", "REPLAY", "No thanks", "Close"});
    }
}

bool Menus::TakeOffer(std::string_view path) {
    namespace Screen = GlobalUIInfo;
    const GameData& data = game.Data();
    if (path == Screen::WinPopup || path == Screen::LosePopup) return TapForAd({"GET BONUS"});
    // After one revival at this level this returns false, and Answer falls back on its own
    // buttons.
    if (path == Screen::RevivePopup) return TapForAd({"REVIVE"}, OncePerLevel);
    if (path == Screen::SlotMachineBoosterItemPopup) return TapAny({"Prize 1"});
    if (path == Screen::NewCharacterPopup) return AffordableRecruit(data) && TapAny({"Recruit"});
    if (path == Screen::NewSkinPopup) return TapAny({"Get skin"}) || TapForAd({"Get skin for ad"});
    if (path == Screen::TryCharacterPopup) return TapForAd({"TRY"});
    if (path == Screen::DailyRewardPopup) return TapForAd({"CLAIM x2"}) || TapAny({"GET SKIN"});
    if (path == Screen::SpinPopup) return TapAny({"FREE SPIN"}) || TapForAd({"CLAIM x2"});
    if (path == Screen::LotteryPopup) return TapAny({"Free box 1"}) || TapForAd({"Ad box 2", "Ad box 3"});
    if (path == Screen::IAPShopPopup) return TapForAd({"Handful of Diamonds"}, OncePerLevel);
    if (path == Screen::PersonalPopup) return TakeCard();
    // Without a Close button in reach, a lesson is taken to be holding the screen. With one, this
    // returns false and Answer can tap Close.
    if (path == Screen::CharacterPopup) return !Named("Close") && FollowLesson();
    return false;
}

/// A card that its ads have paid for is claimed, and a face-down one is turned; then an ad goes to a card.
bool Menus::TakeCard() {
    return TapAny({"Get card 1", "Get card 2", "Get card 3", "Get card 4", "Get card 5"}) ||
           TapAny({"Flip card 1", "Flip card 2", "Flip card 3", "Flip card 4", "Flip card 5"}) ||
           TapForAd({"Watch for card 1", "Watch for card 2", "Watch for card 3", "Watch for card 4",
                     "Watch for card 5"},
                    OncePerLevel);
}

bool Menus::ScrollTo(std::string_view list, std::string_view name) {
    // At -1 the drag runs from 250 right of the middle to 250 left of it, and at 1 the other way.
    // Each direction gets up to six drags, with a look for the control before each.
    for (const float direction : {-1.0f, 1.0f}) {
        for (int drags = 0; drags < MostDrags; ++drags) {
            if (Named(name)) return true;
            const auto area = Named(list);
            if (!area) return false;
            const Vec2 middle = area->control->GetRect().ScreenBounds().Centre();
            const Vec2 half{direction * DragLength / 2, 0};
            game.Drag(middle - half, middle + half, 1);
            game.Run(1);
        }
    }
    // The loop looks only before a drag, so the result of the last one is checked here.
    return Named(name).has_value();
}

/// A tutorial dims everything but the control that it wants tapped.
bool Menus::FollowLesson() {
    const auto controls = ReachableControls();
    return !controls.empty() && TapAny({controls.front().name});
}

bool Menus::OpenRewards() {
    return TapAny({"Awards", "Spin"}, OncePerLevel) || TapForAd({"Shop", "Gifts"}, OncePerLevel);
}

bool Menus::Recruit() { return AffordableRecruit(game.Data()) && TapAny({"Recruit next hero"}); }

bool Menus::Upgrade() {
    const auto id = AffordableUpgrade(game.Data());
    if (!id || habits.skipsUpgrades) return false;
    const std::string button = fmt::format("Upgrade hero {}", *id);
    return ScrollTo("Upgrade cards", button) && TapAny({button});
}

void Menus::VisitHome() {
    // Long enough for the offers to open, and for coins in flight to land.
    game.Run(ReadingSeconds);
    // Forgetting the last popup gives the next one its reading pause, even if it is the same one
    // again.
    lastPopup.clear();
    // Each pass makes at most one purchase or opens one reward, then checks again for
    // interruptions. Rewards are limited per level, so they run out and leave the turn to
    // recruiting, upgrading and at last PLAY.
    while (!IsInterrupted()) {
        if (!Named("PLAY")) return void(FollowLesson());
        if (!OpenRewards() && !Recruit() && !Upgrade()) return void(TapAny({"PLAY"}));
    }
}

}  // namespace ragtag
