/// Emits, moves and draws the particles of one effect. They run in game time and never affect play.
#pragma once

#include "engine/render/ParticleConfig.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace ragtag {

/// An effect of several parts has further systems on the same entity or on children: Play, Stop, Clear and
/// IsPlaying reach all of them. Disabling a system removes its particles.
class ParticleSystem : public Renderer {
public:
    explicit ParticleSystem(ParticleConfig config);

    /// May be changed at any time, except for its sprites and its sorting.
    ParticleConfig config;
    /// Multiplies the colours of the config.
    Color tint;

    /// Starts emitting from the beginning; a loop that is running just goes on.
    void Play();
    /// Stops emitting. Living particles see out their time.
    void Stop();
    void Clear();
    /// Moves the living particles, as if the air that they are in had moved.
    void Shift(Vec2 distance);
    /// True from Play until the duration is over or Stop is called, whatever particles still live.
    bool IsPlaying() const;
    float Duration() const { return config.duration; }
    /// Adds that many particles to this system alone, playing or not.
    void Emit(int count);
    size_t ParticleCount() const { return particles.size(); }

    Rect Bounds() const override;
    void Draw(DrawList& list) const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    struct Particle {
        const Sprite* sprite;
        Vec2 position;
        Vec2 velocity;
        float size;
        float rotation;
        float spin;
        float life;
        float age;
    };

    void Start();
    void EmitFor(float seconds);
    /// A particle that was born `age` ago, when the emitter stood `shift` from where it is now.
    void Spawn(float age, Vec2 shift);
    void Advance(Particle& particle, float seconds) const;
    Affine ToWorld() const;

    std::vector<const Sprite*> sprites;
    std::vector<Particle> particles;
    bool emitting = false;
    bool burstIsDue = false;
    /// Into the current loop; below 0 during the delay.
    float time = 0;
    /// The fraction of a particle that the rates have left over.
    float owed = 0;
    std::optional<Vec2> lastPosition;
};

}  // namespace ragtag
