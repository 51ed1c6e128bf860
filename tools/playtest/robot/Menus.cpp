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
constexpr float DragLength = 500;
constexpr int MostDrags = 6;

std::optional<ReachableControl> Named(std::string_view name) {
    const auto controls = ReachableControls();
    const auto found = std::ranges::find(controls, name, &ReachableControl::name);
    return found == controls.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

bool Menus::IsInterrupted() const { return game.Ads().showing || CanvasManager::IsPopupShow(); }

bool Menus::TapAny(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        const auto control = Named(name);
        if (!control) continue;
        game.TapAt(control->position);
        game.Run(SecondsBetweenTaps);
        return true;
    }
    return false;
}

void Menus::Answer() {
    game.Run(SecondsBetweenTaps);
    if (game.Ads().showing) {
        const bool watches = habits.watchesAds && game.Ads().showing == AdFormat::Rewarded;
        watches ? game.Ads().FinishRewarded() : game.Ads().Close();
    } else if (const BaseUIMenu* popup = CanvasManager::GetCurrentMenuByLayer(eUILayer::Popup)) {
        AnswerPopup(popup->UIIdentifier);
    }
}

void Menus::AnswerPopup(std::string_view path) {
    namespace Screen = GlobalUIInfo;
    const int level = game.Data().CurrentLevel();
    if (path == Screen::WinPopup || path == Screen::LosePopup) {
        if (TapForAd("GET BONUS")) return;
    } else if (path == Screen::RevivePopup) {
        if (revivedInLevel != level && TapForAd("REVIVE")) return void(revivedInLevel = level);
    } else if (path == Screen::SlotMachineBoosterItemPopup) {
        return void(TapAny({"Prize 1"}));
    } else if (path == Screen::NewCharacterPopup) {
        if (AffordableRecruit(game.Data()) && TapAny({"Recruit"})) return;
    } else if (path == Screen::TryCharacterPopup) {
        if (TapForAd("TRY")) return;
    } else if (path == Screen::CharacterPopup) {
        if (!Named("Close") && FollowLesson()) return;
    }
    TapAny({"CLAIM", "Get skin", "CONTINUE", "REPLAY", "No thanks", "Close"});
}

bool Menus::ScrollTo(std::string_view list, std::string_view name) {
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
    return Named(name).has_value();
}

/// A tutorial dims everything but the control that it wants tapped.
bool Menus::FollowLesson() {
    const auto controls = ReachableControls();
    return !controls.empty() && TapAny({controls.front().name});
}

bool Menus::OpenRewards() {
    const int level = game.Data().CurrentLevel();
    return std::exchange(claimedInLevel, level) != level && TapAny({"Awards"});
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
    game.Run(1.5f);
    while (!IsInterrupted()) {
        if (!Named("PLAY")) return void(FollowLesson());
        if (!OpenRewards() && !Recruit() && !Upgrade()) return void(TapAny({"PLAY"}));
    }
}

}  // namespace ragtag
