/*
 * Answers ad requests with cards the game draws, and reports each step through `events`. Show
 * hands the card to `showCard`; the card answers later through CardRewarded and CardClosed.
 * `fullScreen` holds the one full-screen card that is up, from Show until CardClosed, while
 * banners leave it alone.
 */
#include "platform/ads/HouseAdProvider.h"

namespace ragtag {

void HouseAdProvider::Load(const AdRequest& request) {
    if (request.format == AdFormat::Banner) bannerAtTop = request.atTop;
    events({request.format, AdEventType::Loaded});
}

bool HouseAdProvider::IsReady(AdFormat format) const {
    return showCard && (format == AdFormat::Banner || !fullScreen);
}

void HouseAdProvider::Show(AdFormat format) {
    if (!IsReady(format)) {
        events({.format = format, .type = AdEventType::ShowFailed, .error = "no room for another card"});
        return;
    }
    // Set before the callbacks run, so that a card closed from inside them is still found.
    if (format != AdFormat::Banner) fullScreen = format;
    showCard(format, bannerAtTop);
    events({format, AdEventType::Shown});
    events({.format = format,
            .type = AdEventType::Paid,
            .adUnit = std::string(EnumName(format)),
            .adSource = Name()});
}

void HouseAdProvider::CardRewarded() {
    if (fullScreen == AdFormat::Rewarded) events({AdFormat::Rewarded, AdEventType::Rewarded});
}

void HouseAdProvider::CardClosed() {
    // Emptied before the event goes out, so a handler can show the next card; a second close
    // raises nothing.
    if (const auto closed = std::exchange(fullScreen, std::nullopt)) events({*closed, AdEventType::Closed});
}

}  // namespace ragtag
