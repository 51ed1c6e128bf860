/// One SVG source of sprites: what its groups declare, and their pixels at any scale.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using RsvgHandle = struct _RsvgHandle;  // NOLINT(bugprone-reserved-identifier): librsvg's own name

namespace ragtag {

/// A rectangle in the sheet's units, y down.
struct SheetRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

struct SheetPart {
    std::string name;
    double pivotX = 0;
    double pivotY = 0;
    double density = 1;
    std::array<double, 4> slice{};
    std::optional<SheetRect> tile;
};

/// Whatever is wrong with a source is thrown as a std::runtime_error that gives the reason.
class SvgSheet {
public:
    /// `extraStyle` is a skin's stylesheet, appended to the sheet's own.
    SvgSheet(const std::filesystem::path& file, const std::string& extraStyle);

    const std::vector<SheetPart>& Parts() const { return parts; }
    /// The smallest rectangle that holds everything the part paints; without size when it paints nothing.
    SheetRect InkBounds(const SheetPart& part) const;
    /// The part alone, with `area` stretched over the premultiplied 0xAARRGGBB pixels.
    std::vector<std::uint32_t> Render(const SheetPart& part, const SheetRect& area, int width,
                                      int height) const;

private:
    /// Transforms the part so that `area` fills the view box.
    void Frame(const SheetPart& part, const SheetRect& area) const;

    std::vector<SheetPart> parts;
    SheetRect viewBox;
    std::shared_ptr<RsvgHandle> handle;
};

}  // namespace ragtag
