/// Small endless movements that keep a screen alive. They run in real time, so also over a paused level.
#pragma once

#include "engine/scene/Component.h"

namespace ragtag {

class IdleSpin : public Component {
public:
    explicit IdleSpin(float degreesPerSecond) : degreesPerSecond(degreesPerSecond) {}
    void OnFrame() override;

private:
    float degreesPerSecond;
};

/// Swells by a fraction of its size and back. It owns the entity's scale.
class IdlePulse : public Component {
public:
    IdlePulse(float swell, float period) : swell(swell), period(period) {}
    void OnFrame() override;

private:
    float swell;
    float period;
};

/// Swings to and fro about wherever the entity is put.
class IdleBob : public Component {
public:
    IdleBob(Vec2 reach, float period) : reach(reach), period(period) {}
    void OnFrame() override;

private:
    Vec2 reach;
    float period;
    Vec2 offset;
};

/// Keeps its entity level on the screen however its parents turn, as a label on a wheel.
class StayUpright : public Component {
public:
    void OnLateFrame() override;
};

}  // namespace ragtag
