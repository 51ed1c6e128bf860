/*
 * Renders a DrawList through a hidden window, and hands back the pixels or writes them as a PNG.
 * The window and its `Graphics` live in one `Offscreen` that is fetched through `AppLocal`.
 * Failing to open the window or to write the file ends in an exception.
 */
#include "engine/render/Screenshot.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/core/AppLocal.h"
#include "engine/render/Frame.h"
#include "engine/render/Graphics.h"
#include "engine/render/Picture.h"

namespace ragtag {
namespace {

/// A window that nobody sees, opened only to get at OpenGL.
class Offscreen {
public:
    Offscreen() {
        // Set before the video subsystem starts, which is when SDL picks its driver. The override
        // priority also beats a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads events here, so SDL must not turn Ctrl+C into one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            window.reset(SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
        }
        // Null both when the video subsystem did not start and when the window could not be made.
        if (!window)
            throw std::runtime_error(std::string("cannot draw without a display: ") + SDL_GetError());
        graphics = std::make_unique<Graphics>(*window, false);
    }

    Image Capture(const DrawList& list) { return graphics->Capture(list); }

private:
    struct Close {
        void operator()(SDL_Window* opened) const {
            SDL_DestroyWindow(opened);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    };

    // Declared before `graphics`, so that it is destroyed after it: `graphics` is built on this
    // window.
    std::unique_ptr<SDL_Window, Close> window;
    std::unique_ptr<Graphics> graphics;
};

}  // namespace

Image Capture(const DrawList& list) { return AppLocal<Offscreen>().Capture(list); }

void SaveScreenshot(const DrawList& list, const std::string& path) {
    if (!SavePng(Capture(list), path)) throw std::runtime_error(path + ": cannot be written");
}

int SaveScreenshot(const std::string& path) {
    DrawList list;
    DrawFrame(list);
    SaveScreenshot(list, path);
    return list.DrawCalls();
}

}  // namespace ragtag
