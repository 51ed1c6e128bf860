/// The feed of other games to promote, under the remote key "moregameInfor".
#pragma once

#include <string>
#include <vector>

namespace ragtag {

struct MoregameInfor {
    std::string GameName;
    std::string IconLink;
    /// The store page.
    std::string GameLink;
    /// The full-screen picture, landscape and portrait.
    std::string FullLink;
    std::string FullPortraitLink;
    /// A tracking link, opened in place of the store page when there is one.
    std::string AdjustLink;
    /// The portrait picture is the one to use.
    bool Portrait = false;
    bool Feature = false;

    static void Fields(auto& json, auto& self) {
        json("GameName", self.GameName);
        json("IconLink", self.IconLink);
        json("GameLink", self.GameLink);
        json("FullLink", self.FullLink);
        json("FullPortraitLink", self.FullPortraitLink);
        json("AdjustLink", self.AdjustLink);
        json("Portrait", self.Portrait);
        json("Feature", self.Feature);
    }
};

struct MoregameInfors {
    std::vector<MoregameInfor> Moregames;

    static void Fields(auto& json, auto& self) { json("Moregames", self.Moregames); }
};

}  // namespace ragtag
