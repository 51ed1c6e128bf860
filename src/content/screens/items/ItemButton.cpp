/// The layout of an item button.
#include "content/screens/items/ItemScreens.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Ease.h"
#include "game/combat/items/UseItemIngameSlotController.h"

namespace ragtag {
namespace {

/// Greys the inside and the icon of an empty button, which stays solid so that it never looks like one that
/// fades.
constexpr Color EmptyVeil = Color::Hex(0x656d8c, 0.85f);

constexpr Key ItemKeys[UseItemIngameSlotController::SlotCount] = {Key::Digit1, Key::Digit2, Key::Digit3};

/// A golden ring that leaves the button when its stock has grown.
Animator& AddShine(const Box& button) {
    UIImage& ring = *button.Picture("ui/items/button_frame").Tinted(Palette::Gold.WithAlpha(0));
    const auto spread = [&ring](float t) {
        ring.GetEntity().SetLocalScale(Lerp(1, 1.7f, Eased(Ease::OutQuad, t)));
        ring.SetAlpha(1 - t);
    };
    auto& animator = ring.GetEntity().Add<Animator>();
    animator.AddState({.name = "Effect", .seconds = 0.5f, .pose = spread, .events = {}});
    return animator;
}

}  // namespace

Piece<UseItemIngameSlotController> AddItemButton(const Box& parent, int slotID, Vec2 position) {
    const auto button =
        parent.BareButton(fmt::format("Item {}", slotID + 1), position, {ItemButtonSize, ItemButtonSize});
    auto& slot = button.Add<UseItemIngameSlotController>();
    button.OnClick(slot, &UseItemIngameSlotController::UseItem).OnKey(ItemKeys[slotID]);

    slot.vfxAnimator = AddShine(button);
    slot.circleInsideImage = button.Picture("ui/items/button_inside");
    slot.iconImage = button.Icon("shield", {}, 100);
    slot.emptyVeil = button.Picture("ui/kit/circle", {}, {136, 136}).Tinted(EmptyVeil);
    slot.fillImage =
        button.Picture("ui/kit/circle", {}, {136, 136}).Tinted(Palette::Ink.WithAlpha(0.7f)).Hidden();
    slot.fillImage->fill = UIImage::Fill::Radial;
    slot.circleFrameImage = button.Picture("ui/items/button_frame");
    slot.countdownText = button.Label(TextStyle::Large).Hidden();

    const auto badge = button.Picture("ui/kit/round_blue", {54, -52}, {62, 62});
    slot.amountBadge = badge;
    slot.amountText = badge.Label(TextStyle::Small, {0, 1}, 48);
    const auto plus = button.Picture("ui/kit/round_green", {54, 52}, {54, 54}).Pulsing(0.12f);
    plus.Icon("plus", {0, 2}, 32);
    slot.plusIconImage = plus;
    return Piece(slot);
}

}  // namespace ragtag
