/// The whole game without a window, for tests and `playtest`: a stepped clock, injected input, a seed, a
/// scripted outside world, and screenshots on request.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Viewport.h"
#include "engine/ui/Reach.h"
#include "game/config/GameTypes.h"
#include "platform/ads/ScriptedAds.h"
#include "platform/cloud/AnalyticsService.h"
#include "platform/time/WallClock.h"

namespace ragtag {

class CharacterZombieBase;
class GameData;
class ZombieBase;

struct HarnessSettings {
    std::uint64_t seed = 1;
    /// A temporary one when empty.
    std::filesystem::path dataFolder{};
    Viewport size{1280, 720};
    /// The game's own ad cards instead of `ScriptedAds`.
    bool houseAds = false;
    /// Empty fetches nothing.
    std::string remoteConfigUrl{};
};

struct LevelSetup {
    /// The first hero is owned whatever this says.
    std::vector<CharacterNameType> squad{};
    int heroLevel = 1;
    /// The text of a level file to play instead of the real one.
    std::string plan{};
};

struct RecordedEvent {
    std::string name;
    AnalyticsParameters parameters;
};

/// Whatever waits for something throws `std::runtime_error`, naming it, when it does not come.
class GameHarness {
public:
    static constexpr float FrameSeconds = 1.0f / 60;
    static constexpr float Patience = 20;

    /// Launches the game: the splash is up and the saved game loaded.
    explicit GameHarness(HarnessSettings settings = {});
    ~GameHarness();

    /// Quits, then launches again on the same data folder and at the same time of day.
    void Relaunch();
    Application& App() { return *application; }
    GameData& Data();
    ScriptedAds& Ads() { return *ads; }
    /// Has the scripted network end its ad as told, within the next frame, where a network's answer comes;
    /// then runs that frame. So whatever the answer changes is one action of the game, as with its own ads.
    void AnswerAd(std::function<void(ScriptedAds&)> answer);
    /// It runs along with the frames.
    ManualClock& Clock() { return *clock; }
    const std::filesystem::path& DataFolder() const { return settings.dataFolder; }

    void Step();
    void Run(float realSeconds);
    /// Whether the condition came to hold in time.
    bool RunUntil(const std::function<bool()>& condition, float timeout = Patience);
    void WaitFor(std::string_view what, const std::function<bool()>& condition, float timeout = Patience);
    /// Waits until the screen at that path is open, and then for its opening animation.
    void WaitForScreen(std::string_view path);
    static bool IsOpen(std::string_view path);

    /// The topmost control that a tap would work now and that has this name, or else this text in its label.
    static std::optional<ReachableControl> FindControl(std::string_view nameOrLabel);
    /// The names of all such controls, for a message.
    static std::string WhatCanBeTapped();
    /// Waits until the control can be tapped, then taps it.
    void Tap(std::string_view nameOrLabel);
    /// Positions are in layout units from the middle of the screen.
    void TapAt(Vec2 position);
    void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);
    void Press(Key key);
    /// Holds the steering keys that come nearest to the direction; zero lets go.
    static void Steer(Vec2 direction);
    /// Every text on the screens, covered or not.
    static std::vector<std::string> Texts();
    /// Writes a PNG and gives its number of draw calls.
    static int Screenshot(const std::string& path);

    /// Everything that was sent to analytics, over all launches.
    std::vector<RecordedEvent> events;
    int CountEvents(std::string_view name) const;

    // Short cuts for tests and pictures. A robot that plays fair uses none of them.

    /// Moves the saved game on to that level, and leaves no offer or tutorial that would open by itself.
    void SkipTo(int number);
    /// Skips the splash and shows the home screen of a player who is about to play that level, with the
    /// tutorials done and today's reward taken. Level 1 has no home screen and starts by itself.
    void OpenHome(int number, const LevelSetup& setup = {});
    /// The same, and then starts the level.
    void StartLevel(int number, const LevelSetup& setup = {});
    /// Loads the main scene for the saved game as it stands, and waits until it takes input.
    void LoadMainScene();
    static std::vector<CharacterNameType> LivingSquad();
    static CharacterZombieBase& Member(size_t index = 0);
    static void MoveSquad(Vec2 position);
    /// The first to have joined falls first.
    static void KillSquad();
    /// A zombie that belongs to no room, so its death opens no gate.
    static ZombieBase& SpawnZombie(ZombieType type, Vec2 position, int level = 1);
    /// Sets off every wave and strikes down the zombies as they appear. A boss is left to come.
    void ClearWaves();

private:
    void Launch();

    HarnessSettings settings;
    bool ownsDataFolder = false;
    std::unique_ptr<Application> application;
    ScriptedAds* ads = nullptr;
    ManualClock* clock = nullptr;
    int framesSinceClockTick = 0;
};

}  // namespace ragtag
