/// The house ads: gameplay tips on a banner, on a full-screen card and on a board in the level.
#include "content/screens/kit/Kit.h"
#include "content/services/Services.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "game/services/ads/GameplayTips.h"
#include "game/services/ads/HouseAdCards.h"
#include "game/services/ads/InSceneAds.h"

namespace ragtag {
namespace {

// The strip gets a canvas of its own and starts hidden. Title and text sit 19 above and below its
// middle line.
HouseBanner& BuildBanner(Entity& parent) {
    const auto strip =
        AddCanvas(parent, "Banner", CanvasOrder::Banner).Inset({}, BannerSize).Named("Strip").Hidden();
    // Keeps taps on the strip from reaching what lies under it.
    strip.Add<Blocker>();
    auto& banner = strip.Add<HouseBanner>();
    banner.tip.icon = strip.Icon("info", {58, 0}, 72).At(Anchor::Left);
    banner.tip.title =
        strip.Label(TextStyle::Small, {112, 19}, 800).At(Anchor::Left).AlignLeft().Tinted(Palette::Gold);
    banner.tip.text = strip.Label(TextStyle::Tiny, {112, -19}, 940).At(Anchor::Left).AlignLeft();
    strip.Tag("TIP", {-66, 0}, 84).At(Anchor::Right);
    return banner;
}

// Builds the card hidden. Its foot has three alternatives, the countdown, the collect button and
// the tap to continue, which overlap and are handed to the card separately so that it can show one
// at a time.
HouseAdCard& BuildFullScreenCard(Entity& parent) {
    const Panel root = AddCanvas(parent, "Full-screen ad", CanvasOrder::FullScreenAd).Hidden();
    root.Shade(Palette::Night);
    auto& card = root.Add<HouseAdCard>();
    const Panel frame = PopupFrame(card, "SURVIVAL TIP", {1440, 760});

    const auto well = frame.Inset({-420, 62}, {460, 440});
    well.Rays({}, 420);
    card.tip.icon = well.Icon("info", {}, 250).Bobbing();
    card.tip.title = frame.Label(TextStyle::Title, {250, 190}, 780).Tinted(Palette::Gold);
    card.tip.text = frame.Paragraph("", TextStyle::Large, {250, -5}, {760, 270});

    constexpr Vec2 footer{0, -256};
    // Holds the bar and the close button, so both come and go together.
    const Panel countdown = frame.Fill("Countdown");
    const auto bar = countdown.Bar(Tone::Orange, footer, {760, 72});
    card.countdown = countdown;
    card.countdownGauge = bar.Gauge();
    card.countdownText = bar.Label(TextStyle::Body);
    // Both ways out skip the closing animation, so that the game is back at once.
    countdown.CloseButton().OnClick(card, &HouseAdCard::OnClosed);
    card.collectButton =
        frame.TextButton("COLLECT", footer).Pulsing().OnBackKey().OnClick(card, &HouseAdCard::OnClosed);

    // A button without a picture that fills the screen. It lies over the frame, so while it is
    // active it takes every tap, wherever it lands.
    const auto anywhere =
        Piece(root.Fill("Continue").Add<Button>()).OnBackKey().OnClick(card, &HouseAdCard::OnClosed);
    anywhere.Label("Tap to continue", TextStyle::Large, {0, -296}).Tinted(Palette::Pale).Pulsing();
    card.tapToClose = anywhere;
    return card;
}

// Sorted at 51, just above the board's 50 in the same layer; at a lower order the board would hide
// the text. The label is returned so that the caller can adjust its paint.
WorldText& AddBoardText(Entity& board, const std::string& text, float height, const TextFormat& format) {
    auto& label = board.AddChild("Text", {0, height}).Add<WorldText>(text, format);
    label.SetSorting(SortingLayer::Decor, 51);
    return label;
}

}  // namespace

// Both kinds of card are built once, under one owner, and stay hidden until they are wanted.
void BuildHouseAds(Entity& root) {
    auto& cards = root.Add<HouseAdCards>();
    cards.banner = BuildBanner(root);
    cards.card = BuildFullScreenCard(root);
}

void BuildInSceneAd(Entity& root) {
    root.Add<InSceneAdsLayer>();
    root.Add<SpriteRenderer>("props/billboard/board", SortingLayer::Decor, 50);
    // Fetched once and used for both texts, so that the title and the text belong to the same tip.
    const GameplayTip& tip = NextGameplayTip();
    AddBoardText(root, tip.title, 0.42f, {.size = 0.26f}).paint.color = Palette::Gold;
    // Sizes here are in units of the level, not of the screen: the lines wrap at 3.2 to stay on
    // the board.
    AddBoardText(root, tip.text, -0.2f, {.size = 0.21f, .wrapWidth = 3.2f}).paint.outline = 0;
}

}  // namespace ragtag
