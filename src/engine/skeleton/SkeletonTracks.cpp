/// The part of `Skeleton` that keeps time: tracks, queues, events and completions.
#include "engine/core/Time.h"
#include "engine/skeleton/Skeleton.h"

namespace ragtag {
namespace {

/// Frame times are rounded, so a moment counts as reached a hair early.
constexpr float Tolerance = 1e-5f;

std::string_view NameOf(const Rig::Animation* animation) {
    return animation ? animation->name : std::string_view{};
}

}  // namespace

float Skeleton::Duration(std::string_view name) const {
    const Rig::Animation* animation = rig->FindAnimation(name);
    return animation ? animation->duration : 0;
}

bool Skeleton::Play(std::string_view name, Playback playback) {
    const Rig::Animation* animation = rig->FindAnimation(name);
    // Checked before anything is touched, so an unknown name leaves the track and its queue alone.
    if (!animation) return false;
    Track& track = tracks.at(playback.track);
    track.queue.clear();
    Begin(track, {animation, std::move(playback)});
    return true;
}

bool Skeleton::Queue(std::string_view name, Playback playback) {
    Track& track = tracks.at(playback.track);
    // An ended track with an empty queue only holds its last pose, so there is nothing to wait
    // for. If entries are still waiting, as they can be during `onComplete`, the new one lines up
    // behind them.
    if (!track.current.animation || (track.ended && track.queue.empty()))
        return Play(name, std::move(playback));
    const Rig::Animation* animation = rig->FindAnimation(name);
    if (animation) track.queue.push_back({animation, std::move(playback)});
    return animation != nullptr;
}

void Skeleton::ClearTrack(int index) {
    Track& track = tracks.at(index);
    track.queue.clear();
    if (track.current.animation) Begin(track, {});
}

void Skeleton::ClearTracks() {
    for (int track = TrackCount - 1; track >= 0; --track) ClearTrack(track);
}

std::string_view Skeleton::CurrentAnimation(int track) const {
    return NameOf(tracks.at(track).current.animation);
}

bool Skeleton::EndsInLoop(int index, std::string_view name) const {
    const Track& track = tracks.at(index);
    const Entry& last = track.queue.empty() ? track.current : track.queue.back();
    return last.playback.loop && NameOf(last.animation) == name;
}

void Skeleton::Begin(Track& track, Entry entry) {
    // The pose to fade from must be taken while the track still holds the old animation. If a fade
    // is already waiting, its pose is kept.
    if (mayFade && !fade.IsWaiting()) {
        UpdatePose();
        fade.Leave(pose);
    }
    // With track 0 at 1.3 s and a new animation of 0.5 s, an in-step start is at 0.3 s. An empty
    // entry has `inStep` false, so its null animation is not read.
    track.time = entry.playback.inStep ? std::fmod(tracks[0].time, entry.animation->duration) : 0;
    track.previousTime = track.time;
    track.nextEvent = 0;
    if (entry.animation) {
        const auto& events = entry.animation->events;
        // Finds the first event at or after the start, which needs events sorted by time: with
        // events at 0.1, 0.3 and 0.4, a start at 0.3 gives index 1.
        track.nextEvent =
            std::ranges::lower_bound(events, track.time, {}, &Rig::Event::time) - events.begin();
    }
    track.current = std::move(entry);
    track.ended = false;
    ++track.revision;
    bonesAreStale = true;
    SwitchHitboxes();
}

void Skeleton::BeginQueued(Track& track) {
    Entry next = std::move(track.queue.front());
    track.queue.erase(track.queue.begin());
    Begin(track, std::move(next));
}

void Skeleton::AdvanceWithClock() { Advance(realTime ? Time::RealDelta() : Time::Delta()); }

void Skeleton::Advance(float seconds) {
    // A fade is measured at the instant of the change, so that it cannot depend on when the model is drawn.
    if (fade.IsWaiting()) UpdatePose();
    // The fade runs on plain seconds; `timeScale` reaches only the tracks.
    fade.Advance(seconds);
    suspended = false;
    for (Track& track : tracks) {
        if (track.current.animation && seconds * timeScale > 0 && !suspended)
            AdvanceTrack(track, seconds * timeScale);
    }
    for (const Track& track : tracks) mayFade |= track.current.animation && !suspended;
    // Set even if no track moved, since the aim target may have.
    bonesAreStale = true;
    PlaceFollowers();
    SwitchHitboxes();
}

// Walks from stop to stop, a stop being the next event or the animation's end. In a one-second
// loop with an event at 0.4, going 0.9 s on from 0.3 raises the event with 0.8 left, completes the
// pass with 0.2 left and stops at 0.2.
void Skeleton::AdvanceTrack(Track& track, float seconds) {
    track.previousTime = track.time;
    const unsigned revision = track.revision;
    float left = seconds * std::max(track.current.playback.speed, 0.0f);
    while (!track.ended) {
        const Rig::Animation& animation = *track.current.animation;
        const bool eventIsNext = track.nextEvent < animation.events.size();
        const float stop = eventIsNext ? animation.events[track.nextEvent].time : animation.duration;
        if (track.time + left < stop - Tolerance) {
            track.time += left;
            return;
        }
        // A stop reached within the tolerance can leave slightly less than nothing, hence the
        // floor at 0.
        left = std::max(left - (stop - track.time), 0.0f);
        track.time = stop;
        if (eventIsNext) {
            bonesAreStale = true;
            PlaceFollowers();
            // The index moves on before listeners run, so it cannot disturb a track that a
            // listener restarts.
            onEvent(animation.events[track.nextEvent++].name);
        } else {
            // A loop with something queued ends after this pass. The state is settled before
            // `onComplete`, so a `Queue` call in there sees whether the track has ended.
            track.ended = !track.current.playback.loop || !track.queue.empty();
            if (!track.ended) track.time = track.previousTime = 0, track.nextEvent = 0;
            track.current.playback.onComplete();
        }
        // After a replacement, the remaining time and the `animation` reference belong to the old
        // entry.
        if (track.revision != revision || suspended) return;
    }
    if (!track.queue.empty()) BeginQueued(track);
}

void Skeleton::Suspend() {
    suspended = true;
    mayFade = false;
    fade.Cancel();
    // Needs `suspended` set already, as that is what makes `IsStriking` false for every hitbox.
    SwitchHitboxes();
}

bool Skeleton::IsStriking(int hitbox) const {
    if (suspended) return false;
    for (const Track& track : tracks) {
        if (!track.current.animation) continue;
        for (const Rig::Strike& strike : track.current.animation->strikes) {
            // Tests whether the span of the last advance overlaps the strike. A frame from 0.18 to
            // 0.30 catches a strike from 0.20 to 0.25, though neither end lies inside it.
            if (strike.hitbox == hitbox && strike.from <= track.time && track.previousTime < strike.to)
                return true;
        }
    }
    return false;
}

}  // namespace ragtag
