/// The layouts of the four screens that present one hero on a pedestal.
#include "content/screens/characters/CharacterScreens.h"
#include "content/screens/characters/HeroWidgets.h"
#include "content/screens/kit/Kit.h"
#include "engine/audio/AudioSource.h"
#include "game/meta/characters/NewCharacterPopup.h"
#include "game/meta/characters/NewSkinPopup.h"
#include "game/meta/characters/NewUnlockItemPopup.h"
#include "game/meta/characters/TryCharacterPopup.h"
#include "game/services/analytics/ScreenAnalytics.h"

namespace ragtag {
namespace {

using AnalyticID::ScreenID;

// The middle of the right half: the stage ends at 25, and the name, 520 wide, runs from 50 to 570
// in a panel that ends at 630.
constexpr float TextX = 310;
constexpr Vec2 AcceptPosition{TextX, -150};
constexpr Vec2 AcceptSize{440, 144};

// Holds plain pointers, not copies, so the texts have to live through the call to `OfferFrame`;
// the literals passed below do.
struct Pitch {
    const char* title;
    const char* text;
    Color light;
};

/// The hero stands on the left; its name, the pitch and room for the buttons are on the right.
template <class Screen>
Panel OfferFrame(Screen& screen, const Pitch& pitch) {
    // Counted from the centre of the stage, not of the panel, as the pedestal and the figure are
    // both children of the stage.
    constexpr Vec2 feet{0, -226};
    const Panel panel = PopupFrame(screen, pitch.title, {1260, 770});
    const auto stage = panel.Inset({-280, -14}, {610, 620});
    stage.Rays({}, 590, pitch.light);
    stage.Pedestal(feet);
    // The template needs a screen with `figure` and `nameText`, besides what `PopupFrame` asks
    // for. A screen without either doesn't compile.
    screen.figure = AddHeroFigure(stage, feet, 370);
    // The height of each sparkle also sets its pulse: 1.5 + 210 / 500 gives 1.92, and the others
    // get 1.76 and 1.36, so the three don't beat in step.
    for (const Vec2 place : {Vec2{-220, 210}, Vec2{230, 130}, Vec2{-235, -70}})
        stage.Picture("ui/home/sparkle", place, {48, 48}).Pulsing(0.4f, 1.5f + place.y / 500);

    // Made without a text: the name depends on the hero, and is for the screen to fill in.
    screen.nameText = panel.Label(TextStyle::Title, {TextX, 210}, 520).Tinted(Palette::Gold);
    panel.Paragraph(pitch.text, TextStyle::Body, {TextX, 55}, {490, 190});
    return panel;
}

void BuildNewCharacterPopup(Entity& root) {
    auto& screen = root.Add<NewCharacterPopup>();
    root.Add<ScreenAnalytics>(ScreenID::NewCharacterPopup);
    const Panel panel = OfferFrame(
        screen, {"NEW HERO!", "Saved from the horde, and ready to join your squad for good.", Palette::Cyan});
    // The button is handed to the screen as a field and gets no handler here, as on the other
    // offers. The ad button below has the same place and size and starts hidden, so the screen has
    // to swap the two, not just show the second.
    const auto buy = panel.DiamondButton("RECRUIT", AcceptPosition, AcceptSize).Named("Recruit");
    screen.buyWithDiamondButton = buy.Pulsing(0.03f, 1.4f);
    screen.valueDiamondText = buy.Amount();
    screen.getFreeButton =
        panel.AdButton("RECRUIT", AcceptPosition, AcceptSize).Named("Recruit for ad").Hidden();
    screen.closeButton = panel.CloseButton();
    CurrencyBar(root);
}

void BuildNewSkinPopup(Entity& root) {
    auto& screen = root.Add<NewSkinPopup>();
    const Panel panel = OfferFrame(
        screen, {"NEW SKIN!", "Look what turned up in the last room. Make it yours!", Color::Hex(0xb07bff)});
    // Mind the names: `getFreeButton` is the ad button, and the one that reads FREE is
    // `getButton`. They lie on top of each other, so one of them has to be hidden.
    screen.getFreeButton =
        panel.AdButton("GET IT", AcceptPosition, AcceptSize).Named("Get skin for ad").Pulsing(0.03f, 1.4f);
    screen.getButton = panel.TextButton("FREE", AcceptPosition, Tone::Green, AcceptSize)
                           .Named("Get skin")
                           .Pulsing(0.03f, 1.4f);
    // This offer has no close button, so the back key is given to the link that declines.
    screen.noThanksButton = panel.LinkButton("No thanks", {TextX, -280}).OnBackKey();
}

void BuildTryCharacterPopup(Entity& root) {
    auto& screen = root.Add<TryCharacterPopup>();
    root.Add<ScreenAnalytics>(ScreenID::Popup_try_character);
    screen.audioSource = root.Add<AudioSource>();
    const Panel panel = OfferFrame(
        screen,
        {"TRY A HERO", "Need a hand? This hero will fight beside you for one level.", Palette::Green});
    screen.tryButton = panel.AdButton("TRY", AcceptPosition, AcceptSize).Pulsing(0.03f, 1.4f);
    screen.closeButton = panel.CloseButton();
}

void BuildNewUnlockItemPopup(Entity& root) {
    auto& screen = root.Add<NewUnlockItemPopup>();
    const Panel panel = OfferFrame(
        screen, {"UNLOCKED!", "This skin is yours to keep. Put it on among your heroes.", Palette::Gold});
    // The only button that this layout adds, which is why the back key claims as well.
    screen.claimButton =
        panel.TextButton("CLAIM", AcceptPosition, Tone::Green, AcceptSize).Pulsing(0.03f, 1.4f).OnBackKey();
}

}  // namespace

// A screen can be opened by its key only once it is registered, so a new offer needs a line here
// as well as a builder.
void RegisterCharacterScreens() {
    RegisterScreen(GlobalUIInfo::CharacterPopup, BuildCharacterPopup);
    RegisterScreen(GlobalUIInfo::NewCharacterPopup, BuildNewCharacterPopup);
    RegisterScreen(GlobalUIInfo::NewSkinPopup, BuildNewSkinPopup);
    RegisterScreen(GlobalUIInfo::TryCharacterPopup, BuildTryCharacterPopup);
    RegisterScreen(GlobalUIInfo::NewUnlockItemPopup, BuildNewUnlockItemPopup);
}

}  // namespace ragtag
