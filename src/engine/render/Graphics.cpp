/*
 * Draws a list by having the atlas hold its images, then sending each batch to SDL as one mesh of
 * triangles that samples the atlas texture. The vertex and index vectors are refilled for each
 * batch and keep their memory. Capture uses the same Draw with a texture as the target in place of
 * the window.
 */
#include "engine/render/Graphics.h"

#include <SDL.h>

#include <span>
#include <stdexcept>

namespace ragtag {
namespace {

// The source is added whole and the target is dimmed by the source's alpha. Half-covering white,
// 0.5, over 0.2 gives 0.5 + 0.2 * 0.5 = 0.6; the same colour with alpha 0 gives 0.7, which only
// adds light.
SDL_BlendMode Premultiplied() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

int Whole(float pixels) { return static_cast<int>(std::lround(pixels)); }
Uint8 Byte(float channel) { return static_cast<Uint8>(Whole(Clamp01(channel) * 255)); }

[[noreturn]] void ThrowSdlError() { throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError()); }

}  // namespace

Graphics::Graphics(SDL_Window& window, bool waitForDisplay) {
    // SDL reads this hint while it creates the renderer, so it has to be set first.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* created = SDL_CreateRenderer(&window, -1, flags);
    if (!created) ThrowSdlError();
    // The atlas is declared after the renderer and so is destroyed before it, while its renderer
    // still exists.
    renderer.reset(created, SDL_DestroyRenderer);
    ForgetTextures();
}

void Graphics::ForgetTextures() { atlas = std::make_unique<Atlas>(*renderer); }

void Graphics::Draw(const DrawList& list) {
    atlas->Hold(list);
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    const Color background = list.background;
    SDL_SetRenderDrawColor(renderer.get(), Byte(background.r), Byte(background.g), Byte(background.b), 255);
    SDL_RenderClear(renderer.get());
    // The quads of all batches lie in one array in batch order: after a batch of 3, the next
    // starts at quad 3.
    const DrawList::Quad* quads = list.Quads().data();
    for (const DrawList::Batch& batch : list.Batches()) {
        DrawBatch(batch, quads);
        quads += batch.quadCount;
    }
}

void Graphics::DrawBatch(const DrawList::Batch& batch, const DrawList::Quad* quads) {
    const Vec2 perTexel{1 / atlas->Size().x, 1 / atlas->Size().y};
    vertices.clear();
    indices.clear();
    for (const DrawList::Quad& quad : std::span(quads, batch.quadCount)) {
        const Vec2* place = atlas->PlaceOf(*quad.image);
        if (!place) continue;
        // The indices go in before the vertices, as the count so far is the quad's first vertex:
        // the second quad gets 4, 5, 6, 4, 6, 7. An image without a place adds neither.
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<int>(vertices.size()) + corner);
        for (const DrawList::Vertex& vertex : quad.vertices) {
            // Texels count from the image's corner: place 100 and texel 25 in an atlas 1000 wide
            // give 0.125.
            vertices.push_back({vertex.position, (*place + vertex.texel) * perTexel, vertex.color});
        }
    }
    if (vertices.empty()) return;

    const int left = Whole(batch.clip.min.x);
    const int top = Whole(batch.clip.min.y);
    // Edges are rounded, not sizes, so clips that share an edge still meet: 10.4 to 20.6 becomes
    // 10 to 21, a width of 11.
    const SDL_Rect clip{left, top, Whole(batch.clip.max.x) - left, Whole(batch.clip.max.y) - top};
    SDL_RenderSetClipRect(renderer.get(), &clip);
    SDL_SetTextureBlendMode(atlas->Texture(), batch.isOpaque ? SDL_BLENDMODE_NONE : Premultiplied());
    constexpr int stride = sizeof(DrawList::Vertex);
    SDL_RenderGeometryRaw(renderer.get(), atlas->Texture(), &vertices[0].position.x, stride,
                          reinterpret_cast<const SDL_Color*>(vertices[0].color.data()), stride,
                          &vertices[0].texel.x, stride, static_cast<int>(vertices.size()), indices.data(),
                          static_cast<int>(indices.size()), sizeof indices[0]);
}

void Graphics::Present() { SDL_RenderPresent(renderer.get()); }

Image Graphics::Capture(const DrawList& list) {
    Image image{.width = Whole(list.PixelSize().x), .height = Whole(list.PixelSize().y)};
    SDL_Texture* target = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_TARGET, image.width, image.height);
    if (!target) ThrowSdlError();
    SDL_SetRenderTarget(renderer.get(), target);
    Draw(list);
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    // Reads from the current target, so it must come before the window is made the target again.
    SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(),
                         image.width * static_cast<int>(sizeof image.pixels[0]));
    SDL_SetRenderTarget(renderer.get(), nullptr);
    SDL_DestroyTexture(target);
    return image;
}

Vec2 Graphics::OutputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace ragtag

#ifdef __SANITIZE_ADDRESS__
/// Keeps the OpenGL driver loaded: unloading it strands what its globals hold, which would read as our leak.
extern "C" int dlclose(void* /*library*/) noexcept { return 0; }
#endif
