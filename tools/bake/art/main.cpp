/// bake: turns SVG sheets into the game's art file.

#include <CLI/CLI.hpp>
#include <iostream>

#include "bake/art/BakeArt.h"

namespace ragtag {
namespace {

void AddArtVerbs(CLI::App& app) {
    struct Arguments {
        SheetJob job;
        std::vector<std::filesystem::path> sheets;
        std::filesystem::path output;
    };
    // Shared, because the options refer to these fields and the callbacks read them during
    // parsing, after this function has returned. Each callback holds a share that keeps them
    // alive.
    const auto given = std::make_shared<Arguments>();

    CLI::App* sheet = app.add_subcommand("sheet", "Render the sprites of one SVG sheet");
    sheet->add_option("svg", given->job.svg)->required();
    sheet->add_option("--name", given->job.name, "<group>/<sheet>")->required();
    sheet->add_option("--skins", given->job.stylesheets, "Stylesheets, each baked as a variant");
    sheet->add_option("--heights", given->job.windowHeights, "Window heights to render for")->required();
    sheet->add_option("-o,--output", given->output)->required();
    // Runs inside app.parse once the arguments are read, so a baking failure surfaces in main's
    // catch.
    sheet->callback([given] { BakeSheet(given->job, given->output); });

    CLI::App* pack = app.add_subcommand("pack", "Join baked sheets into the game's art file");
    // Not required: with no sheets, pack writes an art file without sprites.
    pack->add_option("sheets", given->sheets);
    pack->add_option("-o,--output", given->output)->required();
    pack->callback([given] { PackSheets(given->sheets, given->output); });
}

}  // namespace
}  // namespace ragtag

int main(int argc, char** argv) {
    CLI::App app("Turns SVG sheets into the game's art file.", "bake");
    // Exactly one verb must be given.
    app.require_subcommand(1);
    ragtag::AddArtVerbs(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // ParseError is caught ahead of std::exception, from which it derives. A request for help
        // arrives here too; exit then prints the text and returns 0.
        return app.exit(error);
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
