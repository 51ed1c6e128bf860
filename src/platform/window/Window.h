/// The desktop window, and the loop that runs an application in it.
#pragma once

#include <chrono>
#include <memory>

#include "engine/render/DrawList.h"
#include "platform/window/InputTranslator.h"

namespace ragtag {

class Application;
class Graphics;

struct WindowSettings {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
};

class Window {
public:
    /// Make it after the application. Throws a `std::runtime_error` of one line when there is no display or
    /// it cannot be drawn on.
    explicit Window(const WindowSettings& settings);
    ~Window();

    /// Steps and draws until the window is closed or the process is asked to end: SIGTERM, SIGINT and SIGHUP
    /// all end it as closing the window does.
    void Run(Application& application);
    /// Lets `Run` return after the current frame.
    void Close() { isClosing = true; }

private:
    using Clock = std::chrono::steady_clock;

    void Handle(const SDL_Event& event, Application& application);
    void HandleWindowEvent(const SDL_Event& event, Application& application);
    void UpdateViewport() const;
    void WaitForNextFrame();

    std::shared_ptr<SDL_Window> window;
    std::unique_ptr<Graphics> graphics;
    DrawList list;
    InputTranslator input;
    Clock::time_point nextFrame;
    bool isClosing = false;
    bool catchesHangUps = false;
};

}  // namespace ragtag
