/*
 * Turns animation keys into joint differences and those into bone transforms. `SetToSetup` comes
 * first, as it sizes the joints and slots that `Apply` then indexes without a check. A `CrossFade`
 * changes the joints after the animations and before `PlaceBones`, which needs the same rig as the
 * setup.
 */
#include "engine/skeleton/Pose.h"

namespace ragtag {
namespace {

// Maps 0 to 1 onto an eased 0 to 1: at 0.25, `Smooth` gives 0.156, `In` 0.0625 and `Out` 0.4375.
// `Step` stays at 0, which holds the old value until the next key is reached.
float Shape(Rig::Curve curve, float t) {
    switch (curve) {
        case Rig::Curve::Smooth:
            return t * t * (3 - 2 * t);
        case Rig::Curve::Linear:
            return t;
        case Rig::Curve::In:
            return t * t;
        case Rig::Curve::Out:
            return t * (2 - t);
        case Rig::Curve::Step:
            break;
    }
    return 0;
}

std::array<float, 3> Sample(const std::vector<Rig::Key>& keys, float time) {
    // Finds the first key later than `time`. Where two keys share a time the second one wins, and
    // the division below never sees a gap of 0. The keys must be sorted and not empty.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Rig::Key::time);
    if (next == keys.begin()) return next->value;
    const Rig::Key& last = next[-1];
    if (next == keys.end()) return last.value;
    const float t = Shape(next->curve, (time - last.time) / (next->time - last.time));
    return {Lerp(last.value[0], next->value[0], t), Lerp(last.value[1], next->value[1], t),
            Lerp(last.value[2], next->value[2], t)};
}

// Brings an angle into -180 to 180: 350 becomes -10.
float ShortestTurn(float degrees) { return std::remainder(degrees, 360.0f); }

}  // namespace

void Pose::SetToSetup(const Rig& rig) {
    joints.assign(rig.bones.size(), {});
    slots.resize(rig.slots.size());
    for (size_t i = 0; i < slots.size(); ++i)
        slots[i] = {Color::White().WithAlpha(rig.slots[i].hidden ? 0 : 1)};
    aim = 1;
}

void Pose::Apply(const Rig::Animation& animation, float time) {
    for (const auto& [property, target, keys] : animation.timelines) {
        const auto [x, y, z] = Sample(keys, time);
        switch (property) {
            case Rig::Property::Rotate:
                joints[target].turn = x;
                break;
            case Rig::Property::Move:
                joints[target].shift = {x, y};
                break;
            case Rig::Property::Scale:
                joints[target].scale = {x, y};
                break;
            case Rig::Property::Alpha:
                slots[target].color.a = x;
                break;
            case Rig::Property::Tint:
                // Keeps the alpha, so tint and alpha keys work together in either order.
                slots[target].color = {x, y, z, slots[target].color.a};
                break;
            case Rig::Property::Aim:
                aim = x;
                break;
            case Rig::Property::Sprite:
                // `Sample` gives the first key's value even before its time, which would swap the
                // sprite too early.
                if (time >= keys.front().time) slots[target].sprite = static_cast<int>(x);
                break;
        }
    }
}

void Pose::PlaceBones(const Rig& rig, std::optional<Vec2> aimPoint, std::vector<Affine>& bones) const {
    bones.resize(joints.size());
    for (int i = 0; i < std::ssize(joints); ++i) {
        const Rig::Bone& bone = rig.bones[i];
        const Affine parent = bone.parent < 0 ? Affine{} : bones[bone.parent];
        const Vec2 position = bone.offset + joints[i].shift;
        float rotation = bone.rotation;
        if (i == rig.aimBone && aimPoint) {
            // Measured in the parent's space, which undoes any lean, squash or mirroring above the bone.
            const Vec2 origin = parent.Point(position);
            Vec2 towards = *aimPoint - origin;
            if (rig.aimsForward) towards.x = std::abs(towards.x);
            // With a bone at 170 and a target at -170, the difference of -340 becomes 20, and an
            // `aim` of 0.5 turns the bone to 180. The joint's own turn is added on top below.
            rotation += Clamp01(aim) * ShortestTurn(parent.Inverse().Direction(towards).Angle() - rotation);
        }
        bones[i] = parent * Affine::From(position, rotation + joints[i].turn, joints[i].scale);
    }
}

void CrossFade::Leave(const Pose& shown) {
    joints = shown.joints;
    aim = shown.aim;
    waiting = true;
}

void CrossFade::Apply(Pose& pose) {
    if (waiting) {
        for (size_t i = 0; i < joints.size(); ++i) {
            const Pose::Joint& to = pose.joints[i];
            // Leaving a turn of 350 for one of 10 stores -20, so the fade starts at -10, which
            // looks the same as 350, and passes through 0 instead of going round.
            joints[i] = {joints[i].shift - to.shift, ShortestTurn(joints[i].turn - to.turn),
                         joints[i].scale - to.scale};
        }
        aim -= pose.aim;
        remaining = Duration;
        waiting = false;
    }
    if (remaining <= 0) return;
    // Starts at 1, which shows the pose that was left. At half the duration it is already 0.25.
    const float weight = Shape(Rig::Curve::In, remaining / Duration);
    for (size_t i = 0; i < joints.size(); ++i) {
        pose.joints[i].shift += joints[i].shift * weight;
        pose.joints[i].turn += joints[i].turn * weight;
        pose.joints[i].scale += joints[i].scale * weight;
    }
    pose.aim += aim * weight;
}

}  // namespace ragtag
