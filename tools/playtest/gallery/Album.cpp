/*
 * Makes pictures one at a time. A name without the filter is skipped before any work, and the rest
 * are painted at once under `Survive`. Scenes take the same path, each in a game launched for it
 * alone.
 */
#include "playtest/gallery/Album.h"

#include "engine/core/Log.h"

namespace ragtag {

Album::Album(std::filesystem::path folder, std::string filter, HarnessSettings settings)
    : folder(std::move(folder)), filter(std::move(filter)), settings(std::move(settings)) {}

void Album::Add(const std::string& name, const Painter& paint) {
    if (name.find(filter) == std::string::npos) return;
    Survive(name, [&] {
        paint(folder / (name + ".png"));
        // Comes after painting, so a painter that throws is not counted.
        ++pictureCount;
    });
}

void Album::AddScene(const std::string& name, const std::function<void(GameHarness&)>& stage) {
    Add(name, [&](const std::string& path) {
        GameHarness game(settings);
        stage(game);
        game.Screenshot(path);
    });
}

}  // namespace ragtag
