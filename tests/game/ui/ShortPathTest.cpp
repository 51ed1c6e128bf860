/// How a folder's path is shortened for the screen.
#include <gmock/gmock.h>

#include "game/ui/common/ShortPath.h"

namespace ragtag {
namespace {

struct ShownPath {
    std::string path;
    std::string shown;
};

TEST(ShortPath, TheHomeFolderItselfBecomesATilde) {
    const ShownPath cases[] = {
        {"/srv/games/ragtag", "/srv/games/ragtag"},
        {"/home/ann/.local/share/ragtag", "~/.local/share/ragtag"},
        {"/home/ann", "~"},
        // Only the folder itself, not one whose name begins the same.
        {"/home/anna/ragtag", "/home/anna/ragtag"},
    };
    for (const std::string home : {"/home/ann", "/home/ann/"}) {
        for (const auto& [path, shown] : cases) EXPECT_EQ(ShortPathForPlayer(path, 40, home), shown) << path;
    }
    // Without a home folder of its own, nothing is taken for one.
    for (const std::string home : {"", "/"})
        EXPECT_EQ(ShortPathForPlayer("/home/ann/ragtag", 40, home), "/home/ann/ragtag");
}

TEST(ShortPath, ALongPathLosesItsMiddleToAnEllipsis) {
    const std::string deep = "/home/ann/" + std::string(40, 'd') + "/" + std::string(30, 'e') + "/ragtag";
    const std::pair<std::size_t, ShownPath> cases[] = {
        {21, {"/srv/" + std::string(40, 'x') + "/ragtag", "/srv/xxxxx…xxx/ragtag"}},
        {20, {deep, "~/ddddddd…eee/ragtag"}},
        {11, {"/srv/ragtag", "/srv/ragtag"}},
        {10, {"/srv/ragtag", "/srv…agtag"}},
        {1, {"/srv/ragtag", "…"}},
        {0, {"/srv/ragtag", ""}},
        // Characters are counted, and those beside the cut stay whole.
        {13, {"/srv/ééééé/ragtag", "/srv/é…ragtag"}},
        {9, {"/srv/ragtag/ééééé", "/srv…éééé"}},
    };
    for (const auto& [most, path] : cases)
        EXPECT_EQ(ShortPathForPlayer(path.path, most, "/home/ann"), path.shown)
            << path.path << " in " << most;
}

}  // namespace
}  // namespace ragtag
