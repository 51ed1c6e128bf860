/*
 * Finds sprites by name in the `ArtLibrary`. GetSprite builds on FindSprite and turns its null
 * into one shared blank sprite, so that its callers always have something to refer to.
 */
#include "engine/render/Sprite.h"

#include <set>

#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "engine/render/ArtLibrary.h"

namespace ragtag {
namespace {

struct MissingSprites {
    std::set<std::string> reported;
};

}  // namespace

const Sprite* FindSprite(std::string_view name) {
    const auto& sprites = ArtLibrary::Get().Sprites();
    const auto found = sprites.find(name);
    // Points into the library's own map, not at a copy.
    return found == sprites.end() ? nullptr : &found->second;
}

const Sprite& GetSprite(std::string_view name) {
    // It has a size so that layouts need not guard against dividing by it.
    static const Sprite nothing{.name = "", .bounds = Rect::Around({}, {100, 100})};
    if (const Sprite* sprite = FindSprite(name)) return *sprite;
    // `emplace` tells whether the name is new, so a name asked for every frame is logged only the
    // first time.
    if (AppLocal<MissingSprites>().reported.emplace(name).second)
        Log::Error("There is no sprite \"{}\"", name);
    return nothing;
}

std::vector<std::string> SpriteNames(std::string_view prefix) {
    std::vector<std::string> names;
    for (const auto& [name, sprite] : ArtLibrary::Get().Sprites()) {
        // An empty prefix matches every name.
        if (name.starts_with(prefix)) names.push_back(name);
    }
    return names;
}

}  // namespace ragtag
