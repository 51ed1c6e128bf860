/*
 * Moves a strip of prize cells past a window, one cell at a time, until the asked prize stands in
 * it. The owner fills in the amounts, clears the done flag and starts the spin; the reel raises
 * the flag and signals when it stops. The strip's index is kept between spins, and each spin
 * counts its steps from there.
 */
#include "game/level/boosters/BoosterItemSlotMachineSlotController.h"

#include "engine/tween/Animator.h"
#include "engine/tween/Ease.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/framework/AudioManager.h"

namespace ragtag {
namespace {

constexpr float StepSeconds = 0.1f;
constexpr float LastStepSeconds = 0.5f;

}  // namespace

// With 8 cells of height 200, cell 0 puts the strip at 1300 and cell 7 at -100; each further cell
// moves it by -200.
Vec2 BoosterItemSlotMachineSlotController::StripPosition(int cell, int cells) {
    return {0, heightOfSlotSprite * (static_cast<float>(cells - cell) - 1.5f)};
}

void BoosterItemSlotMachineSlotController::OnEnable() {
    slotBoosterDisplayObject->SetLocalPosition(StripPosition(indexCurrentSlotScroll, Cells()));
    nameText->SetActive(false);
    ShowDetailText(false);
}

void BoosterItemSlotMachineSlotController::SetSlotPremium(bool premium) {
    isSlotPremium = premium;
    SlotClick(false);
}

void BoosterItemSlotMachineSlotController::SlotClick(bool selected) {
    // Being chosen counts before being premium.
    frameImage->sprite = selected        ? selectedFrameSprite
                         : isSlotPremium ? premiumFrameSprite
                                         : normalFrameSprite;
}

void BoosterItemSlotMachineSlotController::SetDataForBoosterItem(
    const std::vector<BoosterItemRewardConfig>& prizes) {
    for (size_t cell = 0; cell < valueText.size(); ++cell) {
        // The remainder fills the extra last cell: with 7 prizes, cell 7 shows prize 0 again. The
        // table must not be empty.
        const auto& values = prizes[cell % prizes.size()].valueReward;
        valueText[cell]->SetText(values.empty() ? "" : std::to_string(values.front()));
    }
}

void BoosterItemSlotMachineSlotController::StartScroll(int answer) {
    // Two full rounds, less what the strip is already past. With 8 cells a round is 7 steps: from
    // cell 3 to prize 5 it takes 5 + 14 - 3 = 16 steps. Prize 0 ends on cell 7, its repeat.
    RestartRoutine("Scroll", Scroll(answer + scrollMaxTurn * (Cells() - 1) - indexCurrentSlotScroll));
}

Routine BoosterItemSlotMachineSlotController::Scroll(int steps) {
    // What a step leaves over of its last frame goes to the next, so the strip runs evenly at any frame rate.
    float elapsed = 0;
    for (int step = 1; step <= steps; ++step) {
        // Past the last cell the strip goes on from cell 0, which looks the same, towards cell 1.
        if (++indexCurrentSlotScroll == Cells()) indexCurrentSlotScroll = 1;
        const Vec2 from = StripPosition(indexCurrentSlotScroll - 1, Cells());
        const Vec2 to = StripPosition(indexCurrentSlotScroll, Cells());
        const float seconds = step == steps ? LastStepSeconds : StepSeconds;
        const Ease ease = step == steps ? Ease::OutBack : Ease::Linear;
        for (; elapsed < seconds; elapsed += Time::RealDelta()) {
            slotBoosterDisplayObject->SetLocalPosition(Lerp(from, to, Eased(ease, elapsed / seconds)));
            co_await NextFrame();
        }
        elapsed -= seconds;
        slotBoosterDisplayObject->SetLocalPosition(to);
        PlaySound("SlotMachineWheel");
    }
    // The flag must be up before the signal, because the popup answers it by asking each reel
    // whether it is done.
    isScrollDone = true;
    doAnim->Play("Stop");
    PlaySound("SlotMachineDone");
    onScrollDone();
}

void BoosterItemSlotMachineSlotController::SetDetailText(std::string_view name, std::string_view detail) {
    nameText->SetText(name);
    nameText->SetActive(true);
    detailText->SetText(detail);
}

void BoosterItemSlotMachineSlotController::ShowDetailText(bool show) { detailObject->SetActive(show); }

}  // namespace ragtag
