/// Reads the options, puts the layers together and runs the game.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>
#include <utility>

#include "content/Content.h"
#include "engine/Application.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/ParseSize.h"
#include "engine/scene/Scene.h"
#include "game/framework/SceneLoadManager.h"
#include "platform/Platform.h"
#include "platform/window/Window.h"

namespace ragtag {
namespace {

// The exit status for a command line that cannot be used; other failures give 1.
constexpr int UsageError = 2;

struct Options {
    WindowSettings window;
    /// Empty until the command line is read, since the standard one may not exist.
    PlatformSettings platform;
};

// Text that is no size throws a kind of `CLI::ParseError`, so `main` reports it as a usage error
// and the window keeps its settings.
void ReadSize(const std::string& text, WindowSettings& window) {
    const auto size = ParseSize(text);
    if (!size) throw CLI::ValidationError("--size", "\"" + text + "\" is not a size such as 1280x720");
    window.width = size->width;
    window.height = size->height;
}

// The options are bound by reference and filled only during parsing, so `options` must outlive the
// parse.
void DescribeOptions(CLI::App& commandLine, Options& options) {
    commandLine.set_version_flag("--version", std::string("Ragtag ") + Application::Version());
    commandLine
        .add_option("--data-dir", options.platform.dataFolder, "Keep the saved game and preferences here")
        ->type_name("DIR")
        ->check(CLI::Validator(
            [](const std::string& folder) { return folder.empty() ? "an empty name is no folder" : ""; },
            ""));
    commandLine
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { ReadSize(text, options.window); },
            "The window's size at the start (1280x720)")
        ->type_name("WxH");
    commandLine.add_flag("--fullscreen", options.window.fullscreen, "Fill the display");
    commandLine
        .add_option("--remote-config", options.platform.remoteConfigUrl, "Fetch tuning values from here")
        ->type_name("URL");
    commandLine.add_flag("--offline", options.platform.offline, "Behave as a device without a connection");
}

void Play(Options options) {
    // Only now, so that a game given --data-dir never asks where the home folder is.
    if (options.platform.dataFolder.empty()) options.platform.dataFolder = DataFolder::Standard();
    // Made before the first use of `Platform::Current()`, which belongs to the running
    // application. As a local declared before the window, it also outlives it.
    Application application(std::random_device{}());
    // First, so that a game whose data folder is taken never opens a window.
    Platform::Current().Launch(options.platform);
    Window window(options.window);
    Mixer().SetDevice(OpenSoundCard(Mixer().Library()));
    // Comes before the start scene is asked for, so that the content is registered by the time the
    // scene loads.
    RegisterContent();
    Scene::LoadAsync(std::string(SceneLoadManager::nameSceneSpl));
    window.Run(application);
}

}  // namespace
}  // namespace ragtag

int main(int argc, char** argv) {
    try {
        CLI::App commandLine("Lead a squad of heroes through a hundred rooms of zombies.", "ragtag");
        ragtag::Options options;
        ragtag::DescribeOptions(commandLine, options);
        // Help and version requests arrive as `CLI::Success`, which is itself a `CLI::ParseError`.
        // Without this inner handler they would reach the outer one and end as usage errors.
        try {
            commandLine.parse(argc, argv);
        } catch (const CLI::Success& helpOrVersion) {
            // Prints the requested text and gives status 0, without starting the game.
            return commandLine.exit(helpOrVersion);
        }
        ragtag::Play(std::move(options));
        // Reached once the window's loop has ended and everything local to `Play` is gone.
        return 0;
    } catch (const CLI::ParseError& error) {
        // This handler must stand before the one for `std::exception`, the base class, which would
        // otherwise take usage errors too and return 1. A data folder in use by another game ends
        // in that second handler.
        std::fprintf(stderr, "ragtag: %s (see --help)\n", error.what());
        return ragtag::UsageError;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ragtag: %s\n", error.what());
        return 1;
    }
}
