/*
 * Parses an SVG sheet, reads its top-level groups as parts, and measures or draws one part at a
 * time. The constructor edits the XML tree with libxml2, wrapping each part in a group of its own,
 * and hands the result to librsvg as text. Measuring and drawing share that one handle: Frame sets
 * a stylesheet on it that moves a part into place, so Frame must run before each use and two calls
 * must not overlap. InkBounds relies on Render for real pixels.
 */
#include "bake/art/SvgSheet.h"

#include <librsvg/rsvg.h>
#include <libxml/parser.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace ragtag {
namespace {

/// Alpha below this is the far tail of a glow: invisible, and not worth the fill rate.
constexpr std::uint32_t FaintestInk = 2;
constexpr int FirstMeasuringMargin = 3;
constexpr int LastMeasuringMargin = 1000;

const xmlChar* Xml(const char* text) { return reinterpret_cast<const xmlChar*>(text); }
bool IsElement(const xmlNode* node, const char* name) {
    return node->type == XML_ELEMENT_NODE && xmlStrEqual(node->name, Xml(name));
}

// Absent and empty attributes both give an empty string. libxml2 hands over a copy, which is freed
// here.
std::string Attribute(const xmlNode* node, const char* name) {
    xmlChar* value = xmlGetProp(node, Xml(name));
    std::string text = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

[[noreturn]] void Fail(const xmlNode* node, const std::string& reason) {
    throw std::runtime_error("line " + std::to_string(xmlGetLineNo(node)) + ": " + reason);
}

void ThrowIfFailed(GError* error) {
    if (!error) return;
    const std::string reason = error->message;
    g_error_free(error);
    throw std::runtime_error(reason);
}

/// The numbers in a list; empty when there is anything else in it.
std::vector<double> Numbers(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream in(text);
    std::vector<double> numbers;
    for (double number = 0; in >> number;) numbers.push_back(number);
    // The loop stops at the first thing that is no number. Only at the end of the text does that
    // mean a complete list: "1, 2; 3" stops at the semicolon and gives nothing.
    return in.eof() ? numbers : std::vector<double>{};
}

/// An attribute that is either absent or exactly `count` numbers.
std::vector<double> NumberAttribute(const xmlNode* node, const char* name, size_t count) {
    const std::string text = Attribute(node, name);
    std::vector<double> numbers = Numbers(text);
    if (!text.empty() && numbers.size() != count) {
        Fail(node, std::string(name) + " needs " + std::to_string(count) + " number(s)");
    }
    return numbers;
}

double Density(const xmlNode* node, double inherited) {
    const auto density = NumberAttribute(node, "data-density", 1);
    if (density.empty()) return inherited;
    if (density[0] <= 0) Fail(node, "data-density must be above 0");
    return density[0];
}

// The group's translate is its pivot: "translate(120, 40)" gives 120 and 40, "translate(120)"
// gives y 0, and no transform leaves both at 0. "translate(1) rotate(2)" passes the test of its
// two ends, but the text between them is no list of numbers, so it fails.
void ReadPivot(const xmlNode* group, SheetPart& part) {
    const std::string transform = Attribute(group, "transform");
    if (transform.empty()) return;
    const std::string opening = "translate(";
    std::vector<double> numbers;
    if (transform.starts_with(opening) && transform.ends_with(')')) {
        numbers = Numbers(transform.substr(opening.size(), transform.size() - opening.size() - 1));
    }
    if (numbers.empty() || numbers.size() > 2) {
        Fail(group, "sprite \"" + part.name + "\" may only be placed with translate(x y)");
    }
    part.pivotX = numbers[0];
    part.pivotY = numbers.size() == 2 ? numbers[1] : 0;
}

SheetPart ReadPart(const xmlNode* group, double sheetDensity) {
    SheetPart part;
    part.name = Attribute(group, "id");
    part.density = Density(group, sheetDensity);
    // Comes after the name, which its error quotes, and before the tile, which starts at the
    // pivot.
    ReadPivot(group, part);
    std::ranges::copy(NumberAttribute(group, "data-slice", 4), part.slice.begin());
    if (const auto size = NumberAttribute(group, "data-tile", 2); !size.empty()) {
        if (size[0] <= 0 || size[1] <= 0) Fail(group, "data-tile needs a size above 0");
        part.tile = SheetRect{part.pivotX, part.pivotY, size[0], size[1]};
    }
    return part;
}

/// Each sprite gets a wrapper to be rendered by, because a gradient or a shared shape may have the same id.
std::string WrapperId(const SheetPart& part) { return "baked-sprite-" + part.name; }

// The wrapper takes the group's place first and only then takes the group in; the other way round
// the place would be lost. Frame can then transform the wrapper while the group keeps its own
// translate.
void Wrap(xmlNode* group, const std::string& id) {
    xmlNode* wrapper = xmlNewNode(group->ns, Xml("g"));
    xmlSetProp(wrapper, Xml("id"), Xml(id.c_str()));
    xmlReplaceNode(group, wrapper);
    xmlAddChild(wrapper, group);
}

std::vector<SheetPart> ReadParts(xmlNode* root) {
    const double sheetDensity = Density(root, 1);
    std::vector<SheetPart> parts;
    for (xmlNode *node = root->children, *next = nullptr; node; node = next) {
        // Read before Wrap, which moves the node away from its siblings.
        next = node->next;
        if (!IsElement(node, "g") || Attribute(node, "id").empty()) continue;
        const SheetPart part = ReadPart(node, sheetDensity);
        // Wrapper ids are made from names, so a repeated name would leave two parts under one id.
        if (std::ranges::count(parts, part.name, &SheetPart::name) > 0) {
            Fail(node, "a second sprite is called \"" + part.name + "\"");
        }
        parts.push_back(part);
        Wrap(node, WrapperId(part));
    }
    return parts;
}

std::shared_ptr<xmlDoc> ParseXml(const std::filesystem::path& file) {
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    std::shared_ptr<xmlDoc> document(xmlReadFile(file.c_str(), nullptr, options), xmlFreeDoc);
    if (document) return document;
    const xmlError* error = xmlGetLastError();
    if (!error) throw std::runtime_error("cannot be read");
    const std::string reason = error->message;
    throw std::runtime_error("line " + std::to_string(error->line) + ": " +
                             reason.substr(0, reason.find('\n')));
}

std::shared_ptr<RsvgHandle> Load(xmlDoc& document) {
    xmlChar* text = nullptr;
    int length = 0;
    xmlDocDumpMemory(&document, &text, &length);
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(text, length, &error);
    xmlFree(text);
    ThrowIfFailed(error);
    return {handle, g_object_unref};
}

// Right and bottom lie one past the last inked pixel: a single one at 4, 7 gives 4, 7, 5, 8.
struct PixelBox {
    int left;
    int top;
    int right;
    int bottom;
};

PixelBox InkedPixels(const std::vector<std::uint32_t>& pixels, int width, int height) {
    const auto isInk = [](std::uint32_t pixel) { return pixel >> 24 >= FaintestInk; };
    // Starts inside out, so the first inked row sets the edges. Without any ink, right stays 0,
    // which InkBounds tests for.
    PixelBox box{width, height, 0, 0};
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = &pixels[static_cast<size_t>(y) * width];
        int left = 0;
        int right = width;
        while (left < width && !isInk(row[left])) ++left;
        if (left == width) continue;
        while (!isInk(row[right - 1])) --right;
        box = {std::min(box.left, left), std::min(box.top, y), std::max(box.right, right), y + 1};
    }
    return box;
}

}  // namespace

