/// A prize wheel: it draws its slices, picks one by weight, turns that one under the pointer and reports it.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Entity.h"
#include "game/meta/rewards/PieceController.h"

namespace ragtag {

class AudioSource;
struct AudioClip;
struct Sprite;

struct WheelPiece {
    float Chance = 100;
    int Index = 0;
    /// The chances of this slice and all before it.
    double _weight = 0;
};

class PickerWheel : public Component {
public:
    /// Each fills an entity on the wheel's centre; the first must add a `PieceController`.
    Entity::Builder pieceTemplate;
    Entity::Builder lineTemplate;
    Ref<Entity> wheelCircle;
    Ref<Entity> wheelPiecesParent;
    Ref<Entity> linesParent;
    /// Hangs at the top, where the passing dividers knock it aside.
    Ref<Entity> pointer;
    Ref<UIText> notifText;
    Ref<UIImage> lightImage1;
    Ref<UIImage> lightImage2;
    Ref<AudioSource> audioSource;
    const AudioClip* tickAudioClip = nullptr;
    float volume = 0.5f;
    /// The slices take these in turn.
    std::vector<const Sprite*> listBgSpritePiece;
    /// In seconds, with two full turns for each.
    int spinDuration = 8;
    /// A slice's body shrinks from the largest size to the smallest as their number grows.
    Vec2 pieceMinSize{81, 146};
    Vec2 pieceMaxSize{144, 213};
    int piecesMin = 2;
    int piecesMax = 12;

    /// Builds the wheel anew.
    void SetData(const SpinInfo& info);
    /// Changes what the slices show, but neither their number nor their weights.
    void UpdateData(const SpinInfo& info);
    int PieceCount() const { return static_cast<int>(wheelPieces.size()); }
    void UpdateDisplay();
    void UpdateDisplay(int index) { listPieceController.at(index)->UpdateDisplay(); }
    void SetNotifText(std::string_view text);
    /// The slices grow out of the hub, and shrink back into it.
    void StartFX();
    void CloseFX();

    /// Ignored while the wheel turns.
    void Spin();
    bool IsSpinning() const { return isSpinning; }
    /// The slice that the latest spin lands on, known as soon as it starts.
    int TurningTo() const { return turningTo; }
    /// Both hold for the next spin only.
    void OnSpinStart(Callback<> callback) { onSpinStartEvent = std::move(callback); }
    void OnSpinEnd(Callback<const WheelPiece&> callback) { onSpinEndEvent = std::move(callback); }

    void OnStart() override;
    void OnDisable() override { ComeToRest(); }

private:
    float PieceAngle() const { return 360.0f / static_cast<float>(PieceCount()); }
    void AddPiece(int index, const ItemSpinInfo& item);
    void CalculateWeights();
    int PickPiece() const;
    Routine Turn(int index);
    void SetAngle(float degrees);
    Routine BlinkLights();
    void ComeToRest();

    std::vector<WheelPiece> wheelPieces;
    std::vector<Ref<PieceController>> listPieceController;
    std::vector<int> nonZeroChancesIndices;
    double accumulatedWeight = 0;
    Callback<> onSpinStartEvent;
    Callback<const WheelPiece&> onSpinEndEvent;
    bool isSpinning = false;
    int turningTo = 0;
};

}  // namespace ragtag
