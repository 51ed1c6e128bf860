/*
 * Builds a `Rig` from text, line by line, by adding each statement to the one rig under
 * construction. Names are looked up among what has been read so far, so a bone must come after its
 * parent, a slot after its bone, and keys after their animation. An included file is read into the
 * same rig at the place of its `include` line. y and angles are negated on the way in to suit the
 * axes of `Rig`. The code after a `line.Fail` counts on it not returning.
 */
#include "engine/skeleton/RigParser.h"

#include <fmt/core.h>

#include "engine/core/Assets.h"
#include "engine/core/Color.h"
#include "engine/core/LineReader.h"

namespace ragtag {
namespace {

using Property = Rig::Property;
using Curve = Rig::Curve;

// The main file has depth 0, so a chain of eight includes is accepted and the ninth fails. This
// limit is what ends a circle.
constexpr int DeepestInclude = 8;
/// Anything shorter would make a loop spin many times in one frame.
constexpr float ShortestAnimation = 0.01f;

// `aim` is absent because its keys name no target; `ReadAim` handles them.
constexpr std::pair<std::string_view, Property> PropertyWords[] = {
    {"rotate", Property::Rotate}, {"move", Property::Move}, {"scale", Property::Scale},
    {"alpha", Property::Alpha},   {"tint", Property::Tint}, {"sprite", Property::Sprite},
};
// A value with none of these endings keeps the default curve, `Smooth`.
constexpr std::pair<std::string_view, Curve> CurveWords[] = {
    {"/linear", Curve::Linear}, {"/in", Curve::In}, {"/out", Curve::Out}, {"/step", Curve::Step}};

float Number(const LineReader& line, std::string_view text) {
    const auto number = ParseNumber<float>(text);
    if (!number) line.Fail(fmt::format("expected a number, found \"{}\"", text));
    return *number;
}

// `ySign` is -1 for positions, whose y axis is flipped, and 1 for scales, which have no direction
// to flip. The third value stays 0.
std::array<float, 3> Pair(const LineReader& line, std::string_view text, float ySign) {
    const auto halves = Split(text, ',');
    if (halves.size() != 2) line.Fail(fmt::format("expected x,y, found \"{}\"", text));
    return {Number(line, halves[0]), ySign * Number(line, halves[1])};
}

std::array<float, 3> HexColor(const LineReader& line, std::string_view text) {
    std::uint32_t rgb = 0;
    const char* end = text.data() + text.size();
    // The length check rules out short forms and overflow, and the end check catches a stray
    // character: "ff80zz" stops at the first z.
    if (text.size() != 6 || std::from_chars(text.data(), end, rgb, 16).ptr != end) {
        line.Fail(fmt::format("expected a colour as rrggbb, found \"{}\"", text));
    }
    const Color color = Color::Hex(rgb);
    return {color.r, color.g, color.b};
}

// Braces evaluate from left to right, so x is read from the line before y.
Vec2 Point(LineReader& line) { return {line.Float("x"), -line.Float("y")}; }

// Only peeks until it knows the word is a number. In "at 3 4 additive" the rotation and scale take
// their fallbacks and `additive` is left for the caller. A scale can therefore be given only after
// a rotation.
float OptionalNumber(LineReader& line, float fallback) {
    return ParseNumber<float>(line.PeekWord()) ? line.Float("a number") : fallback;
}

template <class T>
int Existing(const LineReader& line, const std::vector<T>& items, std::string_view kind,
             std::string_view name) {
    const int index = IndexByName(items, name);
    if (index < 0) line.Fail(fmt::format("there is no {} \"{}\"", kind, name));
    return index;
}

template <class T>
std::string NewName(LineReader& line, const std::vector<T>& items, std::string_view kind) {
    const std::string_view name = line.Word("a name");
    if (IndexByName(items, name) >= 0) line.Fail(fmt::format("a second {} is called \"{}\"", kind, name));
    return std::string(name);
}

class RigParser {
public:
    explicit RigParser(const AssetSource& read) : read(read) {}

    // Good for one call, since the rig is moved out at the end. It starts with the bone "root" and
    // the default skin, so the first bone in a file already has a parent to name.
    Rig Parse(std::string_view name) {
        rig.name = name;
        const std::string file = fmt::format("rigs/{}.rig", name);
        ReadFile(file, read(file), 0);
        return std::move(rig);
    }

private:
    void ReadFile(const std::string& file, const std::string& text, int depth) {
        // `ExpectEnd` runs after each statement, so a reader must consume its whole line.
        for (LineReader line(file, text); line.NextLine(); line.ExpectEnd()) {
            if (line.Accept("include")) {
                Include(line, depth);
            } else {
                ReadStatement(line);
            }
        }
    }

