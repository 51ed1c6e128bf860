/*
 * Measures what frames cost and reports the figures through `Playtest`. `RunBench` either times a
 * launch in a game set up for it, or builds a `Bench`, which opens the home screen or a fight and
 * warms it up before anything is sampled. Without a window a `Bench` steps and lists the frames
 * itself and counts the thread's processor time. In a window the application runs the frames, and
 * a listener takes the time between them. `ReportFight` comes last, so its kills include those of
 * the warm-up.
 */
#include "playtest/verbs/Bench.h"

#include <ctime>
#include <thread>

#include "engine/audio/AudioMixer.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Frame.h"
#include "engine/scene/Scene.h"
#include "game/services/promotion/MoreGameFullManager.h"
#include "platform/window/Window.h"
#include "playtest/Arena.h"
#include "playtest/Playtest.h"
#include "playtest/bench/AllocationCount.h"
#include "playtest/bench/BusiestScene.h"
#include "playtest/bench/Memory.h"
#include "playtest/bench/PromotionServer.h"
#include "playtest/bench/Samples.h"

namespace ragtag {
namespace {

constexpr int FramesPerSecond = 60;
constexpr int WarmUpSeconds = 20;
constexpr int HomeLevel = 12;
/// The splash's logo, the promoted game's panel over the main scene as it loads, and the home screen.
constexpr int LaunchSeconds = 8;

// Callers use the difference of two readings of the same clock; readings of different clocks have
// nothing to do with each other. 2 s and 500,000,000 ns give 2500.
double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Unlike the wall clock, it does not run on while another program has the core.
double ThreadMilliseconds() { return Milliseconds(CLOCK_THREAD_CPUTIME_ID); }
// A running total, so the cost of a frame is the difference between a reading before and one after
// it.
double SolverMilliseconds() { return AppLocal<PhysicsWorld>().Solids().SolverSeconds() * 1e3; }
// Keeps three decimals: 1.23456 becomes 1.235.
double Thousandths(double value) { return std::round(value * 1000) / 1000; }

class Bench {
public:
    Bench(Playtest& playtest, const BenchOptions& options)
        : playtest(playtest), game(playtest.Game()), seconds(options.seconds) {
        // The home screen gets a squad of all the heroes there are.
        const auto& heroes = EnumValues<CharacterNameType>;
        if (options.home) {
            game.OpenHome(HomeLevel, {.squad = {heroes.begin(), heroes.end()}, .plan = Arena("lab")});
        } else {
            // Whether `fight` is filled tells the other methods which of the two is being
            // measured, so it stays empty for the home screen.
            fight.emplace(game, options.dark);
        }
        // 1200 frames go by unmeasured. They are drawn as well as stepped, into the list that
        // `MeasureFrames` uses later, so that first-time costs of both fall here.
        for (int frame = 0; frame < WarmUpSeconds * FramesPerSecond; ++frame) {
            Step();
            DrawFrame(list);
        }
    }

    void MeasureFrames();
    void MeasureWindow();
    void ReportFight() {
        if (!fight) return;
        fight->CheckCast();
        playtest.Report("kills", fight->Kills());
    }

private:
    // Has to run once per frame in either way of measuring: `Step` calls it without a window, the
    // listener in one.
    void KeepUp() {
        if (fight) fight->KeepUp();
    }
    void Step() {
        KeepUp();
        game.Step();
    }

