/// Small behaviours of the things that stand about in a level.
#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace ragtag {

class LineRenderer;
class SpriteRenderer;

/// A cover over part of the room that lifts while the squad is under it.
class TriggerBlack : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer;
    Signal<> eventTriggerEnter;
    Signal<> eventTriggerExit;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void FadeTo(float alpha, float speed);

    int membersInside = 0;
};

/// Makes the pattern of a guide line crawl along it.
class TutorialLineEffect : public Component {
public:
    float scrollSpeed = 1;
    /// Where the pattern stood, along the line and across it, when the line first showed. Only the part
    /// across it is kept; this renderer's lines have none, so it stays 0.
    Vec2 savedOffset;
    Ref<LineRenderer> _renderer;

    void OnStart() override;
    void OnFrame() override;
};

/// Turns its entity by so many degrees each frame about the screen's three axes. Seen face on, a turn
/// about the horizontal or the vertical axis narrows the picture and shows it mirrored past a quarter turn.
class rotate : public Component {
public:
    float XSpeed = 2;
    float YSpeed = 2;
    float ZSpeed = 2;

    void OnStart() override;
    void OnFrame() override;

private:
    /// Its scale face on.
    Vec2 upright{1, 1};
    float turnX = 0;
    float turnY = 0;
};

/// Fixes the sorting order of sprites that never move, by their height in the room.
class SetOrderLayerSpriteWithPos : public Component {
public:
    std::vector<Ref<SpriteRenderer>> listSpriteRender;
    /// All take this entity's height instead of their own.
    bool SetOrderLayerWithPosThis = false;

    void OnStart() override;
    void SetValueInscrease(int value) { valueInscrease = value; }

private:
    int valueInscrease = 0;
};

}  // namespace ragtag