    void Include(LineReader& line, int depth) {
        const std::string file = fmt::format("rigs/{}", line.Word("a file"));
        if (depth == DeepestInclude) line.Fail("the includes go round in a circle");
        std::string text;
        // Only the read is inside the `try`. Errors in the included text come from `ReadFile`
        // below and keep their own message instead of turning into "cannot read".
        try {
            text = read(file);
        } catch (const AssetError&) {
            line.Fail(fmt::format("cannot read {}", file));
        }
        ReadFile(file, text, depth + 1);
    }

    void ReadStatement(LineReader& line) {
        const std::string_view word = line.Word("a statement");
        if (word == "art") return void(rig.art = line.Word("a sheet"));
        if (word == "bone") return ReadBone(line);
        if (word == "slot") return ReadSlot(line);
        if (word == "skin") return ReadSkin(line);
        if (word == "aim") return ReadAim(line);
        if (word == "hitbox") return ReadHitbox(line);
        if (word == "animation") return ReadAnimation(line);
        if (word == "event") return ReadEvent(line);
        if (word == "strike") return ReadStrike(line);
        for (const auto& [name, property] : PropertyWords) {
            if (word != name) continue;
            const std::string_view target = line.Word("a bone or slot");
            // Relies on `Rotate`, `Move` and `Scale` being the first values of `Property`.
            const bool ofBone = property <= Property::Scale;
            // Uses `IndexByName` instead of `Existing`, so an unknown target gives -1 and not an
            // error. Shared animations can thus key bones or slots that this rig does not have.
            return ReadTimeline(line, property,
                                ofBone ? IndexByName(rig.bones, target) : IndexByName(rig.slots, target));
        }
        line.Fail(fmt::format("unknown statement \"{}\"", word));
    }

    void ReadBone(LineReader& line) {
        Rig::Bone bone{NewName(line, rig.bones, "bone")};
        // Looked up before the bone is added, so the parent's index is always lower and a bone
        // cannot be its own parent. `Pose::PlaceBones` needs that order to work in a single pass.
        bone.parent = Existing(line, rig.bones, "bone", line.Word("a parent"));
        bone.offset = Point(line);
        bone.rotation = -OptionalNumber(line, 0);
        rig.bones.push_back(std::move(bone));
    }

    void ReadSlot(LineReader& line) {
        Rig::Slot slot{NewName(line, rig.slots, "slot")};
        slot.bone = Existing(line, rig.bones, "bone", line.Word("a bone"));
        slot.sprite = SpriteIndex(line.Word("a sprite"));
        // The options may come in any order; if `at` is repeated, the last one counts.
        for (;;) {
            if (line.Accept("at")) {
                const Vec2 position = Point(line);
                const float rotation = -OptionalNumber(line, 0);
                const float scale = OptionalNumber(line, 1);
                slot.placement = Affine::From(position, rotation, {scale, scale});
            } else if (line.Accept("additive")) {
                slot.additive = true;
            } else if (line.Accept("hidden")) {
                slot.hidden = true;
            } else {
                break;
            }
        }
        rig.slots.push_back(std::move(slot));
    }

    void ReadSkin(LineReader& line) {
        // The default skin already exists, so several lines may add to it. Any other skin name
        // must be new.
        Rig::Skin& skin = line.Accept(Rig::DefaultSkin)
                              ? rig.skins.front()
                              : rig.skins.emplace_back(Rig::Skin{NewName(line, rig.skins, "skin")});
        if (line.Accept("art")) skin.art = line.Word("a sheet");
        while (line.HasWord()) {
            const auto swap = Split(line.Word("slot=sprite"), '=');
            if (swap.size() != 2) line.Fail("expected slot=sprite");
            // A swap such as "hat=-" empties the slot, because `SpriteIndex` turns "-" into
            // `NoSprite`.
            skin.swaps.push_back({Existing(line, rig.slots, "slot", swap[0]), SpriteIndex(swap[1])});
        }
    }

    void ReadAim(LineReader& line) {
        // A colon tells the two forms apart: "aim 0:1 0.5:0" keys the strength of the aim, while
        // "aim arm forward" picks the bone. The target 0 is a placeholder that `Pose::Apply`
        // ignores, but it must not be negative or `ReadTimeline` would drop the keys.
        if (line.PeekWord().find(':') != std::string_view::npos) return ReadTimeline(line, Property::Aim, 0);
        rig.aimBone = Existing(line, rig.bones, "bone", line.Word("a bone"));
        if (rig.aimBone == 0) line.Fail("the root cannot aim");
        rig.aimsForward = line.Accept("forward");
    }

    void ReadHitbox(LineReader& line) {
        std::string name = NewName(line, rig.hitboxes, "hitbox");
        const Vec2 centre = Point(line);
        const Vec2 size{line.Float("a width"), line.Float("a height")};
        if (size.x <= 0 || size.y <= 0) line.Fail("a hitbox needs a size above 0");
        rig.hitboxes.push_back({std::move(name), Rect::Around(centre, size)});
    }

