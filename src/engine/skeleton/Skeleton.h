/// A rig brought to life: its skin, the animations on its tracks, and the entities that ride its bones.
#pragma once

#include <span>

#include "engine/core/Callback.h"
#include "engine/skeleton/Pose.h"

namespace ragtag {

class Component;
class DrawList;
class Entity;
struct Sprite;

/// How to play an animation: `model.Play("run", {.loop = true, .speed = 1.4f})`.
struct Playback {
    bool loop = false;
    float speed = 1;
    /// Higher tracks play over lower ones.
    int track = 0;
    /// Starts at the time that track 0 has reached, so that arms swing with the legs.
    bool inStep = false;
    /// Runs at the end of every pass, unless the animation was replaced or cleared before.
    Callback<> onComplete{};
};

/// What `SkeletonModel` (world) and `SkeletonGraphic` (screens) share. It advances with the clock whether or
/// not it is drawn, and callbacks may change anything about it. Changes of animation cross-fade by
/// themselves.
class Skeleton {
public:
    static constexpr int TrackCount = 3;

    /// Scales the art about the feet, on top of the entity's scale.
    float zoom = 1;
    /// Multiplies the speed of every track.
    float timeScale = 1;
    /// Plays on while game time stands still. Screens start with it set.
    bool realTime = false;
    /// The rig's aim bone turns towards this entity.
    Ref<Entity> aimTarget;
    /// The `event` lines of whatever plays. Bone followers are already in place for that instant.
    Signal<std::string_view> onEvent;

    /// Starts afresh with empty tracks. Followers, hitboxes and listeners stay bound.
    void SetRig(const Rig& newRig, std::string_view skin = Rig::DefaultSkin);
    void SetRig(std::string_view name, std::string_view skin = Rig::DefaultSkin) {
        SetRig(GetRig(name), skin);
    }
    const Rig& CurrentRig() const { return *rig; }

    /// A name that the rig lacks is logged as an error and changes nothing.
    void SetSkin(std::string_view name) { SetSkins({&name, 1}); }
    /// Wears them over each other, later ones on top.
    void SetSkins(std::span<const std::string_view> names);
    /// The first of the skins that are worn.
    std::string_view SkinName() const { return skinName; }

    bool HasAnimation(std::string_view name) const { return rig->FindAnimation(name) != nullptr; }
    /// In seconds at speed 1; 0 for a name that the rig lacks.
    float Duration(std::string_view name) const;
    /// Replaces the track's animation and its queue. One that does not loop holds its last pose. A name that
    /// the rig lacks changes nothing and gives false.
    bool Play(std::string_view name, Playback playback = {});
    /// Plays once what is on the track has ended, a loop after its current pass; at once on an idle track.
    bool Queue(std::string_view name, Playback playback = {});
    void ClearTrack(int track);
    void ClearTracks();
    /// Empty for an empty track. An animation that has ended still counts.
    std::string_view CurrentAnimation(int track = 0) const;
    /// Whether the track will be left looping that animation once its queue has run out.
    bool EndsInLoop(int track, std::string_view name) const;
    /// Changes the speed of the track's current animation only.
    void SetSpeed(int track, float speed) { tracks.at(track).current.playback.speed = speed; }
    /// Moves time on by hand. The components do it once a frame.
    void Advance(float seconds);

    /// Keeps a direct child of this entity on the bone. It takes the bone's rotation and scale times `zoom`,
    /// so art on it comes out as large as the rig's. It stays put while the rig has no such bone.
    void Follow(std::string_view bone, Entity& child);
    /// Makes a direct child of this entity active exactly while an animation strikes with that hitbox, and
    /// keeps it on the hitbox's centre, scaled by `zoom`. Give its collider the size `HitboxSize(hitbox)`.
    void BindHitbox(std::string_view hitbox, Entity& child);
    bool HasHitbox(std::string_view name) const { return IndexByName(rig->hitboxes, name) >= 0; }
    /// In world units, before `zoom`; zero for a name that the rig lacks.
    Vec2 HitboxSize(std::string_view name) const;
    /// What the setup pose covers, in art units about the feet.
    Rect RestBounds() const { return restBounds; }
    /// The same for the pose of this moment.
    Rect PoseBounds() const;

protected:
    /// `unit` is the length of one art unit in the host entity's space.
    Skeleton(Component& host, float unit);
    ~Skeleton() = default;

    void AdvanceWithClock();
    /// For `OnDisable`: ends any strike, and lets the next animation start without a fade from this one.
    void Suspend();
    /// From art units to the host entity's space.
    Affine RigToLocal() const { return Affine::From({}, 0, {unit * zoom, unit * zoom}); }

    void DrawPose(DrawList& list, const Affine& localToView, Color tint) const;

private:
    struct Entry {
        const Rig::Animation* animation = nullptr;
        Playback playback{};
    };
    struct Track {
        Entry current;
        std::vector<Entry> queue;
        float time = 0;
        /// Where the last advance began, so that a long frame cannot step over a strike.
        float previousTime = 0;
        size_t nextEvent = 0;
        bool ended = false;
        /// Tells an advance that a callback has taken the track away from under it.
        unsigned revision = 0;
    };
    struct Binding {
        std::string name;
        Ref<Entity> entity;
        int index = -1;
    };

    void Wear(std::span<const Rig::Skin* const> skins);
    void Begin(Track& track, Entry entry);
    void BeginQueued(Track& track);
    void AdvanceTrack(Track& track, float seconds);
    bool IsStriking(int hitbox) const;
    /// Calls `visit(sprite, slotIndex, placeInRig)` for each slot that shows something, back to front.
    template <class Fn>
    void ForEachPiece(Fn&& visit) const;
    void UpdatePose() const;
    void UpdateBones() const;
    void PlaceFollowers();
    void SwitchHitboxes();

    Component& host;
    float unit;
    const Rig* rig;
    std::string_view skinName;
    /// The worn skin's picture for each of the rig's sprite names, and the name that each slot rests on.
    std::vector<const Sprite*> sprites;
    std::vector<int> slotSprites;
    Rect restBounds;
    std::array<Track, TrackCount> tracks;
    std::vector<Binding> followers;
    std::vector<Binding> hitboxes;
    /// False until an animation has been on show, since there is nothing to fade from before.
    bool mayFade = false;
    /// From `Suspend` to the next advance.
    bool suspended = false;

    mutable Pose pose;
    mutable CrossFade fade;
    mutable std::vector<Affine> bones;
    mutable bool bonesAreStale = true;
};

}  // namespace ragtag
