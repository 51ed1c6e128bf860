/// rigsheet: a picture of rigs, to judge skins and animations without starting the game.
#include <CLI/CLI.hpp>

#include "ContactSheet.h"
#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/skeleton/Rig.h"

namespace ragtag {
namespace {

// The defaults hold for options left out on the command line; the ranges are checked in main, not
// here.
struct Options {
    std::string picture;
    std::vector<std::string> rigs;
    std::vector<std::string> animations;
    std::string skin{Rig::DefaultSkin};
    bool strips = false;
    int frames = 8;
    // Zero means a row for each rig. It can only come from this default, since the command line
    // accepts 1 to 64.
    int columns = 0;
    float time = 0;
    float scale = 0.7f;
};

// Draws one pose for each skin, with all the chosen animations passed together. Options::skin
// plays no part here.
void AddSkins(ContactSheet& sheet, const Options& options) {
    int count = 0;
    for (const std::string& name : options.rigs) {
        const Rig& rig = GetRig(name);
        if (options.columns == 0) sheet.NewRow();
        for (const Rig::Skin& skin : rig.skins) {
            // The default skin is shown only where a rig has no other. The skip comes before the
            // count, so it leaves no gap in a row.
            if (skin.name == Rig::DefaultSkin && rig.skins.size() > 1) continue;
            // The count runs on across rigs: with 3 columns, pictures 0, 3 and 6 start rows,
            // whichever rig they belong to.
            if (options.columns > 0 && count++ % options.columns == 0) sheet.NewRow();
            // Drops the folder, so heroes/pistol becomes pistol. Without a slash, find gives npos,
            // which wraps to 0 when 1 is added, and the whole name stays.
            const std::string label = fmt::format("{} {}", name.substr(name.find('/') + 1), skin.name);
            sheet.Add(name, skin.name, options.animations, options.time, label);
        }
    }
}

void AddStrips(ContactSheet& sheet, const Options& options) {
    const auto& wanted = options.animations;
    for (const std::string& name : options.rigs) {
        for (const Rig::Animation& animation : GetRig(name).animations) {
            // With no names given, every animation gets a strip. A name that a rig lacks simply
            // adds no row.
            if (!wanted.empty() && std::ranges::count(wanted, animation.name) == 0) continue;
            sheet.NewRow();
            for (int frame = 0; frame < options.frames; ++frame) {
                // Dividing by one less than the count puts the last frame at the very end: 8
                // frames of a 1.4 second animation lie 0.2 apart, from 0 to 1.4. It needs at least
                // 2 frames, which the range in main ensures.
                const float time = animation.duration * static_cast<float>(frame) / (options.frames - 1);
                sheet.Add(name, options.skin, {animation.name}, time,
                          frame == 0 ? animation.name : fmt::format("{:.2f}", time));
            }
        }
    }
}

// The exit code comes from the log: a single line at Error level makes it 1, even if the picture
// was written.
int Run(const Options& options) {
    bool failed = false;
    Log::SetSink([&](LogLevel level, std::string_view line) {
        failed |= level == LogLevel::Error;
        fmt::print(stderr, "{}\n", line);
    });
    Survive("rigsheet", [&] {
        // Declared before the sheet, so it is destroyed after it.
        const Application application;
        ContactSheet sheet;
        (options.strips ? AddStrips : AddSkins)(sheet, options);
        sheet.Save(options.picture, options.scale);
    });
    // The sink refers to the local failed, so it has to go before Run returns.
    Log::SetSink({});
    return failed ? 1 : 0;
}

}  // namespace
}  // namespace ragtag

int main(int argc, char** argv) {
    ragtag::Options options;
    CLI::App app("Draws the skins of rigs side by side, or their animations as strips of frames.");
    app.add_option("picture", options.picture, "The PNG to write")->required();
    app.add_option("rigs", options.rigs, "Rigs such as heroes/pistol")->required();
    app.add_flag("--strips", options.strips, "A row of frames for each animation, with its hitboxes");
    app.add_option("--animations", options.animations,
                   "The strips to draw; without --strips, the pose by track")
        ->delimiter(',');
    app.add_option("--skin", options.skin, "The skin of the strips");
    app.add_option("--frames", options.frames, "Frames in a strip")->check(CLI::Range(2, 32));
    app.add_option("--time", options.time, "Seconds into the pose")->check(CLI::NonNegativeNumber);
    app.add_option("--columns", options.columns, "Skins in a row, instead of a row per rig")
        ->check(CLI::Range(1, 64));
    app.add_option("--scale", options.scale, "Pixels to the art unit")->check(CLI::Range(0.05, 4.0));
    // Returns from main by itself on a bad argument or --help, so Run only sees options that
    // passed their checks.
    CLI11_PARSE(app, argc, argv);
    return ragtag::Run(options);
}