    void ReadAnimation(LineReader& line) {
        Rig::Animation animation{std::string(line.Word("a name")), line.Float("a length in seconds")};
        if (animation.duration < ShortestAnimation) line.Fail("the animation is too short");
        // Unlike bones or slots, an animation may be defined again: the later one replaces the
        // earlier with all its keys, so a rig can include shared animations and then override
        // some. The new one goes to the end, where `Open` finds it.
        std::erase_if(rig.animations, [&](const auto& earlier) { return earlier.name == animation.name; });
        rig.animations.push_back(std::move(animation));
    }

    void ReadEvent(LineReader& line) {
        auto& events = Open(line).events;
        const float time = Within(line, line.Float("a time"));
        // Inserting after equal times keeps the list sorted and leaves events of the same moment
        // in the order they were written.
        events.insert(std::ranges::upper_bound(events, time, {}, &Rig::Event::time),
                      {time, std::string(line.Word("a name"))});
    }

    void ReadStrike(LineReader& line) {
        // The braces fix the reading order: hitbox, start, end.
        const Rig::Strike strike{Existing(line, rig.hitboxes, "hitbox", line.Word("a hitbox")),
                                 Within(line, line.Float("a time")), Within(line, line.Float("a time"))};
        if (strike.to <= strike.from) line.Fail("the strike ends before it begins");
        Open(line).strikes.push_back(strike);
    }

    /// Keys for a target that this rig lacks are checked and dropped.
    void ReadTimeline(LineReader& line, Property property, int target) {
        // Reading sprite keys can add names, so the count is kept to take them back if the
        // timeline is dropped.
        const size_t spriteCount = rig.spriteNames.size();
        Rig::Timeline timeline{property, target};
        // Reads at least one key, which `Sample` depends on. Equal times are accepted and make a
        // value jump at that moment.
        do {
            const Rig::Key key = ReadKey(line, property);
            if (!timeline.keys.empty() && key.time < timeline.keys.back().time)
                line.Fail("keys are out of order");
            timeline.keys.push_back(key);
        } while (line.HasWord());
        if (target >= 0) {
            Open(line).timelines.push_back(std::move(timeline));
        } else {
            // Names are only ever appended, so cutting back to the old count leaves earlier
            // indexes valid.
            rig.spriteNames.resize(spriteCount);
        }
    }

    // Splits a word into time, value and curve. "0.5:-30/out" in a `rotate` line gives time 0.5,
    // curve `Out` and a turn of 30, as the sign is flipped.
    Rig::Key ReadKey(LineReader& line, Property property) {
        const std::string_view word = line.Word("time:value");
        const auto halves = Split(word, ':');
        if (halves.size() != 2) line.Fail(fmt::format("expected time:value, found \"{}\"", word));
        Rig::Key key{Within(line, Number(line, halves[0]))};
        std::string_view value = halves[1];
        for (const auto& [suffix, curve] : CurveWords) {
            if (!value.ends_with(suffix)) continue;
            value.remove_suffix(suffix.size());
            key.curve = curve;
        }
        switch (property) {
            case Property::Rotate:
                key.value = {-Number(line, value)};
                break;
            case Property::Move:
                key.value = Pair(line, value, -1);
                break;
            case Property::Scale:
                key.value = Pair(line, value, 1);
                break;
            case Property::Alpha:
            case Property::Aim:
                key.value = {Number(line, value)};
                break;
            case Property::Tint:
                key.value = HexColor(line, value);
                break;
            case Property::Sprite:
                key.value = {static_cast<float>(SpriteIndex(value))};
                // Replaces any written curve, since a blend of two indexes would name some
                // unrelated sprite.
                key.curve = Curve::Step;
                break;
        }
        return key;
    }

    /// The animation that keys go to: the one named last.
    Rig::Animation& Open(const LineReader& line) {
        if (rig.animations.empty()) line.Fail("this line belongs in an animation");
        return rig.animations.back();
    }

    // Both ends count as inside, so a key may sit exactly at the duration. Fails through `Open`
    // when no animation has begun.
    float Within(const LineReader& line, float time) {
        if (time < 0 || time > Open(line).duration)
            line.Fail(fmt::format("time {} is outside the animation", time));
        return time;
    }

    // Gives a repeated name the index it already has and appends a new one, whose index is the old
    // size.
    int SpriteIndex(std::string_view name) {
        if (name == "-") return Rig::NoSprite;
        auto& names = rig.spriteNames;
        const size_t index = std::ranges::find(names, name) - names.begin();
        if (index == names.size()) names.emplace_back(name);
        return static_cast<int>(index);
    }

    // Not a copy, so the source must outlive the parser; `ParseRig` uses both within one
    // expression.
    const AssetSource& read;
    Rig rig;
};

}  // namespace

Rig ParseRig(std::string_view name, const AssetSource& read) { return RigParser(read).Parse(name); }

}  // namespace ragtag
