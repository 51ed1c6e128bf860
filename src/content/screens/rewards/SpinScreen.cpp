/// The layout of the prize wheel, the panel beside it and the card that shows what was won.
#include "content/screens/characters/HeroWidgets.h"
#include "content/screens/kit/Kit.h"
#include "content/screens/rewards/RewardScreens.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "game/framework/AudioManager.h"
#include "game/meta/rewards/SpinPopup.h"
#include "game/services/analytics/ScreenAnalytics.h"
#include "game/ui/common/IdleMotion.h"

namespace ragtag {
namespace {

// From the hub to the edge of the slices. The faces, dividers, backing disc and pointer are all
// placed by it.
constexpr float FaceRadius = 320;

// Fills an empty entity with one slice. The wheel gets this function as its template, so what is
// set here holds for every slice; prizes and angles are not known yet.
void BuildSlice(Entity& entity) {
    const Panel slice(entity.Add<RectTransform>());
    auto& piece = slice.Add<PieceController>();
    piece.bgImage = slice.Surface("ui/wheel/face_light", {}, {2 * FaceRadius, 2 * FaceRadius});
    // The picture is a whole disc, centred on the wheel; the radial fill cuts it down to a sector.
    piece.bgImage->fill = UIImage::Fill::Radial;
    const Panel body = slice.Group("Body", {0, FaceRadius - 22});
    // With the pivot on its top edge the body hangs inwards from a point 320 - 22 = 298 from the
    // centre, whatever its height.
    body->SetPivot(Anchor::Top);
    piece.body = body;
    piece.iconImage = body.Icon("coin", {0, -50}, 100).At(Anchor::Top);
    piece.labelText = body.Label(TextStyle::Body, {0, 44}).At(Anchor::Bottom);
    // Anchored to both bottom corners, the label follows the width of the body.
    piece.labelText->GetRect().SetAnchors(Anchor::BottomLeft, Anchor::BottomRight);
    // A count at the bottom of the wheel would read upside down.
    piece.labelText->GetEntity().Add<StayUpright>();
}

// The picture is centred halfway along the radius, at 160, while the entity stays at the hub.
// Turning the entity thus swings the line round like the hand of a clock.
void BuildDivider(Entity& entity) {
    Panel(entity.Add<RectTransform>()).Picture("ui/wheel/divider", {0, FaceRadius / 2});
}

// Builds the wheel from back to front, since later parts cover earlier ones. Only the slices and
// lines are inside `Circle`, the part that spins; the stand, rim, lights, hub and pointer belong
// to the frame and stay still.
PickerWheel& AddWheel(const Box& stage, Vec2 position) {
    const Panel frame = stage.Group("Wheel", position);
    auto& wheel = frame.Add<PickerWheel>();
    wheel.spinDuration = 5;
    wheel.pieceTemplate = BuildSlice;
    wheel.lineTemplate = BuildDivider;
    // The list holds pointers, so both sprites have to outlive the wheel.
    wheel.listBgSpritePiece = {&GetSprite("ui/wheel/face_light"), &GetSprite("ui/wheel/face_dark")};
    wheel.audioSource = frame.Add<AudioSource>();
    wheel.tickAudioClip = AudioManager::Instance().GetAudioClip("SpinTick");

    frame.Picture("ui/wheel/stand", {0, -370});
    // A backing 660 across, which shows 10 beyond the slices all round.
    frame.Picture("ui/kit/circle", {}, {2 * FaceRadius + 20, 2 * FaceRadius + 20}).Tinted(Palette::Navy);
    const Panel circle = frame.Group("Circle");
    wheel.wheelCircle = circle;
    wheel.wheelPiecesParent = circle.Group("Slices");
    wheel.linesParent = circle.Group("Lines");
    frame.Picture("ui/wheel/rim");
    constexpr float degreesBetweenBulbs = 22.5f;
    wheel.lightImage1 = frame.Picture("ui/wheel/lights").Hidden();
    // The same ring of bulbs as the first, turned by one step so that the two can be told apart
    // when lit in turn.
    wheel.lightImage2 = frame.Picture("ui/wheel/lights").Rotated(degreesBetweenBulbs).Hidden();
    frame.Picture("ui/wheel/hub");
    // The group's origin is 22 above the centre of the picture, so the pointer rocks about a point
    // in its upper part.
    const Panel pointer = frame.Group("Pointer", {0, FaceRadius + 56});
    pointer.Picture("ui/wheel/pointer", {0, -22});
    wheel.pointer = pointer;

    const auto plate = frame.Surface("pill", {0, -412}, {300, 68});
    plate.Icon("clock", {-138, 0}, 76);
    wheel.notifText = plate.Label(TextStyle::Body, {16, 1}, 210).Tinted(Palette::Gold);
    return wheel;
}

void AddSidePanel(SpinPopup& screen, const Box& stage) {
    const auto panel = stage.Surface("panel", {300, -20}, {1000, 700});
    // The panel starts at -200 on the stage and the wheel's disc reaches to -70, covering the left
    // edge. The contents are moved to the right to look centred in what remains.
    constexpr float middle = 96;
    panel.Ribbon("LUCKY WHEEL", {middle - 30, 4}, 690).At(Anchor::Top);
    panel.CloseButton().OnClick(screen, &SpinPopup::CloseAnimator);

    const auto well = panel.Inset({middle, 64}, {660, 400});
    well.Rays({0, 0}, 390);
    well.Pedestal({0, -140}, 280);
    screen.skeletonGraphic = AddHeroFigure(well, {0, -140}, 280);

    constexpr Vec2 place{middle, -232};
    constexpr Vec2 size{480, 136};
    // Shares its place with the ad button below, so one of them has to be hidden. Both call the
    // same method; the flag says whether the spin is the one for an ad.
    screen.spinButton =
        panel.TextButton("FREE SPIN", place, Tone::Green, size).Pulsing(0.04f).OnClick(screen, [&screen] {
            screen.SpinButtonClick(false);
        });
    screen.spinAdsButton = panel.AdButton("SPIN AGAIN", place, size).OnClick(screen, [&screen] {
        screen.SpinButtonClick(true);
    });
}

void AddRewardPanel(SpinPopup& screen, const Box& window) {
    const Panel cover = window.Fill("Reward").Hidden();
    cover.Shade();
    screen.rewardPanel = cover;

    // Prize and buttons are separate groups, each known to the screen, so they can be brought in
    // one after the other over the shade.
    const Panel prize = cover.Group("Prize", {0, 110});
    prize.Rays({}, 980, Palette::Gold);
    const auto card = prize.Surface("panel", {}, {560, 520});
    card.Ribbon("YOU WON", {0, 4}, 600).At(Anchor::Top);
    const auto well = card.Inset({0, -18}, {470, 380});
    well.Glow({0, 46}, 380, Palette::Gold.WithAlpha(0.6f));
    screen.rewardItemIconImage = well.Icon("coin", {0, 50}, 210).Bobbing({0, 6});
    screen.rewardItemValueText = well.Label(TextStyle::Title, {0, -122}, 400).Tinted(Palette::Gold);
    screen.rewardPanelChild = prize;

    const Panel buttons = cover.Group("Buttons", {0, -290});
    buttons.AdButton("CLAIM x2", {0, 46}, {460, 130}).OnClick(screen, &SpinPopup::GetX2RewardButtonClick);
    // Also answers the back key, so leaving this panel that way still takes the single prize.
    screen.noThanksButton = buttons.LinkButton("No thanks", {0, -72})
                                .OnClick(screen, &SpinPopup::GetItRewardButtonClick)
                                .OnBackKey();
    screen.listBtnRewardPanelChild = buttons;
}

}  // namespace

void BuildSpinScreen(Entity& root) {
    auto& screen = root.Add<SpinPopup>();
    root.Add<ScreenAnalytics>(AnalyticID::ScreenID::Popup_spin);
    const Panel stage = PopupStage(screen);
    AddSidePanel(screen, stage);
    // After the side panel, so that the wheel overlaps its edge.
    screen.wheel = AddWheel(stage, {-400, 36});

    // The reward covers the whole window and not just the stage, and comes later so that it lies
    // over the wheel.
    const Panel window = FullScreen(root);
    AddRewardPanel(screen, window);
    CurrencyBar(root);
    // Added last to lie above everything, the currency bar included. While it is shown its blocker
    // catches all clicks, so nothing can be pressed during a spin.
    const Panel lock = window.Fill("Lock").Hidden();
    lock.Add<Blocker>();
    screen.lockClickSpiningPanel = lock;
}

}  // namespace ragtag
