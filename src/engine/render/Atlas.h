/// The one texture from which everything is drawn, filled with sprites and glyphs as they are first needed.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace ragtag {

/// Packing at run time means that no order of drawing can break a batch, that the first frame waits only for
/// its own art, and that memory follows what is on screen rather than all there is.
class Atlas {
public:
    explicit Atlas(SDL_Renderer& renderer);
    ~Atlas();

    /// Makes sure that it holds every image of the list. When it is full it starts over with only those, and
    /// grows if they leave too little room.
    void Hold(const DrawList& list);

    /// The top left texel of a held image; null if the graphics card had no room for it.
    const Vec2* PlaceOf(const Image& image) const;
    SDL_Texture* Texture() const { return texture; }
    Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }

private:
    bool AddMissing(const DrawList& list);
    /// Also empties it. False, with nothing changed, when the graphics card refuses the size.
    bool Resize(int newWidth, int newHeight);
    void Empty();
    void Upload(const Image& image, int left, int top);

    struct Packer;

    SDL_Renderer& renderer;
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    float texelsUsed = 0;
    std::unique_ptr<Packer> packer;
    std::unordered_map<std::uint64_t, Vec2> places;
};

}  // namespace ragtag
