/// The unchanging description of a jointed figure: bones, slots, skins, hitboxes and animations.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace ragtag {

/// The place in `items` of the one with that name, or -1.
template <class T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::name);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

/// Lengths are art units and, unlike in the file, y points up and angles run counter-clockwise.
struct Rig {
    /// An index into `spriteNames` that draws nothing.
    static constexpr int NoSprite = -1;
    /// Every rig has this skin: its own art.
    static constexpr std::string_view DefaultSkin = "default";

    struct Bone {
        std::string name;
        int parent = -1;  ///< Always earlier in the list.
        Vec2 offset{};
        float rotation = 0;
    };
    struct Slot {
        std::string name;
        int bone = 0;
        int sprite = NoSprite;
        Affine placement{};
        bool additive = false;
        bool hidden = false;
    };
    struct Skin {
        struct Swap {
            int slot;
            int sprite;
        };
        std::string name;
        std::string art{};  ///< Empty when it only swaps slots.
        std::vector<Swap> swaps{};
    };
    struct Hitbox {
        std::string name;
        Rect area;
    };

    enum class Property { Rotate, Move, Scale, Alpha, Tint, Sprite, Aim };
    enum class Curve { Smooth, Linear, In, Out, Step };
    struct Key {
        float time = 0;
        std::array<float, 3> value{};
        Curve curve = Curve::Smooth;  ///< How this key is approached.
    };
    struct Timeline {
        Property property;
        int target;  ///< A bone or a slot.
        std::vector<Key> keys{};
    };
    struct Event {
        float time;
        std::string name;
    };
    struct Strike {
        int hitbox;
        float from;
        float to;
    };
    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<Timeline> timelines{};
        std::vector<Event> events{};  ///< In order of time.
        std::vector<Strike> strikes{};
    };

    std::string name;
    std::string art;
    std::vector<Bone> bones{{"root"}};
    std::vector<Slot> slots;  ///< Back to front.
    std::vector<Skin> skins{{std::string(DefaultSkin)}};
    std::vector<Hitbox> hitboxes;
    std::vector<Animation> animations;
    /// As written: one without a '/' is a part of the worn skin's sheet.
    std::vector<std::string> spriteNames;
    int aimBone = -1;
    /// A target behind the figure is mirrored to its front, so that arms never bend backwards.
    bool aimsForward = false;

    /// Null when there is none of that name.
    const Animation* FindAnimation(std::string_view animation) const;
    /// The full name of one of `spriteNames` on that sheet.
    std::string SpritePath(int sprite, std::string_view sheet) const;
};

/// The rig "<group>/<name>", parsed once; it lives as long as the process. One that is missing or malformed
/// logs an error and gives a rig with nothing in it.
const Rig& GetRig(std::string_view name);

}  // namespace ragtag
