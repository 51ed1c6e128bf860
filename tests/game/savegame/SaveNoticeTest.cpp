/// What the player is told when progress is not saved, or when the saved game could not be read.
#include "TestLog.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIText.h"
#include "game/meta/home/SaveNotice.h"
#include "game/savegame/GameData.h"
#include "game/ui/common/ToastMgr.h"
#include "harness/GameHarness.h"
#include "support/FileSizeLimit.h"
#include "support/TemporaryFolder.h"

namespace ragtag {
namespace {

using namespace testing;

/// The notice on the home screen, or nothing while it is hidden.
std::optional<std::string> ShownNotice() {
    std::optional<std::string> shown;
    // A hidden notice keeps its text, so the panel decides whether it counts. Were several shown,
    // the last one visited would be returned.
    Scene::ForEach<SaveNotice>([&](const SaveNotice& notice) {
        if (notice.panel->IsActiveInHierarchy()) shown = notice.text->Text();
    });
    return shown;
}

/// The toast's text while it shows, or nothing.
std::optional<std::string> Toast() {
    const ToastMgr& toast = ToastMgr::Instance();
    // The label may still hold an earlier message after the toast has gone, so it is read just
    // while the panel is active.
    if (!toast.panel->GetEntity().IsActiveInHierarchy()) return std::nullopt;
    return toast.toastText->Text();
}

TEST(SaveNotice, AFolderThatTakesNoWritesIsNamedOnTheHomeScreenAndEachLevelSaysSo) {
    const TemporaryFolder folder;
    folder.Write("file", "");
    // The link's target does not exist, so the path is taken by the link although no folder can be
    // reached through it.
    std::filesystem::create_directory_symlink(folder.path / "nowhere", folder.path / "dangling");
    struct Case {
        const char* name;
        std::filesystem::path dataFolder;
        std::string why;
        // Left empty, this sets no limit; the full disk alone gives one.
        std::optional<rlim_t> fileSizeLimit{};
    };
    const Case cases[] = {
        {"a file", folder.path / "file", "it is not a folder"},
        {"a file in its path", folder.path / "file/data", "it is not a folder"},
        {"a dangling link", folder.path / "dangling", "it cannot be made"},
        {"a full disk", folder.path / "full", "the disk is full", 100},
    };
    for (const Case& unsaved : cases) {
        SCOPED_TRACE(unsaved.name);
        const CapturedLog log;
        // Declared before the game, so destroyed after it: the disk stays full for the whole life
        // of the game, its shutdown included.
        std::optional<FileSizeLimit> full;
        if (unsaved.fileSizeLimit) full.emplace(*unsaved.fileSizeLimit);
        GameHarness game({.dataFolder = unsaved.dataFolder});
        game.OpenHome(3);
        game.Run(1);
        EXPECT_EQ(ShownNotice(), "Your progress is not being saved: " + unsaved.dataFolder.string() +
                                     " cannot be written, as " + unsaved.why + ".");
        // Two levels in one run show that this toast returns with each level, unlike the one about
        // an unreadable save, which is told once.
        for (int level : {3, 4}) {
            game.StartLevel(level);
            game.Run(1.5f);
            EXPECT_EQ(Toast(), "Your progress is not being saved: the game's folder cannot be written.");
            // The toast was showing 1.5 seconds into the level. Four more make 5.5, past its time
            // however late within the first 1.5 it appeared.
            game.Run(4);
            EXPECT_EQ(Toast(), std::nullopt) << "it goes after four seconds";
        }
        EXPECT_THAT(log.errors, Not(IsEmpty()));
    }
}

TEST(SaveNotice, AFolderThatWorksShowsNothingAndAFolderMendedInPlayHidesIt) {
    GameHarness game;
    game.OpenHome(3);
    game.Run(1);
    EXPECT_EQ(ShownNotice(), std::nullopt);

    const CapturedLog log;
    {
        // A hundred bytes are too few for a save, so the change below fails and the notice appears
        // without a return to the home screen.
        const FileSizeLimit full(100);
        game.Data().SetCoin(1234);
        game.Run(1.5f);
        EXPECT_THAT(ShownNotice(), Optional(HasSubstr("the disk is full")));
    }
    // The limit has ended, and this write goes through; the notice has to hide by itself while the
    // same screen stays open.
    game.Data().SetCoin(4321);
    game.Run(1.5f);
    EXPECT_EQ(ShownNotice(), std::nullopt);
}

TEST(SaveNotice, ASavedGameThatCouldNotBeReadIsToldOfOnceAtTheFirstLevelAndOnTheHomeScreen) {
    const TemporaryFolder folder;
    // This harness is a temporary and is destroyed at the end of the statement, so the first game
    // is over before its identifiers are deleted.
    GameHarness({.dataFolder = folder.path}).Data().SetCoin(5000);
    for (const char* name : {"device-id", "_device-id"}) std::filesystem::remove(folder.path / name);
    // Built inside the block, where the errors of the launch are captured, but needed until the
    // end of the test; the optional lets it outlive that block.
    std::optional<GameHarness> launched;
    {
        const CapturedLog log;
        launched.emplace(HarnessSettings{.dataFolder = folder.path});
    }
    GameHarness& game = *launched;
    game.StartLevel(1);
    game.Run(1.5f);
    // The toast speaks of the game's folder without its path, which the home screen gives below.
    EXPECT_EQ(Toast(),
              "Your saved game could not be read, so a new game has begun. The old files are kept in "
              "the game's folder.");
    // Lets the first toast run out, so that it cannot be mistaken for a second one in the next
    // level.
    game.Run(4);
    game.StartLevel(2);
    game.Run(1.5f);
    EXPECT_EQ(Toast(), std::nullopt);

    game.OpenHome(3);
    game.Run(1);
    EXPECT_THAT(ShownNotice(),
                Optional(StartsWith("Your saved game could not be read, so a new game has begun. "
                                    "The old files are kept in " +
                                    game.DataFolder().string())));
    // By now the new game has been saved under a new identifier, so this launch reads it and the
    // notice goes.
    game.Relaunch();
    game.OpenHome(3);
    game.Run(1);
    EXPECT_EQ(ShownNotice(), std::nullopt);
}

}  // namespace
}  // namespace ragtag
