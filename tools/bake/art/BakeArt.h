/// The two steps from SVG sheets to the game's art file. Failures are thrown, naming the file and the reason.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ragtag {

struct SheetJob {
    std::filesystem::path svg;
    std::string name;                                ///< "<group>/<sheet>"
    std::vector<std::filesystem::path> stylesheets;  ///< Each "<sheet>.<variant>.css" bakes the sheet again.
    std::vector<int> windowHeights;                  ///< Every sprite is rendered once for each.
};

/// The slow step, run for each sheet that changed.
void BakeSheet(const SheetJob& job, const std::filesystem::path& output);

/// The quick step: joins baked sheets without touching their pixels.
void PackSheets(const std::vector<std::filesystem::path>& sheets, const std::filesystem::path& output);

}  // namespace ragtag
