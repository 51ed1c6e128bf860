/*
 * Renders the parts of an SVG sheet at several pixel sizes, compresses the pixels and gathers them
 * into an art file. BakeSheet bakes the sheet plain, then once for each stylesheet, all into one
 * ArtFile that is written only when every variant has succeeded. Each variant measures its parts
 * anew, because a style can change what they paint. PackSheets only joins finished files.
 */
#include "bake/art/BakeArt.h"

#include <zstd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "bake/art/ArtFile.h"
#include "bake/art/SvgSheet.h"

namespace ragtag {
namespace {

/// How many SVG units fill the window's height.
constexpr double WorldHeight = 1710;
// The same for sheets whose name starts with "ui/", in place of WorldHeight.
constexpr double ScreenHeight = 1080;
/// No picture is larger, so that each fits the atlas of any graphics card.
constexpr double LongestSide = 4000;
constexpr int CompressionLevel = 3;
/// Not quite 255, which rounding at the edges would miss.
constexpr std::uint32_t OpaqueAlpha = 250;

std::string Compress(const std::vector<std::uint32_t>& pixels) {
    const size_t byteCount = pixels.size() * sizeof pixels[0];
    // Room for the worst case that zstd can produce; the string is cut to the used size below.
    std::string bytes(ZSTD_compressBound(byteCount), '\0');
    const size_t used = ZSTD_compress(bytes.data(), bytes.size(), pixels.data(), byteCount, CompressionLevel);
    if (ZSTD_isError(used)) throw std::runtime_error(ZSTD_getErrorName(used));
    bytes.resize(used);
    return bytes;
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + " cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

art_format::SpriteRecord Describe(const std::string& name, const SheetPart& part, const SheetRect& bounds) {
    // Offsets run from the pivot: bounds at x 90 with the pivot at 100 give a left of -10.
    art_format::SpriteRecord record{.left = static_cast<float>(bounds.x - part.pivotX),
                                    .top = static_cast<float>(bounds.y - part.pivotY),
                                    .width = static_cast<float>(bounds.width),
                                    .height = static_cast<float>(bounds.height),
                                    .density = static_cast<float>(part.density),
                                    .isTile = part.tile.has_value()};
    // A name that fills the array exactly is refused too, so at least one byte follows it.
    if (name.size() >= record.name.size()) throw std::runtime_error("the name " + name + " is too long");
    std::ranges::copy(name, record.name.begin());
    std::ranges::copy(part.slice, record.slice.begin());
    return record;
}

/// Dense art is shown at its own size too, where a fine picture would shimmer for want of mipmaps. So its
/// pictures climb from plain to fully dense.
double DensityOfPicture(double density, size_t index, size_t count) {
    // With density 4 and three heights the pictures get 1, 2 and 4; density 0.5 stays 0.5 for all
    // of them.
    if (density <= 1 || count == 1) return density;
    return std::pow(density, static_cast<double>(index) / static_cast<double>(count - 1));
}

void BakeVariant(const SheetJob& job, const std::string& name, const std::string& style, ArtFile& baked) {
    const SvgSheet sheet(job.svg, style);
    const double unitsPerWindow = name.starts_with("ui/") ? ScreenHeight : WorldHeight;
    for (const SheetPart& part : sheet.Parts()) {
        // A tile keeps its declared rectangle, empty edges included, while other parts shrink to
        // their ink.
        const SheetRect bounds = part.tile ? *part.tile : sheet.InkBounds(part);
        art_format::SpriteRecord record = Describe(name + "/" + part.name, part, bounds);
        std::vector<std::string> pictures;
        // A part that this skin hides keeps its name and has no pictures.
        for (size_t i = 0; bounds.width > 0 && i < job.windowHeights.size(); ++i) {
            const double density = DensityOfPicture(part.density, i, job.windowHeights.size());
            // For a window height of 2160 and a ui sheet at density 1 this is 2 pixels per unit,
            // so 300 units become 600 pixels. A part 5000 units long is held to 0.8.
            const double scale = std::min(job.windowHeights[i] / unitsPerWindow * density,
                                          LongestSide / std::max(bounds.width, bounds.height));
            const int width = static_cast<int>(std::ceil(bounds.width * scale));
            const int height = static_cast<int>(std::ceil(bounds.height * scale));
            record.pictures[i].width = width;
            record.pictures[i].height = height;
            const auto pixels = sheet.Render(part, bounds, width, height);
            // Alpha is the top byte, so the smallest pixel value also has the lowest alpha.
            record.isOpaque = std::ranges::min(pixels) >> 24 >= OpaqueAlpha;
            pictures.push_back(Compress(pixels));
        }
        baked.Add(record, pictures);
    }
}

}  // namespace

void BakeSheet(const SheetJob& job, const std::filesystem::path& output) {
    const auto& heights = job.windowHeights;
    // BakeVariant uses a height's index as its picture slot, so the count is bounded here. The
    // order lets density climb together with the height.
    if (heights.empty() || heights.size() > art_format::MaxScales || !std::ranges::is_sorted(heights)) {
        throw std::runtime_error("art is baked for one to three window heights, the smallest first");
    }
    ArtFile baked;
    try {
        BakeVariant(job, job.name, "", baked);
        for (const auto& stylesheet : job.stylesheets) {
            // "hero.dark.css" has the stem "hero.dark", whose extension ".dark" is added to the
            // job's name: "units/hero" becomes "units/hero.dark".
            BakeVariant(job, job.name + stylesheet.stem().extension().string(), ReadText(stylesheet), baked);
        }
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(job.svg.string() + ": " + error.what());
    }
    baked.Write(output);
}

void PackSheets(const std::vector<std::filesystem::path>& sheets, const std::filesystem::path& output) {
    ArtFile packed;
    for (const auto& sheet : sheets) packed.Merge(sheet);
    packed.Write(output);
}

}  // namespace ragtag
