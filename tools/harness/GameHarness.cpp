/*
 * Drives the whole game frame by frame from code. Launch starts the application with a hand-moved
 * clock, an analytics recorder and, unless house ads are wanted, scripted ads. Waiting comes down
 * to calling Step through RunUntil, so timeouts are counted in frames and not in real time. Taps,
 * drags and key presses change the input state and then step, so the game gets a frame to react to
 * each change.
 */
#include "harness/GameHarness.h"

#include <fmt/format.h>

#include <cstdlib>

#include "content/Content.h"
#include "engine/core/MainThread.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIText.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/SceneLoadManager.h"
#include "game/savegame/GameData.h"
#include "platform/Platform.h"

namespace ragtag {
namespace {

constexpr int FramesPerSecond = 60;
constexpr float OpeningSeconds = 0.6f;

class AnalyticsRecorder final : public AnalyticsService {
public:
    explicit AnalyticsRecorder(std::vector<RecordedEvent>& events) : events(events) {}

    void EnableCollection() override {}
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override {
        events.push_back({std::string(name), parameters});
    }
    void LogAdRevenue(const AdRevenue& /*revenue*/) override {}

private:
    std::vector<RecordedEvent>& events;
};

std::filesystem::path MakeTemporaryFolder() {
    // mkdtemp overwrites the six X's in this string, which therefore holds the real name
    // afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / "ragtag-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    return pattern;
}

}  // namespace

// ownsDataFolder reads settings after the move, so settings must be declared before it in the
// class.
GameHarness::GameHarness(HarnessSettings wanted)
    : settings(std::move(wanted)), ownsDataFolder(settings.dataFolder.empty()) {
    if (ownsDataFolder) settings.dataFolder = MakeTemporaryFolder();
    Launch();
}

GameHarness::~GameHarness() {
    // The application ends before its folder is removed, so nothing it does on closing finds the
    // folder gone.
    application.reset();
    std::error_code ignored;
    if (ownsDataFolder) std::filesystem::remove_all(settings.dataFolder, ignored);
}

void GameHarness::Launch() {
    // Copied out before the launch replaces the clock; the new clock takes it over, so game time
    // carries on. The first launch starts at ManualClock's default.
    const LocalTime now = clock ? clock->now : ManualClock().now;
    // Destroys the old application first; assignment alone would construct the new one while the
    // old still exists.
    application.reset();
    application = std::make_unique<Application>(settings.seed++);
    Viewport::Get() = settings.size;

    Platform& platform = Platform::Current();
    platform.Launch({.dataFolder = settings.dataFolder,
                     .syncWrites = false,
                     .remoteConfigUrl = settings.remoteConfigUrl});
    clock = &Platform::Replace<ManualClock>(platform.clock);
    clock->now = now;
    Platform::Replace<AnalyticsRecorder>(platform.analytics, events);
    if (!settings.houseAds) ads = &Platform::Replace<ScriptedAds>(platform.ads);

    RegisterContent();
    Scene::LoadAsync(std::string(SceneLoadManager::nameSceneSpl));
    Step();
}

void GameHarness::Relaunch() { Launch(); }

GameData& GameHarness::Data() { return *GameData::I(); }

void GameHarness::AnswerAd(std::function<void(ScriptedAds&)> answer) {
    // The answer is posted, and the step after it gives the main thread a frame to run it in.
    // Needs houseAds off, as only then does Launch set ads.
    MainThread::Post([scripted = ads, answer = std::move(answer)] { answer(*scripted); });
    Step();
}

void GameHarness::Step() {
    // The clock moves in whole seconds, one for every 60 frames, just before the 60th frame runs.
    if (++framesSinceClockTick == FramesPerSecond) {
        framesSinceClockTick = 0;
        clock->Advance(std::chrono::seconds(1));
    }
    application->Step(FrameSeconds);
}

void GameHarness::Run(float realSeconds) {
    RunUntil([] { return false; }, realSeconds);
}

bool GameHarness::RunUntil(const std::function<bool()>& condition, float timeout) {
    // The condition is checked before the first step and again after each, so a timeout of 0 still
    // checks once. 0.6 s allows 36 frames.
    for (long frames = std::lround(timeout * FramesPerSecond); !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void GameHarness::WaitFor(std::string_view what, const std::function<bool()>& condition, float timeout) {
    if (RunUntil(condition, timeout)) return;
    throw std::runtime_error(
        fmt::format("waited in vain for {}; what can be tapped: {}", what, WhatCanBeTapped()));
}

bool GameHarness::IsOpen(std::string_view path) {
    bool found = false;
    Scene::ForEach<BaseUIMenu>(
        [&](const BaseUIMenu& screen) { found = found || screen.UIIdentifier == path; });
    return found;
}

void GameHarness::WaitForScreen(std::string_view path) {
    WaitFor(path, [path] { return IsOpen(path); });
    Run(OpeningSeconds);
}

std::optional<ReachableControl> GameHarness::FindControl(std::string_view nameOrLabel) {
    const auto controls = ReachableControls();
    // An exact name wins over any label; only without one does the first label that contains the
    // text count.
    auto found = std::ranges::find(controls, nameOrLabel, &ReachableControl::name);
    if (found == controls.end()) {
        found = std::ranges::find_if(
            controls, [&](const auto& each) { return each.label.find(nameOrLabel) != std::string::npos; });
    }
    return found == controls.end() ? std::nullopt : std::optional(*found);
}

std::string GameHarness::WhatCanBeTapped() {
    std::vector<std::string> names;
    for (const ReachableControl& control : ReachableControls()) names.push_back(control.name);
    return fmt::format("{}", fmt::join(names, ", "));
}

void GameHarness::Tap(std::string_view nameOrLabel) {
    WaitFor(fmt::format("the control \"{}\"", nameOrLabel),
            [&] { return FindControl(nameOrLabel).has_value(); });
    // No frame runs between the wait's last check and this second search, so the control is still
    // there.
    TapAt(FindControl(nameOrLabel)->position);
}

// With 0 seconds Drag makes no moves, which also avoids dividing by zero frames; press and release
// still get a frame each.
void GameHarness::TapAt(Vec2 position) { Drag(position, position, 0); }

void GameHarness::Drag(Vec2 from, Vec2 to, float seconds) {
    Input::PointerDown(Input::Mouse, from);
    Step();
    const long frames = std::lround(seconds * FramesPerSecond);
    for (long frame = 1; frame <= frames; ++frame) {
        Input::PointerMove(Input::Mouse,
                           Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
    Input::PointerUp(Input::Mouse, to);
    Step();
}

void GameHarness::Press(Key key) {
    for (const bool down : {true, false}) {
        Input::SetKey(key, down);
        Step();
    }
}

// Only sets the keys: no frame runs, and they stay as they are until changed. A direction 18
// degrees above right has y = 0.31 and holds Right alone; 45 degrees holds Right and Up.
void GameHarness::Steer(Vec2 direction) {
    // The sine of 22.5 degrees, which gives each of the eight directions an equal share.
    constexpr float threshold = 0.383f;
    const Vec2 unit = direction.Normalized();
    Input::SetKey(Key::Right, unit.x > threshold);
    Input::SetKey(Key::Left, unit.x < -threshold);
    Input::SetKey(Key::Up, unit.y > threshold);
    Input::SetKey(Key::Down, unit.y < -threshold);
}

std::vector<std::string> GameHarness::Texts() {
    std::vector<std::string> texts;
    Scene::ForEach<UIText>([&](const UIText& label) { texts.push_back(label.Text()); });
    return texts;
}

int GameHarness::Screenshot(const std::string& path) { return SaveScreenshot(path); }

// Counts over all launches, since Launch does not empty the list.
int GameHarness::CountEvents(std::string_view name) const {
    return static_cast<int>(std::ranges::count(events, name, &RecordedEvent::name));
}

}  // namespace ragtag
