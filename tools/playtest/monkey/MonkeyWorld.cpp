/// What happens around the game: ads, the connection, the window, the clock and relaunches.
#include "platform/Platform.h"
#include "playtest/monkey/Monkey.h"

namespace ragtag {
namespace {

using namespace std::chrono_literals;

constexpr std::array<std::chrono::seconds, 7> ClockJumps{5min, 1h, 12h, 24h, 49h, 31 * 24h, 365 * 24h};
constexpr std::array WindowSizes{Viewport{1280, 720}, Viewport{1024, 768}, Viewport{2560, 1080},
                                 Viewport{320, 180}};

}  // namespace

/// A real network's ad covers the game and takes every touch until it ends.
void Monkey::AnswerAd() {
    LetGo();
    Wait(dice.Range(0.0f, dice.OneIn(10) ? 30.0f : 1.0f));
    if (dice.OneIn(10)) Minimise();
    if (dice.OneIn(40)) return Relaunch();

    const AdFormat format = *game.Ads().showing;
    const bool watches = format == AdFormat::Rewarded && !dice.OneIn(4);
    const bool breaksOff = !watches && dice.OneIn(4);
    Note(fmt::format("{} the {} ad",
                     watches     ? "watches"
                     : breaksOff ? "sees a failure end"
                                 : "closes",
                     EnumName(format)));
    game.AnswerAd([=](ScriptedAds& ads) {
        if (breaksOff) ads.events({format, AdEventType::ShowFailed});
        watches ? ads.FinishRewarded() : ads.Close();
    });
    Step();
}

void Monkey::UpsetAds() {
    if (houseAds) return;
    game.Ads().available = !dice.OneIn(4);
    game.Ads().failToShow = dice.OneIn(4);
    Note(fmt::format("ads are available: {}, fail to show: {}", game.Ads().available, game.Ads().failToShow));
}

void Monkey::ToggleConnection() {
    bool& online = Platform::Current().online;
    online = !online;
    Note(online ? "goes online" : "goes offline");
}

void Monkey::LoseFocus() {
    Note("turns to another window");
    game.App().SetFocused(false);
    Wait(dice.Range(0.0f, 2.0f));
    game.App().SetFocused(true);
}

/// As the window does it: one empty frame, and then none until it is back.
void Monkey::Minimise() {
    Note("minimises the window");
    game.App().SetFocused(false);
    game.App().SetPaused(true);
    game.App().Step(0);
    game.Clock().Advance(std::chrono::seconds(dice.Range(0, 600)));
    game.App().SetPaused(false);
    game.App().SetFocused(true);
    Step();
}

void Monkey::Stutter() {
    Note("has a few long frames");
    for (int frames = dice.Range(1, 10); frames > 0; --frames) game.App().Step(dice.Range(0.0f, 0.3f));
}

void Monkey::Resize() {
    Viewport::Get() = dice.Pick(WindowSizes);
    Note(fmt::format("resizes the window to {}x{}", Viewport::Get().width, Viewport::Get().height));
}

void Monkey::JumpClock() {
    const auto jump = dice.Pick(ClockJumps) * (dice.OneIn(3) ? -1 : 1);
    game.Clock().Advance(jump);
    Note("sets the clock to " + FormatTime(game.Clock().now));
}

void Monkey::Relaunch() {
    // It would be a way out of any trap, and so hide one. On the menus there is seldom headway to wait for.
    if (IsInDoubt() && !dice.OneIn(4)) return Step();
    Note("quits and launches again");
    LetGo();
    pilot.reset();
    invariants.BeforeRelaunch();
    game.Relaunch();
    invariants.AfterRelaunch();
    ++tally.relaunches;
    if (dice.OneIn(6)) ToggleConnection();
}

}  // namespace ragtag
