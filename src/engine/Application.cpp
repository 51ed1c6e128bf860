#include "engine/Application.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/core/TimeHold.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Frame.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Pointers.h"

namespace ragtag {
namespace {

struct ApplicationState {
    bool paused = false;
    bool focused = true;
    Signal<> frameStarted;
    Signal<> frameEnded;
};

void NotifyAll(void (Component::*hook)(bool), bool value) {
    // Gathered first, since a hook may rearrange the scene.
    std::vector<Ref<Component>> listeners;
    Scene::ForEach<Component>([&](Component& component) {
        if (component.Has(Hook::Application)) listeners.emplace_back(component);
    });
    for (Component* component : listeners) {
        if (component && component->IsActiveAndEnabled()) {
            Survive(component->GetEntity().name, [&] { (component->*hook)(value); });
        }
    }
}

void AdvanceClock(float realSeconds) {
    auto& clock = AppLocal<FrameClock>();
    ++clock.frame;
    clock.realDelta = std::clamp(realSeconds, 0.0f, Application::LongestFrame);
    clock.delta = TimeHold::IsHeld() ? 0 : clock.realDelta * clock.scale;
    clock.realNow += clock.realDelta;
    clock.now += clock.delta;
    clock.unstepped += clock.delta;
}

}  // namespace

Application::Application(std::uint64_t seed) { Random::Seed(seed); }

Application::~Application() {
    Scene::DestroyAll();
    EndFrame();
    ResetAppLocals();
    MainThread::DropPosted();
}

void Application::Step(float realSeconds) {
    auto& scheduler = AppLocal<Scheduler>();
    AdvanceClock(realSeconds);
    Survive("starting the frame", FrameStarted());
    Scene::FinishLoad();
    MainThread::RunPosted();
    scheduler.StartNewComponents();

    Input::BeginFrame();
    AppLocal<Pointers>().Update();

    StepPhysics();

    scheduler.Run(Hook::Frame);
    scheduler.RunRoutinesAndCalls();

    Tween::AdvanceAll();

    scheduler.Run(Hook::LateFrame);

    // The camera and the sound catch up with the frame.
    ReportVisibility();
    Mixer().Advance(Time::RealDelta(), IsPaused());

    EndFrame();
}

void Application::StepPhysics() {
    auto& clock = AppLocal<FrameClock>();
    const float frameDelta = clock.delta;
    while (clock.fixedStep > 0 && clock.unstepped >= clock.fixedStep) {
        clock.unstepped -= clock.fixedStep;
        clock.delta = clock.fixedStep;
        AppLocal<Scheduler>().Run(Hook::PhysicsStep);
        AppLocal<PhysicsWorld>().Step(clock.delta);
    }
    clock.delta = frameDelta;
    AppLocal<PhysicsWorld>().Interpolate();
}

void Application::EndFrame() {
    Survive("ending the frame", FrameEnded());
    AppLocal<Scheduler>().Sweep();
    Scene::FreeDestroyed();
}

void Application::Run(float realSeconds) {
    constexpr float framesPerSecond = 60;
    for (long frames = std::lround(realSeconds * framesPerSecond); frames > 0; --frames)
        Step(1 / framesPerSecond);
}

void Application::SetPaused(bool paused) {
    if (std::exchange(AppLocal<ApplicationState>().paused, paused) != paused)
        NotifyAll(&Component::OnApplicationPause, paused);
    Mixer().Suspend(paused);
}

void Application::SetFocused(bool focused) {
    if (!focused) Input::ReleaseAll();
    if (std::exchange(AppLocal<ApplicationState>().focused, focused) != focused)
        NotifyAll(&Component::OnApplicationFocus, focused);
}

bool Application::IsPaused() { return AppLocal<ApplicationState>().paused; }
bool Application::IsFocused() { return AppLocal<ApplicationState>().focused; }
const char* Application::Version() { return RAGTAG_VERSION; }
Signal<>& Application::FrameStarted() { return AppLocal<ApplicationState>().frameStarted; }
Signal<>& Application::FrameEnded() { return AppLocal<ApplicationState>().frameEnded; }

}  // namespace ragtag
