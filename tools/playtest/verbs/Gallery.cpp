#include "playtest/verbs/Gallery.h"

#include "engine/core/Log.h"
#include "playtest/Playtest.h"
#include "playtest/gallery/Album.h"

namespace ragtag {

void PaintGallery(Playtest& playtest, const GalleryOptions& options) {
    // Each picture starts from a new saved game, so that none depends on the one before.
    playtest.QuitGame();
    Album album(options.folder, options.only, {.seed = playtest.Settings().seed, .size = options.size});
    for (const auto chapter : {AddScreens, AddCast, AddAnimations, AddEffects, AddLevels}) chapter(album);
    if (album.PictureCount() == 0) Log::Error("no picture has \"{}\" in its name", options.only);
    playtest.Report("pictures", album.PictureCount());
}

}  // namespace ragtag
