/// The monkey's moves with a purpose: in a level, and to find a way on when there is no headway.
#include "platform/Platform.h"
#include "playtest/monkey/Monkey.h"

namespace ragtag {
namespace {

/// What leads away from the menus, as far as a button's name tells.
constexpr std::array WaysOn{"Continue", "COLLECT", "CONTINUE", "No thanks", "Close", "REPLAY", "PLAY"};

}  // namespace

void Monkey::PlayFor(float realSeconds, const std::function<void()>& pressKeys) {
    keysDown.insert(EnumValues<Key>.begin(), EnumValues<Key>.end());
    for (const double end = seconds + realSeconds; seconds < end && IsFighting(); Step()) pressKeys();
    // Now and then the keys stay down for whatever comes next.
    if (!dice.OneIn(4)) LetGo();
    Step();
}

void Monkey::LetPilotPlay() {
    if (!pilot) pilot.emplace(Habits{.watchesAds = true, .standsStill = !isBold && dice.OneIn(2)}, dice);
    pilot->Play();
}

void Monkey::Fight() {
    Note("fights");
    PlayFor(dice.Range(1.0f, 3.0f), [this] { LetPilotPlay(); });
}

void Monkey::Surrender() {
    Note("walks on without firing");
    PlayFor(dice.Range(1.0f, 4.0f), [this] {
        LetPilotPlay();
        Input::SetKey(Key::Space, false);
    });
}

void Monkey::Stagger() {
    Note("runs blindly");
    const Vec2 direction = dice.InsideUnitCircle();
    const bool shoots = dice.OneIn(2);
    PlayFor(dice.Range(0.2f, 2.0f), [=] {
        GameHarness::Steer(direction);
        Input::SetKey(Key::Space, shoots);
    });
}

/// It neither relaunches nor leaves a level, since being able to give up does not make a level playable.
void Monkey::MoveSensibly() {
    LetGo();
    Platform::Current().online = true;
    Step();
    // A pilot gives up on errands that take long, and a new one tries them again.
    if (dice.OneIn(15)) pilot.reset();
    if (IsFighting()) return dice.OneIn(6) ? Stagger() : Fight();

    const auto wayOn = std::ranges::find_if(
        WaysOn, [](const char* name) { return GameHarness::FindControl(name).has_value(); });
    if (wayOn == WaysOn.end() || dice.OneIn(8)) {
        Tap(SomeControl());
    } else {
        Note(fmt::format("seeks a way on by {}", *wayOn));
        Tap(GameHarness::FindControl(*wayOn)->position);
    }
    Wait(0.5f);
}

}  // namespace ragtag