    Playtest& playtest;
    GameHarness& game;
    int seconds;
    std::optional<BusiestScene> fight;
    DrawList list;
};

void Bench::MeasureFrames() {
    // Ten seconds make 600 samples, however long these frames really take, since nothing here
    // waits for a clock.
    const size_t frames = static_cast<size_t>(seconds) * FramesPerSecond;
    Samples logic(frames), solver(frames), listing(frames), drawCalls(frames), quads(frames),
        allocations(frames);
    while (logic.Count() < frames) {
        // Read before the step and again after the listing, so the count covers both.
        const std::uint64_t allocationsBefore = AllocationCount();
        const double solverBefore = SolverMilliseconds();
        const double start = ThreadMilliseconds();
        Step();
        const double stepped = ThreadMilliseconds();
        DrawFrame(list);
        // Sampled before the other figures are stored, so that storing them is not timed. With
        // readings of 100, 104 and 106 the logic took 4 ms and the listing 2 ms.
        listing.Add(ThreadMilliseconds() - stepped);
        logic.Add(stepped - start);
        solver.Add(SolverMilliseconds() - solverBefore);
        allocations.Add(static_cast<double>(AllocationCount() - allocationsBefore));
        drawCalls.Add(list.DrawCalls());
        quads.Add(static_cast<double>(list.Quads().size()));
    }
    playtest.Report("logic_ms_median", Thousandths(logic.Median()));
    playtest.Report("logic_ms_p99", Thousandths(logic.Percentile(99)));
    playtest.Report("box2d_ms_median", Thousandths(solver.Median()));
    playtest.Report("draw_list_ms_median", Thousandths(listing.Median()));
    playtest.Report("draw_calls", drawCalls.Max());
    playtest.Report("quads_median", quads.Median());
    playtest.Report("allocations_per_frame", Tenths(allocations.Mean()));
    playtest.Report("allocations_p99", allocations.Percentile(99));
    playtest.Report("allocations_max", allocations.Max());
}

void Bench::MeasureWindow() {
    // In the first second the window appears and the atlas fills.
    constexpr double settlingMilliseconds = 1000;
    Window window({});
    Mixer().SetDevice(OpenSoundCard(Mixer().Library()));

    Samples frames(static_cast<size_t>(seconds) * FramesPerSecond);
    // Lies a second ahead, so the listener lets frames pass until then.
    const double start = Milliseconds(CLOCK_MONOTONIC) + settlingMilliseconds;
    double last = 0;
    double cpuAtStart = 0;
    Entity& listener = Scene::Root().AddChild("Bench");
    Application::FrameEnded().Add(listener, [&] {
        // `window.Run` steps the game without going through `Step`, so the fight is kept up from
        // here.
        KeepUp();
        const double now = Milliseconds(CLOCK_MONOTONIC);
        // An interval counts only if it also began after `start`. With `start` at 1000 and frames
        // ending at 990, 1006 and 1022, the first sample is the 16 ms up to 1022.
        if (last >= start) frames.Add(now - last);
        // Renewed until there is a sample, so it ends up as the reading at the start of the first
        // measured interval: at 1006 in that example. Processor time and samples thus cover the
        // same frames.
        if (frames.Count() == 0) cpuAtStart = Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
        if (now >= start + seconds * 1e3) window.Close();
        last = now;
    });
    window.Run(game.App());
    // The listener refers to locals of this method, so it must not outlive the call.
    Application::FrameEnded().Remove(listener);

    // Counts all threads of the process, unlike the figures taken without a window.
    const double cpu = Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - cpuAtStart;
    // A mean of 16 ms gives 62.5 frames per second.
    playtest.Report("frames_per_second", Tenths(1e3 / frames.Mean()));
    playtest.Report("frame_ms_p99", Tenths(frames.Percentile(99)));
    playtest.Report("cpu_ms_per_frame", Tenths(cpu / static_cast<double>(frames.Count())));
    playtest.Report("peak_mb", Tenths(PeakMegabytes()));
}

/// Without a window, each step is paced as a window would pace it, so that a download takes as many frames
/// as it would for a player; what is measured is the step and the listing of its quads. In a window it is
/// the time between frames, with drawing and the upload of new pictures to the graphics card.
Samples LaunchFrames(GameHarness& game, bool inWindow) {
    const size_t count = static_cast<size_t>(LaunchSeconds) * FramesPerSecond;
    Samples frames(count);
    if (inWindow) {
        Window window({});
        Mixer().SetDevice(OpenSoundCard(Mixer().Library()));
        double last = 0;
        // Scenes change during a launch, so the listener hangs on the surviving root instead of
        // the current scene's.
        Entity& listener = Scene::SurvivingRoot().AddChild("Bench");
        Application::FrameEnded().Add(listener, [&] {
            const double now = Milliseconds(CLOCK_MONOTONIC);
            // The first frame has none before it to measure from, so 480 samples take 481 frames.
            if (last > 0) frames.Add(now - last);
            if (frames.Count() == count) window.Close();
            last = now;
        });
        window.Run(game.App());
        Application::FrameEnded().Remove(listener);
        return frames;
    }
    DrawList list;
    const auto start = std::chrono::steady_clock::now();
    for (size_t frame = 0; frame < count; ++frame) {
        // Each frame is due at a time counted from `start`, not from the frame before, so delays
        // do not add up. After a slow frame the wait returns at once until the steps have caught
        // up.
        std::this_thread::sleep_until(start + frame * std::chrono::microseconds(1'000'000 / FramesPerSecond));
        // Taken after the wait, so the pacing is not part of the sample.
        const double before = Milliseconds(CLOCK_MONOTONIC);
        game.Step();
        DrawFrame(list);
        frames.Add(Milliseconds(CLOCK_MONOTONIC) - before);
    }
    return frames;
}

void MeasureLaunch(Playtest& playtest, const BenchOptions& options) {
    // Declared out here so that it lives until the end of the launch and can still be asked for
    // its picture size.
    std::optional<PromotionServer> server;
    HarnessSettings settings = playtest.Settings();
    if (options.promoted) settings.remoteConfigUrl = server.emplace().ConfigUrl();
    GameHarness& game = playtest.NewGame(settings);
    // The panel is never shown at the very first launch.
    game.OpenHome(HomeLevel);
    game.Relaunch();

    const Samples frames = LaunchFrames(game, options.window);
    playtest.Report("launch_frame_ms_max", Tenths(frames.Max()));
    playtest.Report("launch_frame_ms_p99", Tenths(frames.Percentile(99)));
    playtest.Report("launch_frame_ms_median", Tenths(frames.Median()));
    // Looked up after the last frame, so it tells whether the panel's manager is there at that
    // point.
    playtest.Report("promoted_shown", Scene::FindFirst<MoreGameFullManager>() != nullptr);
    if (server) playtest.Report("picture_kb", server->PictureBytes() / 1024);
}

}  // namespace

void RunBench(Playtest& playtest, const BenchOptions& options) {
    // A launch takes precedence: `home` and `dark` then have no effect, while `window` still does.
    if (options.launch) return MeasureLaunch(playtest, options);
    Bench bench(playtest, options);
    options.window ? bench.MeasureWindow() : bench.MeasureFrames();
    bench.ReportFight();
}

}  // namespace ragtag
