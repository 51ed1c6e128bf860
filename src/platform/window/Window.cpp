#include "platform/window/Window.h"

#include <SDL.h>

#include <csignal>
#include <stdexcept>
#include <thread>

#include "engine/Application.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/Frame.h"
#include "engine/render/Graphics.h"
#include "engine/render/Viewport.h"

namespace ragtag {
namespace {

constexpr int SmallestWidth = 320;
constexpr int SmallestHeight = 180;
constexpr int UsualRefreshRate = 60;
/// Our own pace is a little quicker than the display's, so that where the display paces us we never sleep.
constexpr double OwnPace = 0.99;
constexpr int MinimisedPollMilliseconds = 100;

/// Left to itself SDL would fall back to a driver that shows nothing, and the game would run unseen.
std::string DisplayDrivers() {
    const auto isSet = [](const char* name) { return SDL_getenv(name) && *SDL_getenv(name); };
    if (isSet("SDL_VIDEODRIVER")) return SDL_getenv("SDL_VIDEODRIVER");
    if (isSet("WAYLAND_DISPLAY")) return "x11,wayland";
    return "x11";
}

void SetIcon(SDL_Window* window) {
    const Sprite& icon = GetSprite("ui/app/icon");
    if (icon.images.empty()) return;
    const Image& image = icon.images.front();
    // Premultiplied, which cannot be told apart here: only the dark outline's rim is translucent.
    std::vector<std::uint32_t> pixels = ArtLibrary::Get().ReadPixels(image);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), image.width, image.height, 32,
                                                              image.width * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

SDL_Window* Open(const WindowSettings& settings) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, DisplayDrivers().c_str(), SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(
            "there is no display; start the game from a desktop, or use playtest to run it without one");
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window = SDL_CreateWindow("Ragtag", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          settings.width, settings.height, flags);
    if (!window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window, SmallestWidth, SmallestHeight);
    SetIcon(window);
    return window;
}

// SDL makes SIGTERM and SIGINT a quit event. A hang-up, which comes when the terminal that started the game
// closes, must end the game the same way, so that it writes what it has not yet written: left to itself, it
// would kill the game in the middle of a write.
volatile std::sig_atomic_t hungUp = 0;
void NoteHangUp(int) { hungUp = 1; }

/// True when it took the signal over; one that is ignored, as under nohup, stays ignored.
bool CatchHangUps() {
    struct sigaction previous {};
    if (sigaction(SIGHUP, nullptr, &previous) != 0 || previous.sa_handler != SIG_DFL) return false;
    struct sigaction action {};
    action.sa_handler = NoteHangUp;
    sigemptyset(&action.sa_mask);
    hungUp = 0;
    return sigaction(SIGHUP, &action, nullptr) == 0;
}

void Destroy(SDL_Window* window) {
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace

Window::Window(const WindowSettings& settings)
    : window(Open(settings), Destroy),
      graphics(std::make_unique<Graphics>(*window, true)),
      catchesHangUps(CatchHangUps()) {
    UpdateViewport();
}

Window::~Window() {
    if (catchesHangUps) std::signal(SIGHUP, SIG_DFL);
}

void Window::Run(Application& application) {
    Clock::time_point lastStep = Clock::now();
    while (!isClosing) {
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, application);
        if (hungUp) isClosing = true;
        const Clock::time_point now = Clock::now();
        const std::chrono::duration<float> elapsed = now - std::exchange(lastStep, now);
        if (Application::IsPaused()) {
            SDL_WaitEventTimeout(nullptr, MinimisedPollMilliseconds);
            lastStep = Clock::now();
            continue;
        }
        UpdateViewport();
        application.Step(elapsed.count());
        DrawFrame(list);
        graphics->Draw(list);
        graphics->Present();
        WaitForNextFrame();
    }
}

void Window::Handle(const SDL_Event& event, Application& application) {
    switch (event.type) {
        // SDL sends it for SIGTERM and SIGINT too.
        case SDL_QUIT:
            isClosing = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event, application);
            break;
        case SDL_RENDER_DEVICE_RESET:
            graphics->ForgetTextures();
            break;
        default:
            input.Translate(event, *window);
            break;
    }
}

void Window::HandleWindowEvent(const SDL_Event& event, Application& application) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            application.SetPaused(true);
            // One last frame, in which the sound stops and whatever is unsaved is written.
            application.Step(0);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            application.SetPaused(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            application.SetPaused(false);
            application.SetFocused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            application.SetFocused(false);
            break;
        default:
            break;
    }
}

void Window::UpdateViewport() const {
    const Vec2 size = graphics->OutputSize();
    Viewport::Get() = {std::max(static_cast<int>(size.x), 1), std::max(static_cast<int>(size.y), 1)};
}

// Not every driver that promises to wait for the display does.
void Window::WaitForNextFrame() {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    const std::chrono::duration<double> period(OwnPace / std::max(mode.refresh_rate, UsualRefreshRate));
    nextFrame = std::max(nextFrame + std::chrono::duration_cast<Clock::duration>(period), Clock::now());
    std::this_thread::sleep_until(nextFrame);
}

}  // namespace ragtag
