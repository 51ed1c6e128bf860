/// The gallery's contact sheets: the cast in every skin, and every animation of every rig.
#include <fmt/format.h>

#include "engine/core/Assets.h"
#include "engine/skeleton/Rig.h"
#include "game/combat/presentation/CharacterSkinPath.h"
#include "game/combat/presentation/CharacterState.h"
#include "game/config/GameTables.h"
#include "playtest/gallery/Album.h"
#include "playtest/gallery/ContactSheet.h"

namespace ragtag {
namespace {

constexpr int FramesInAStrip = 8;
/// Pixels to the art unit.
constexpr float CloseUp = 0.7f;
constexpr float Overview = 0.45f;

// The painter captures `scale` and `fill` by reference, which holds because `Album::Add` paints
// before it returns and keeps no painter.
void AddSheet(Album& album, const std::string& name, float scale,
              const std::function<void(ContactSheet&)>& fill) {
    album.Add(name, [&](const std::string& path) {
        // Comes before the sheet, since adding a rig puts an entity into the scene, and outlives
        // it, since the cells point at models there. A new one for each sheet starts with none of
        // the last sheet's rigs.
        const Application application;
        ContactSheet sheet;
        fill(sheet);
        sheet.Save(path, scale);
    });
}

// "zombies/runner" gives "runner". Without a slash `rfind` gives `npos`, and adding 1 wraps to 0,
// so the whole path comes back.
std::string LastPiece(const std::string& path) { return path.substr(path.rfind('/') + 1); }

std::vector<std::string> RigsOf(std::string_view group) {
    auto rigs = ListAssets("rigs", ".rig");
    std::erase_if(rigs, [&](const std::string& name) { return !name.starts_with(group); });
    return rigs;
}

/// The default skin only counts when there is no other.
std::vector<std::string> SkinsOf(const std::string& rig) {
    std::vector<std::string> names;
    for (const Rig::Skin& skin : GetRig(rig).skins) names.push_back(skin.name);
    // A lone skin stays whatever its name. So a rig with any skin gives a list that is not empty,
    // which `front()` in `AddStrips` and `size() - 1` in `AddZombies` need.
    if (names.size() > 1) std::erase(names, Rig::DefaultSkin);
    return names;
}

void AddStanding(ContactSheet& sheet, const std::string& rig, const std::string& skin, std::string label) {
    sheet.Add(rig, skin, CharacterState::Idle, 0, std::move(label));
}

/// A row for each of the first `skinCount` skins.
void AddHeroes(ContactSheet& sheet, int skinCount) {
    // `at` throws for a hero who lists fewer skins than `skinCount`, and that ends the whole
    // sheet, not just the one cell.
    for (int skin = 0; skin < skinCount; ++skin) {
        sheet.NewRow();
        for (const CharConfig& hero : GameTables::Get().characters.charConfig) {
            AddStanding(sheet, hero.skeletonDataAsset, CharacterSkinPath::SkinName(skin),
                        hero.skinStatsBaseData.listSkinStatsInfoData.at(skin).skinName);
        }
    }
}

/// A row for each of the tiers. A kind without that tier stands in its last.
void AddZombies(ContactSheet& sheet, std::initializer_list<size_t> tiers) {
    for (const size_t tier : tiers) {
        sheet.NewRow();
        for (const std::string& rig : RigsOf("zombies/")) {
            const auto skins = SkinsOf(rig);
            // With three skins, tier 1 takes the second, and tiers 2, 3 and 4 all take the third.
            AddStanding(sheet, rig, skins[std::min(tier, skins.size() - 1)], LastPiece(rig));
        }
    }
}

void AddBosses(ContactSheet& sheet) {
    constexpr int bossesInARow = 6;
    for (const BossInfoConfig& boss : GameTables::Get().bosses.listBossInfo) {
        // `ContactSheet::Add` needs a row to add to. On the sheet of bosses alone there is none
        // yet, so the first boss listed must have an id that 6 divides.
        if (boss.id % bossesInARow == 0) sheet.NewRow();
        AddStanding(sheet, boss.skeletonDataAsset, std::string(Rig::DefaultSkin), boss.nameBoss);
    }
}

void AddStrips(ContactSheet& sheet, const std::string& rig) {
    const std::string skin = SkinsOf(rig).front();
    for (const Rig::Animation& animation : GetRig(rig).animations) {
        sheet.NewRow();
        for (int frame = 0; frame < FramesInAStrip; ++frame) {
            // Divides by one less than the number of frames, so that the strip shows both the
            // first pose and the last. An animation of 1.4 s is shown at 0, 0.2, 0.4 and so on up
            // to 1.4.
            const float time = animation.duration * static_cast<float>(frame) / (FramesInAStrip - 1);
            sheet.Add(rig, skin, animation.name, time,
                      frame == 0 ? animation.name : fmt::format("{:.2f}", time));
        }
    }
}

}  // namespace

void AddCast(Album& album) {
    AddSheet(album, "cast/everyone", Overview, [](ContactSheet& sheet) {
        AddHeroes(sheet, 1);
        AddZombies(sheet, {0});
        AddBosses(sheet);
    });
    AddSheet(album, "cast/heroes", CloseUp, [](ContactSheet& sheet) {
        // The first hero's number of skins sets the rows for the whole cast.
        AddHeroes(sheet, GameTables::Get().characters.charConfig.front().skinCount);
    });
    AddSheet(album, "cast/zombies", CloseUp, [](ContactSheet& sheet) { AddZombies(sheet, {0, 1, 2, 3, 4}); });
    AddSheet(album, "cast/bosses", CloseUp, AddBosses);
}

void AddAnimations(Album& album) {
    for (const std::string& rig : RigsOf("")) {
        AddSheet(album, "animations/" + rig, Overview, [&](ContactSheet& sheet) { AddStrips(sheet, rig); });
    }
}

}  // namespace ragtag
