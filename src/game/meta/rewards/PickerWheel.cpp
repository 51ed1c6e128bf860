/*
 * Builds a wheel of weighted slices and turns it to one that is picked before the motion starts,
 * so the animation has no say in the result. SetData comes first, as it fills wheelPieces and
 * listPieceController, where one index means the same slice. Spin then draws a slice, and Turn
 * moves the wheel, saves the resting angle for the next SetData and reports the slice.
 */
#include "game/meta/rewards/PickerWheel.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/savegame/GameData.h"

namespace ragtag {
namespace {

constexpr float FullTurn = 360;
constexpr float TurnsPerSecond = 2;
/// The wheel never stops within this share of a slice from its edges.
constexpr float EdgeMargin = 0.125f;
constexpr float PointerKnockDegrees = 24;

constexpr float PopSeconds = 0.2f;
constexpr float PopInDelay = 0.3f;
constexpr float PopStagger = 0.02f;
constexpr float BlinkSeconds = 0.5f;
constexpr float BlinkFadeSeconds = 0.1f;

void Pop(Entity& piece, float from, float to, float delay) {
    Tween::Kill(piece);
    piece.SetLocalScale(from);
    Tween::Scale(piece, to, PopSeconds).SetEase(Ease::InOutBack).SetDelay(delay);
}

void DestroyChildren(const Entity& parent) {
    for (Entity* child : std::vector(parent.Children())) child->Destroy();
}

}  // namespace

void PickerWheel::OnStart() { audioSource->volume = volume; }

void PickerWheel::SetData(const SpinInfo& info) {
    DestroyChildren(*wheelPiecesParent);
    DestroyChildren(*linesParent);
    listPieceController.clear();
    wheelPieces.clear();
    // The slices must all be counted before the first is built, since angles and sizes depend on
    // their number.
    for (const ItemSpinInfo& item : info.listItemSpin) wheelPieces.push_back({.Chance = item.probability});
    for (int i = 0; i < PieceCount(); ++i) AddPiece(i, info.listItemSpin[i]);
    CalculateWeights();
    SetAngle(GameData::I()->StartAngleSpin());
    StartFX();
}

void PickerWheel::AddPiece(int index, const ItemSpinInfo& item) {
    // With 8 slices of 45 degrees, slice 2 is turned by -90 and its line by -112.5, the edge it
    // shares with slice 3.
    const float clockwise = PieceAngle() * static_cast<float>(index);
    linesParent->BuildChild("Line", lineTemplate).SetLocalRotation(-clockwise - PieceAngle() / 2);
    Entity& entity = wheelPiecesParent->BuildChild("Slice", pieceTemplate);
    entity.SetLocalRotation(-clockwise);

    PieceController& piece = *listPieceController.emplace_back(entity.Get<PieceController>());
    const auto count = static_cast<float>(PieceCount());
    // This is 0 at piecesMin, for the largest body, and 1 at piecesMax, for the smallest. Beyond
    // that the scale below takes over: with a piecesMax of 12, 16 slices are drawn at 0.75.
    const float crowding = Clamp01((count - piecesMin) / static_cast<float>(piecesMax - piecesMin));
    piece.body->SetSize(Lerp(pieceMaxSize, pieceMinSize, crowding));
    piece.body->GetEntity().SetLocalScale(std::min(1.0f, piecesMax / count));
    if (!listBgSpritePiece.empty())
        piece.bgImage->sprite = listBgSpritePiece[index % listBgSpritePiece.size()];
    piece.bgImage->fillAmount = 1 / count;
    piece.bgImage->GetEntity().SetLocalRotation(PieceAngle() / 2);
    piece.itemSpin = item;
    piece.UpdateDisplay();
}

void PickerWheel::UpdateData(const SpinInfo& info) {
    // Weights are not touched: the chances stay those given to SetData.
    for (size_t i = 0; i < std::min(listPieceController.size(), info.listItemSpin.size()); ++i)
        listPieceController[i]->itemSpin = info.listItemSpin[i];
    UpdateDisplay();
}

void PickerWheel::UpdateDisplay() {
    for (const auto& piece : listPieceController) piece->UpdateDisplay();
}

void PickerWheel::SetNotifText(std::string_view text) { notifText->SetText(text); }

void PickerWheel::StartFX() {
    for (int i = 0; i < PieceCount(); ++i)
        Pop(listPieceController[i]->GetEntity(), 0, 1, PopInDelay + PopStagger * i);
}

void PickerWheel::CloseFX() {
    for (int i = 0; i < PieceCount(); ++i)
        Pop(listPieceController[PieceCount() - 1 - i]->GetEntity(), 1, 0, PopStagger * i);
}

void PickerWheel::CalculateWeights() {
    accumulatedWeight = 0;
    nonZeroChancesIndices.clear();
    // Chances of 50, 0 and 30 give running weights of 50, 50 and 80.
    for (int i = 0; i < PieceCount(); ++i) {
        WheelPiece& piece = wheelPieces[i];
        accumulatedWeight += piece.Chance;
        piece._weight = accumulatedWeight;
        piece.Index = i;
        if (piece.Chance > 0) nonZeroChancesIndices.push_back(i);
    }
    if (nonZeroChancesIndices.empty()) Log::Error("You can't set all pieces chance to zero");
}

int PickerWheel::PickPiece() const {
    // On weights of 50, 50 and 80, a draw of 56 stops at slice 2. A slice without a chance can be
    // hit by a draw of 0 if it comes first; one that has a chance is then picked instead.
    const double draw = accumulatedWeight * Random::Value();
    const auto hit =
        std::ranges::find_if(wheelPieces, [&](const auto& each) { return each._weight >= draw; });
    const WheelPiece& piece = hit == wheelPieces.end() ? wheelPieces.front() : *hit;
    const bool isImpossible = piece.Chance == 0 && !nonZeroChancesIndices.empty();
    return isImpossible ? Random::Game().Pick(nonZeroChancesIndices) : piece.Index;
}

void PickerWheel::Spin() {
    if (std::exchange(isSpinning, true)) return;
    StartRoutine("Lights", BlinkLights());
    onSpinStartEvent();
    CalculateWeights();
    turningTo = PickPiece();
    StartRoutine(Turn(turningTo));
}

Routine PickerWheel::Turn(int index) {
    const float offCentre = Random::Range(EdgeMargin - 0.5f, 0.5f - EdgeMargin);
    const float rest = PieceAngle() * (static_cast<float>(index) + offCentre);
    const float from = wheelCircle->LocalRotation();
    // Whole turns are taken off so that the end matches rest; with a spinDuration of 8 that is 16
    // turns. TurnsPerSecond times spinDuration must be whole, or the wheel would jump at the final
    // SetAngle.
    const float to = rest - FullTurn * TurnsPerSecond * spinDuration;

    // One tick for every two half slices.
    float prevAngle = from;
    bool onLine = false;
    for (float t = 0; t < 1; t += Time::Delta() / spinDuration) {
        const float angle = Lerp(from, to, Eased(Ease::InOutQuart, t));
        SetAngle(angle);
        if (std::abs(prevAngle - angle) >= PieceAngle() / 2) {
            if (onLine) audioSource->PlayOneShot(tickAudioClip);
            prevAngle = angle;
            onLine = !onLine;
        }
        co_await NextFrame();
    }

    SetAngle(rest);
    GameData::I()->SetStartAngleSpin(wheelCircle->LocalRotation());
    // ComeToRest clears the handlers, so this one is copied first. It is called last, when the
    // wheel is already free for another spin.
    const auto report = onSpinEndEvent;
    ComeToRest();
    report(wheelPieces[index]);
}

void PickerWheel::SetAngle(float degrees) {
    const float wrapped = degrees - FullTurn * std::floor(degrees / FullTurn);
    wheelCircle->SetLocalRotation(wrapped);
    // An edge lies half a slice from the centre, and there the pointer is knocked by 24 degrees;
    // at 0.4375 of a slice it is 12, and from 0.375 inwards 0. A stopped wheel thus leaves the
    // pointer straight.
    const float fromEdge = std::abs(std::fmod(wrapped / PieceAngle(), 1.0f) - 0.5f);
    pointer->SetLocalRotation(PointerKnockDegrees * Clamp01(1 - fromEdge / EdgeMargin));
}

Routine PickerWheel::BlinkLights() {
    lightImage1->SetActive(true);
    lightImage2->SetActive(true);
    lightImage1->SetAlpha(1);
    lightImage2->SetAlpha(0);
    for (float first = 0;; first = 1 - first) {
        co_await Seconds(BlinkSeconds);
        Tween::Fade(*lightImage1, first, BlinkFadeSeconds).SetEase(Ease::Linear);
        Tween::Fade(*lightImage2, 1 - first, BlinkFadeSeconds).SetEase(Ease::Linear);
    }
}

void PickerWheel::ComeToRest() {
    isSpinning = false;
    onSpinStartEvent = nullptr;
    onSpinEndEvent = nullptr;
    // The routine goes first, or it could start new fades after these are killed.
    StopRoutine("Lights");
    for (UIImage* light : {lightImage1.Get(), lightImage2.Get()}) {
        if (!light) continue;
        Tween::Kill(*light);
        light->SetActive(false);
    }
}

}  // namespace ragtag
