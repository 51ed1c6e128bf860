/*
 * Simulates and draws the particles of one emitter. Start only resets the clock; OnLateFrame then
 * moves the living, removes the dead and lets EmitFor spawn new ones, in that order, so newborns
 * are not advanced twice. Play, Stop, Clear, Shift and IsPlaying go through ForWholeEffect and so
 * reach the systems among the entity's children. Positions are in the world or in the entity's
 * space depending on `localSpace`, and ToWorld hides the difference from Bounds and Draw.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Entity.h"

namespace ragtag {
namespace {

float Pick(Varied value) { return Random::Cosmetic().Range(value.least, value.most); }

// With three keys, progress 0.75 falls at place 1.5, halfway between the last two. At progress 1
// `before` is already the last key, so the index after it is held in range.
template <class T>
T Sample(const std::vector<T>& keys, float progress, T otherwise) {
    if (keys.empty()) return otherwise;
    const float place = Clamp01(progress) * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<size_t>(place);
    return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)],
                place - static_cast<float>(before));
}

template <class Fn>
void ForWholeEffect(const Entity& entity, Fn&& visit) {
    entity.ForEachInChildren<ParticleSystem>(visit, true);
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleConfig description) : config(std::move(description)) {
    SetSorting(config.layer, config.order);
    // The names are views, which need not outlive this call.
    for (const std::string_view name : std::exchange(config.sprites, {})) sprites.push_back(&GetSprite(name));
    // An estimate of how many live at once: a burst of 12 and 20 a second for up to 0.4 seconds
    // make 12 + 8 + 1 = 21. The actual limit is kept by Spawn.
    const float atOnce = static_cast<float>(config.burst) + std::ceil(config.rate * config.life.most) + 1;
    particles.reserve(std::min(static_cast<int>(atOnce), config.maxParticles));
}

void ParticleSystem::Play() {
    ForWholeEffect(GetEntity(), [](ParticleSystem& system) {
        // A loop that is already running goes on undisturbed; anything else starts over, and its
        // living particles stay.
        if (!system.emitting || !system.config.loop) system.Start();
    });
}

void ParticleSystem::Stop() {
    // Living particles are left to finish, so IsPlaying can be false while some are still seen.
    ForWholeEffect(GetEntity(), [](ParticleSystem& system) { system.emitting = false; });
}

void ParticleSystem::Clear() {
    ForWholeEffect(GetEntity(), [](ParticleSystem& system) { system.particles.clear(); });
}

void ParticleSystem::Shift(Vec2 distance) {
    ForWholeEffect(GetEntity(), [distance](ParticleSystem& system) {
        for (Particle& particle : system.particles) particle.position += distance;
    });
}

bool ParticleSystem::IsPlaying() const {
    bool playing = false;
    ForWholeEffect(GetEntity(), [&](const ParticleSystem& system) { playing |= system.emitting; });
    return playing;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn(0, {});
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (config.playOnEnable) Start();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    emitting = false;
    particles.clear();
}

// Nothing is born before the end of the frame, so a pooled effect may be placed after it was activated.
void ParticleSystem::Start() {
    emitting = true;
    burstIsDue = true;
    time = -config.delay;
    owed = 0;
    // Forgetting the place keeps a pooled effect from leaving a trail from where it was last used.
    lastPosition.reset();
}

void ParticleSystem::OnLateFrame() {
    const float seconds = Time::Delta();
    for (Particle& particle : particles) Advance(particle, seconds);
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (emitting) EmitFor(seconds);
}

void ParticleSystem::EmitFor(float seconds) {
    const Vec2 moved = Position() - lastPosition.value_or(Position());
    // Noted during the delay too, so movement before the first birth leaves no trail.
    lastPosition = Position();
    time += seconds;
    if (time < 0) return;
    if (std::exchange(burstIsDue, false)) Emit(config.burst);

    // Births are spread over the frame, so a stream stays even at any frame rate.
    owed += config.rate * std::min(seconds, time) + config.ratePerUnit * moved.Length();
    // Of 2.6 owed, two are born and 0.6 waits for the next frame. Whole births beyond the maximum
    // are dropped, not put off.
    const int count = static_cast<int>(std::min(owed, static_cast<float>(config.maxParticles)));
    owed -= std::floor(owed);
    for (int i = count - 1; i >= 0; --i) {
        // Two births get 0.5 and 0: one is half a frame old and set back by half the movement, the
        // other is born now.
        const float ago = static_cast<float>(i) / static_cast<float>(count);
        Spawn(seconds * ago, moved * -ago);
    }

    if (time < config.duration) return;
    // The remainder carries over, so loops keep their rhythm whatever the frame rate.
    time -= config.duration;
    emitting = burstIsDue = config.loop;
}

void ParticleSystem::Spawn(float age, Vec2 shift) {
    if (sprites.empty() || std::ssize(particles) >= config.maxParticles) return;
    RandomStream& random = Random::Cosmetic();
    const Vec2 heading = Vec2::FromAngle(config.direction + config.spread * (random.Value() - 0.5f));
    // In a full circle the place lies along the heading, so particles fly outwards. The root
    // spreads them evenly over the area: a quarter of them fall within half the radius.
    const Vec2 place = config.spread >= 360 ? heading * std::sqrt(random.Value()) : random.InsideUnitCircle();
    const Vec2 squash{1, config.flatten};
    Particle particle{.sprite = random.Pick(sprites),
                      .position = config.offset + place * squash * config.radius,
                      .velocity = heading * squash * Pick(config.speed),
                      .size = Pick(config.size),
                      .rotation = Pick(config.rotation),
                      .spin = Pick(config.spin),
                      .life = std::max(Pick(config.life), 1e-3f),
                      .age = 0};
    // World particles take the entity's transform once, at birth. Local ones get it in ToWorld and
    // need no shift, as they move with the entity.
    if (!config.localSpace) {
        const Affine& world = GetEntity().World();
        particle.position = world.Point(particle.position) + shift;
        particle.velocity = world.Direction(particle.velocity);
        particle.size *= world.yAxis.Length();
    }
    Advance(particle, age);
    particles.push_back(particle);
}

void ParticleSystem::Advance(Particle& particle, float seconds) const {
    particle.age += seconds;
    particle.velocity.y -= config.gravity * seconds;
    // Dividing keeps drag from ever reversing the velocity, however long the frame: drag 5 over
    // 0.1 seconds leaves 1 / 1.5, two thirds.
    particle.velocity *= 1 / (1 + config.drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
}

Affine ParticleSystem::ToWorld() const { return config.localSpace ? GetEntity().World() : Affine{}; }

Rect ParticleSystem::Bounds() const {
    if (particles.empty()) return {Position(), Position()};
    const float growth = config.sizeOverLife.empty() ? 1 : std::ranges::max(config.sizeOverLife);
    Rect box{particles[0].position, particles[0].position};
    float reach = 0;
    for (const Particle& particle : particles) {
        box = box.Including(particle.position);
        const Vec2 art = particle.sprite->Size();
        // The size is the width, so a sprite twice as high as wide reaches twice as far. The
        // longer side is taken whichever way the particle is turned.
        const float longest = particle.size * std::max(1.0f, art.y / std::max(art.x, 1.0f));
        reach = std::max(reach, longest + particle.velocity.Length() * config.stretch);
    }
    return ToWorld().Bounds(box.Expanded(reach * growth));
}

void ParticleSystem::Draw(DrawList& list) const {
    const Affine toWorld = ToWorld();
    const bool facesVelocity = config.faceVelocity || config.stretch > 0;
    for (const Particle& particle : particles) {
        if (particle.sprite->images.empty()) continue;
        const float progress = particle.age / particle.life;
        // Dividing by the sprite's width makes `size` the width drawn: 0.3 for a sprite 1.5 wide
        // is a scale of 0.2. The height keeps the sprite's proportions, and only the width is
        // stretched.
        const float scale = Sample(config.sizeOverLife, progress, 1.0f) / particle.sprite->Size().x;
        const Vec2 size{particle.size + particle.velocity.Length() * config.stretch, particle.size};
        const float angle = particle.rotation + (facesVelocity ? particle.velocity.Angle() : 0);
        list.DrawSprite(*particle.sprite, toWorld * Affine::From(particle.position, angle, size * scale),
                        Sample(config.colorOverLife, progress, Color{}) * tint, config.blend);
    }
}

}  // namespace ragtag
