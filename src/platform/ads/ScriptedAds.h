/// An ad network that draws nothing and does as it is told, for tests and robots.
#pragma once

#include <optional>
#include <vector>

#include "platform/ads/AdProvider.h"

namespace ragtag {

/// A full-screen ad comes up after the game's loading overlay and stays until it is finished or closed.
class ScriptedAds : public AdProvider {
public:
    std::string Name() const override { return "scripted"; }
    void Load(const AdRequest& request) override;
    bool IsReady(AdFormat /*format*/) const override { return available; }
    void Show(AdFormat format) override;
    void HideBanner() override { bannerShowing = false; }

    /// The player watches the rewarded video to its end and closes it.
    void FinishRewarded();
    /// The player closes the full-screen ad; a rewarded one pays nothing.
    void Close();

    /// False makes every load fail and no ad ready.
    bool available = true;
    /// True makes every full-screen ad fail to show.
    bool failToShow = false;

    std::optional<AdFormat> showing;
    bool bannerShowing = false;
    std::vector<AdRequest> loads;
};

}  // namespace ragtag
