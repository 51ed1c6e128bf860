/// The game's own ad network: it needs no connection, earns nothing, and its ads are cards of gameplay tips.
#pragma once

#include <optional>

#include "platform/ads/AdProvider.h"

namespace ragtag {

/// The game draws the cards. Until it has set the two callbacks no ad is ready.
class HouseAdProvider : public AdProvider {
public:
    std::string Name() const override { return "house"; }
    void Load(const AdRequest& request) override;
    bool IsReady(AdFormat format) const override;
    void Show(AdFormat format) override;
    void HideBanner() override { hideBanner(); }

    /// From the full-screen card: the player has watched it long enough; the card has gone.
    void CardRewarded();
    void CardClosed();

    /// Also told whether a banner belongs at the top.
    Callback<AdFormat, bool> showCard;
    Callback<> hideBanner;

private:
    std::optional<AdFormat> fullScreen;
    bool bannerAtTop = false;
};

}  // namespace ragtag
