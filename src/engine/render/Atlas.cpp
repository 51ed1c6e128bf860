/*
 * Packs the images of a draw list into one texture, uploading those it does not hold yet. Hold
 * drives it: AddMissing reserves places, packs and uploads, and when something does not fit, the
 * atlas is emptied or enlarged and filled again from the list. Emptying forgets all places, so
 * PlaceOf is to be asked after Hold, for the same list.
 */
#include "engine/render/Atlas.h"

#include <SDL.h>
#include <stb_rect_pack.h>

#include "engine/render/ArtLibrary.h"

namespace ragtag {
namespace {

/// The splash gets by with a small texture, which is quicker to make; play needs the usual one.
constexpr int FirstSide = 1024;
constexpr int UsualSide = 2048;
/// Empty texels around each image, so that filtering never reaches a neighbour.
constexpr int Border = 1;
/// A frame that fills more of the atlas than this by itself would make it start over too often.
constexpr float ComfortableFill = 0.6f;

}  // namespace

// The context keeps pointers into the nodes, so the two live together, and resizing the nodes
// calls for a new stbrp_init_target.
struct Atlas::Packer {
    stbrp_context context{};
    std::vector<stbrp_node> nodes;
};

Atlas::Atlas(SDL_Renderer& renderer) : renderer(renderer), packer(std::make_unique<Packer>()) {
    Resize(FirstSide, FirstSide);
}

Atlas::~Atlas() {
    if (texture) SDL_DestroyTexture(texture);
}

void Atlas::Hold(const DrawList& list) {
    if (!texture || AddMissing(list)) return;
    // A first-size atlas moves up to the usual size; one that is already there, or is refused it,
    // is just emptied.
    if (width >= UsualSide || !Resize(UsualSide, UsualSide)) Empty();
    while (!AddMissing(list) || texelsUsed > ComfortableFill * Size().x * Size().y) {
        // Doubles the width, then squares it: 2048x2048, 4096x2048, 4096x4096. If the size is
        // refused, what has been packed so far stays usable.
        if (!Resize(width == height ? width * 2 : width, width)) return;
    }
}

const Vec2* Atlas::PlaceOf(const Image& image) const {
    const auto found = places.find(image.id);
    return found == places.end() ? nullptr : &found->second;
}

bool Atlas::AddMissing(const DrawList& list) {
    std::vector<const Image*> images;
    std::vector<stbrp_rect> rects;
    for (const DrawList::Quad& quad : list.Quads()) {
        const Image& image = *quad.image;
        // Reserving the entry at once makes an image that occurs twice in the list get packed
        // once. Upload fills in the place, and an image that did not fit gives its entry up again.
        if (!places.try_emplace(image.id).second) continue;
        images.push_back(&image);
        rects.push_back({.w = image.width + 2 * Border, .h = image.height + 2 * Border});
    }
    if (rects.empty()) return true;

    const bool allFit = stbrp_pack_rects(&packer->context, rects.data(), static_cast<int>(rects.size())) != 0;
    for (size_t i = 0; i < rects.size(); ++i) {
        if (rects[i].was_packed) {
            Upload(*images[i], rects[i].x, rects[i].y);
        } else {
            places.erase(images[i]->id);
        }
    }
    return allFit;
}

bool Atlas::Resize(int newWidth, int newHeight) {
    // The old texture is destroyed only once the new one exists, so a refusal leaves the atlas as
    // it was.
    SDL_Texture* larger =
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, newWidth, newHeight);
    if (!larger) return false;
    SDL_SetTextureScaleMode(larger, SDL_ScaleModeLinear);
    if (texture) SDL_DestroyTexture(texture);
    texture = larger;
    width = newWidth;
    height = newHeight;
    Empty();
    return true;
}

void Atlas::Empty() {
    places.clear();
    texelsUsed = 0;
    // With as many nodes as the width has texels, the packer cannot run out of them.
    packer->nodes.resize(width);
    stbrp_init_target(&packer->context, width, height, packer->nodes.data(), width);
}

void Atlas::Upload(const Image& image, int left, int top) {
    std::vector<std::uint32_t> fromFile;
    if (image.pixels.empty()) fromFile = ArtLibrary::Get().ReadPixels(image);
    const std::uint32_t* pixels = fromFile.empty() ? image.pixels.data() : fromFile.data();

    const SDL_Rect area{left, top, image.width + 2 * Border, image.height + 2 * Border};
    // Starts out transparent, and the border is uploaded too, which wipes what an earlier image
    // left there.
    std::vector<std::uint32_t> bordered(static_cast<size_t>(area.w) * area.h);
    for (ptrdiff_t row = 0; row < image.height; ++row) {
        std::copy_n(pixels + row * image.width, image.width, &bordered[(row + Border) * area.w + Border]);
    }
    SDL_UpdateTexture(texture, &area, bordered.data(), area.w * static_cast<int>(sizeof bordered[0]));
    // The place skips the border: a rectangle packed at 10,20 puts the image at 11,21.
    places[image.id] = {static_cast<float>(left + Border), static_cast<float>(top + Border)};
    texelsUsed += static_cast<float>(bordered.size());
}

}  // namespace ragtag
