/// How a folder's path is shortened for the screen.
#include <gmock/gmock.h>

#include "game/ui/common/ShortPath.h"

namespace ragtag {
namespace {

TEST(ShortPath, TheHomeBecomesATildeAndALongMiddleAnEllipsis) {
    const std::string deep = "/home/ann/" + std::string(40, 'd') + "/" + std::string(30, 'e') + "/ragtag";
    const struct {
        std::string path;
        std::size_t most;
        std::string home;
        std::string shown;
    } cases[] = {
        {"/srv/games/ragtag", 40, "/home/ann", "/srv/games/ragtag"},
        {"/home/ann/.local/share/ragtag", 40, "/home/ann", "~/.local/share/ragtag"},
        {"/home/ann/.local/share/ragtag", 40, "/home/ann/", "~/.local/share/ragtag"},
        {"/home/ann", 40, "/home/ann", "~"},
        // Only the folder itself, not one whose name begins the same.
        {"/home/anna/ragtag", 40, "/home/ann", "/home/anna/ragtag"},
        {"/home/ann/ragtag", 40, "", "/home/ann/ragtag"},
        {"/home/ann/ragtag", 40, "/", "/home/ann/ragtag"},
        {"/srv/" + std::string(40, 'x') + "/ragtag", 21, "/home/ann", "/srv/xxxxx…xxx/ragtag"},
        {deep, 20, "/home/ann", "~/ddddddd…eee/ragtag"},
        {"/srv/ragtag", 11, "", "/srv/ragtag"},
        {"/srv/ragtag", 10, "", "/srv…agtag"},
        {"/srv/ragtag", 1, "", "…"},
        {"/srv/ragtag", 0, "", ""},
        // Characters are counted, and those beside the cut stay whole.
        {"/srv/ééééé/ragtag", 13, "", "/srv/é…ragtag"},
        {"/srv/ragtag/ééééé", 9, "", "/srv…éééé"},
    };
    for (const auto& [path, most, home, shown] : cases) {
        EXPECT_EQ(ShortPathForPlayer(path, most, home), shown) << path << " in " << most;
    }
}

}  // namespace
}  // namespace ragtag
