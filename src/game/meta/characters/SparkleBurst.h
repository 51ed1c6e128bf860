/// A short fountain of sparkles on a screen.
#pragma once

#include "engine/scene/Entity.h"

namespace ragtag {

/// Each child of its entity is one sparkle. It runs in real time.
class SparkleBurst : public Component {
public:
    /// How far the sparkles spread to each side, and how high they rise.
    explicit SparkleBurst(Vec2 reach) : reach(reach) {}

    /// Starts over if it is playing.
    void Play();
    void Stop();

    void OnEnable() override { Stop(); }

private:
    Routine Fly(Ref<Entity> sparkle);

    Vec2 reach;
};

}  // namespace ragtag