SvgSheet::SvgSheet(const std::filesystem::path& file, const std::string& extraStyle) {
    const auto document = ParseXml(file);
    xmlNode* root = xmlDocGetRootElement(document.get());
    const auto box = NumberAttribute(root, "viewBox", 4);
    if (box.empty() || box[2] <= 0 || box[3] <= 0) Fail(root, "the root needs a viewBox");
    viewBox = {box[0], box[1], box[2], box[3]};
    // The wrappers must be in the tree before Load turns it into text.
    parts = ReadParts(root);

    // The viewport alone decides the scale, on each axis.
    xmlUnsetProp(root, Xml("width"));
    xmlUnsetProp(root, Xml("height"));
    xmlSetProp(root, Xml("preserveAspectRatio"), Xml("none"));
    // Appended last, so that its rules win over the sheet's own at equal specificity.
    if (!extraStyle.empty()) xmlNewTextChild(root, root->ns, Xml("style"), Xml(extraStyle.c_str()));
    handle = Load(*document);
}

// Filters and faded groups are drawn on layers the size of the viewport. Moving the part into a small
// viewport, rather than a large viewport over the part, keeps those layers cheap and on the pixel grid.
void SvgSheet::Frame(const SheetPart& part, const SheetRect& area) const {
    // Maps the area's corner to the view box's corner and stretches its sides to match. With a
    // view box of 0 0 1000 500 and an area of 100 by 50 at 200, 100, both scales are 10 and the
    // shift is -2000, -1000, so x 200 lands on 0 and x 300 on 1000.
    const double scaleX = viewBox.width / area.width;
    const double scaleY = viewBox.height / area.height;
    std::ostringstream rule;
    rule << std::fixed << "[id='" << WrapperId(part) << "'] { transform: matrix(" << scaleX << ", 0, 0, "
         << scaleY << ", " << viewBox.x - area.x * scaleX << ", " << viewBox.y - area.y * scaleY << ") }";
    const std::string css = rule.str();
    GError* error = nullptr;
    rsvg_handle_set_stylesheet(handle.get(), reinterpret_cast<const guint8*>(css.data()), css.size(), &error);
    ThrowIfFailed(error);
}

