/// One sitting of a player who does everything that can be done, in any order, and now and then plays.
#pragma once

#include <deque>
#include <set>
#include <string>

#include "harness/GameHarness.h"
#include "playtest/monkey/Dice.h"
#include "playtest/monkey/Headway.h"
#include "playtest/monkey/Invariants.h"
#include "playtest/robot/Pilot.h"

namespace ragtag {

class Playtest;

/// What the monkey has come across, over all its sittings.
struct MonkeyTally {
    std::set<std::string> screens;
    double seconds = 0;
    int wins = 0;
    int losses = 0;
    int revives = 0;
    int relaunches = 0;
};

/// The seed decides the saved game, the window, the ad network and every move.
class Monkey {
public:
    /// Starts a new game in the playtest.
    Monkey(Playtest& playtest, std::uint64_t seed, MonkeyTally& tally);

    /// One move, which takes up to a few seconds. When the game makes no headway, the moves turn sensible.
    void Move();
    /// Even the sensible moves have led nowhere.
    bool IsStuck() const;
    /// Ending the sitting now could hide that the game is stuck.
    bool IsInDoubt() const;
    double Seconds() const { return seconds; }
    /// The state of the game and the latest moves, for whoever has to find out what went wrong.
    std::string Story() const;

private:
    struct Weighted {
        int weight;
        void (Monkey::*move)();
    };
    void MakeOneOf(std::span<const Weighted> moves);

    void Step(int frames = 1);
    void Wait(float realSeconds);
    void Observe();
    void Note(std::string move);
    bool IsAdShowing();
    bool IsFighting();

    // Fingers and keys.
    void Down(int finger, Vec2 position);
    void Up(int finger, Vec2 position);
    void Hold(Key key, bool down);
    void LetGo();
    Vec2 SomeControl();
    void Tap(Vec2 position);
    void TapControl();
    void TapAnywhere();
    void TapRepeatedly();
    void TapWithTwoFingers();
    void RestFinger();
    void Drag();
    void TurnWheel();
    void PressKey();
    void Idle();

    // The world around the game.
    void AnswerAd();
    void UpsetAds();
    void ToggleConnection();
    void LoseFocus();
    void Minimise();
    void Stutter();
    void Resize();
    void JumpClock();
    void Relaunch();

    // Play.
    void PlayFor(float realSeconds, const std::function<void()>& pressKeys);
    void LetPilotPlay();
    void Fight();
    void Surrender();
    void Stagger();
    void MoveSensibly();

    Playtest& playtest;
    Dice dice;
    MonkeyTally& tally;
    /// Whether the game's own ad cards show, or else the scripted network's ads.
    bool houseAds;
    /// A bold monkey mostly fights; the others mostly get in harm's way.
    bool isBold;
    GameHarness& game;
    Invariants invariants;
    Headway headway;
    /// The robot takes the keys for a few seconds at a time. It lasts for one level.
    std::optional<Pilot> pilot;

    double seconds = 0;
    int framesSinceCheck = 0;
    std::set<int> fingersDown;
    std::set<Key> keysDown;
    std::set<std::string> openScreens;
    bool wasLost = false;
    std::deque<std::string> latestMoves;
};

}  // namespace ragtag
