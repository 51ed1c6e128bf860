/// bake_sound: bakes one file of recipes, or one score, into a folder of its own.
#include <cstdio>

#include "bake/sound/SoundBaker.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc != 4) {
        std::fputs("usage: bake_sound <recipes.sounds | score.abc> <output folder> <sound font>\n", stderr);
        return 2;
    }
    try {
        const fs::path source = argv[1];
        const fs::path folder = argv[2];
        // Clips of an earlier bake must not outlive their recipe.
        fs::create_directories(folder);
        for (const fs::directory_entry& old : fs::directory_iterator(folder))
            if (old.path().extension() == ".wav" || old.path().extension() == ".index") fs::remove(old);

        const ragtag::Programs programs(folder / "scratch", argv[3]);
        if (source.extension() == ".abc")
            ragtag::BakeScore(source, folder, programs);
        else
            ragtag::BakeRecipes(source, folder, programs);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