SheetRect SvgSheet::InkBounds(const SheetPart& part) const {
    // Framing the view box itself moves nothing, and the viewport has one pixel per unit, so the
    // guess is in sheet units from the view box's corner.
    Frame(part, viewBox);
    const RsvgRectangle viewport{0, 0, viewBox.width, viewBox.height};
    const std::string id = "#" + WrapperId(part);
    RsvgRectangle guess{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(handle.get(), id.c_str(), &viewport, &guess, nullptr, &error);
    ThrowIfFailed(error);
    if (guess.width <= 0 || guess.height <= 0) return {};

    // The geometry knows nothing of clips and blurs, so look at real pixels, ever further around it.
    const double step = 1 / std::min(part.density, 1.0);
    // A measuring pixel is step units wide: 1 for density 1 or more, 4 for density 0.25. The
    // margins, in such pixels, run 3, 18, 108, 648, 3888.
    for (int margin = FirstMeasuringMargin;; margin *= 6) {
        const int width = static_cast<int>(guess.width / step) + 2 * margin;
        const int height = static_cast<int>(guess.height / step) + 2 * margin;
        const SheetRect area{std::floor(viewBox.x + guess.x) - margin * step,
                             std::floor(viewBox.y + guess.y) - margin * step, width * step, height * step};
        const PixelBox ink = InkedPixels(Render(part, area, width, height), width, height);
        if (ink.right == 0) return {};
        const bool touchesEdge = ink.left == 0 || ink.top == 0 || ink.right == width || ink.bottom == height;
        // Ink on the edge may go on beyond it, so a wider look is taken; at the last margin the
        // box is accepted as it is.
        if (touchesEdge && margin < LastMeasuringMargin) continue;
        return {area.x + ink.left * step, area.y + ink.top * step, (ink.right - ink.left) * step,
                (ink.bottom - ink.top) * step};
    }
}

std::vector<std::uint32_t> SvgSheet::Render(const SheetPart& part, const SheetRect& area, int width,
                                            int height) const {
    // The area fills the view box and the view box fills the viewport; with no aspect ratio kept,
    // the area covers the picture exactly.
    Frame(part, area);
    // Starts fully transparent, and cairo draws straight into it, at four bytes per pixel.
    std::vector<std::uint32_t> pixels(static_cast<size_t>(width) * height);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    rsvg_handle_render_layer(handle.get(), context, ("#" + WrapperId(part)).c_str(), &viewport, &error);
    // Both are released before the check, so a failed drawing leaks neither, and cairo is done
    // with the pixels when they are returned.
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    ThrowIfFailed(error);
    return pixels;
}

}  // namespace ragtag
