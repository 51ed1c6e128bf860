/// The gallery's effects: every pooled one by itself, and every weapon, item, turret and drone at work.
#include <fmt/format.h>

#include <span>
#include <stdexcept>

#include "engine/render/DrawList.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/allies/DroneController.h"
#include "game/combat/allies/TurretController.h"
#include "game/combat/enemies/ZombieBase.h"
#include "game/combat/projectiles/FlameThrowerBulletController.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/framework/PoolingManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "playtest/Arena.h"
#include "playtest/gallery/Album.h"

namespace ragtag {
namespace {

/// How old the copies of an effect are, from left to right.
constexpr std::array Ages{0.05f, 0.2f, 0.6f};
constexpr int EffectsInARow = 3;
constexpr int RowsOnAPage = 6;
constexpr float CellSize = 5.5f;
constexpr float PixelsPerUnit = 36;
constexpr float LabelSize = 0.45f;
constexpr Color Paper = Color::Hex(0x5b7196);
/// Far from the room, where nothing else is drawn.
constexpr Vec2 PageCorner{200, 0};

void StartArena(GameHarness& game, std::vector<CharacterNameType> squad = {}) {
    game.StartLevel(2, {.squad = std::move(squad), .plan = Arena("lab")});
}

/// All but the enemies, which are in the cast, and the pieces of screens.
std::vector<NamePrefabPool> WorldPools(const HarnessSettings& settings) {
    GameHarness game(settings);
    StartArena(game);
    std::vector<NamePrefabPool> keys;
    for (const NamePrefabPool key : EnumValues<NamePrefabPool>) {
        Entity* object = PoolingManager::Instance().GetObject(key, PageCorner);
        if (!object) continue;
        if (!object->Get<ZombieBase>() && !object->Get<RectTransform>()) keys.push_back(key);
        object->SetActive(false);
    }
    return keys;
}

Vec2 CellCentre(size_t effect, size_t age) {
    const auto column = static_cast<float>(effect % EffectsInARow * Ages.size() + age);
    const auto row = static_cast<float>(effect / EffectsInARow);
    return PageCorner + Vec2{column + 0.5f, -row - 0.5f} * CellSize;
}

void SavePage(GameHarness& game, std::span<const NamePrefabPool> keys, const std::string& path) {
    for (size_t age = Ages.size(); age-- > 0;) {
        for (size_t effect = 0; effect < keys.size(); ++effect) {
            Entity* object = PoolingManager::Instance().GetObject(keys[effect], CellCentre(effect, age));
            // A flame waits unlit for the hero who carries it, and each skin burns in its own colours.
            // It starts at the cell's left edge, as its jet is about as long as a cell is wide.
            if (auto* flame = object->Get<FlameThrowerBulletController>()) {
                object->SetPosition(CellCentre(effect, age) - Vec2{CellSize / 2, 0});
                flame->EnableFlame();
            }
        }
        game.Run(Ages[age] - (age > 0 ? Ages[age - 1] : 0));
    }

    const Vec2 size = Vec2{EffectsInARow * Ages.size(), RowsOnAPage} * CellSize;
    DrawList list;
    DrawWorldArea(list, {PageCorner - Vec2{0, size.y}, PageCorner + Vec2{size.x, 0}}, PixelsPerUnit, Paper);
    for (size_t effect = 0; effect < keys.size(); ++effect) {
        list.DrawText(LayoutText(EnumName(keys[effect]), {.size = LabelSize}),
                      Affine::From(CellCentre(effect, 1) - Vec2{0, CellSize / 2 - LabelSize}));
    }
    SaveScreenshot(list, path);
}

void AddPools(Album& album) {
    constexpr size_t pageSize = EffectsInARow * RowsOnAPage;
    const auto keys = WorldPools(album.Settings());
    for (size_t first = 0; first < keys.size(); first += pageSize) {
        album.Add(fmt::format("effects/pools_{:02}", first / pageSize + 1), [&](const std::string& path) {
            GameHarness game(album.Settings());
            StartArena(game);
            SavePage(game, std::span(keys).subspan(first, std::min(pageSize, keys.size() - first)), path);
        });
    }
}

/// Zombies that stand their ground and outlast the picture.
void PutUpTargets(GameHarness& game) {
    for (const Vec2 offset : {Vec2{5, 0}, Vec2{7, 2}, Vec2{8, -2}}) {
        ZombieBase& target = game.SpawnZombie(
            ZombieType::Normal, ZombieModeManager::Instance().listPlayerAlive.back()->Position() + offset);
        target.SetHealth(100'000);
        target.SetZombieSpeed(0);
    }
    game.Run(3);
}

/// The arena with `letter` on the floor below the start, where the targets are in its reach.
std::string ArenaWith(char letter, std::string_view putLine) {
    constexpr std::string_view row = "#.................#";
    constexpr size_t besideTheTargets = 10;
    std::string plan = Arena("lab", putLine);
    const size_t start = plan.find(row);
    if (start == std::string::npos) throw std::logic_error("the arena has no free row for the ally");
    plan[start + besideTheTargets] = letter;
    return plan;
}

void AddAllies(Album& album) {
    for (const TypeTurret kind : EnumValues<TypeTurret>) {
        album.AddScene(fmt::format("effects/turret_{}", EnumName(kind)), [kind](GameHarness& game) {
            game.StartLevel(2, {.plan = ArenaWith('t', fmt::format("put t turret {}\n", EnumName(kind)))});
            PutUpTargets(game);
            Scene::FindFirst<TurretController>()->Active();
            game.Run(1.5f);
        });
    }
    album.AddScene("effects/drone", [](GameHarness& game) {
        game.StartLevel(2, {.plan = ArenaWith('r', "put r drone\n")});
        PutUpTargets(game);
        Scene::FindFirst<DroneController>()->UseSkill();
        game.Run(0.8f);
    });
}

}  // namespace

void AddEffects(Album& album) {
    AddPools(album);
    for (const CharacterNameType hero : EnumValues<CharacterNameType>) {
        album.AddScene(fmt::format("effects/weapon_{}", EnumName(hero)), [hero](GameHarness& game) {
            StartArena(game, {hero});
            PutUpTargets(game);
            Input::SetKey(Key::Space, true);
            game.Run(1.2f);
        });
    }
    using enum ItemIngameType;
    for (const ItemIngameType item : {Heal, Shockware, RocketRain, BlackHole, FreezeArea, Shield}) {
        album.AddScene(fmt::format("effects/item_{}", EnumName(item)), [item](GameHarness& game) {
            StartArena(game);
            PutUpTargets(game);
            if (item == Heal) game.Member().Hit(game.Member().MaxHealth() / 2);
            ZombieModeManager::Instance().UseItemIngame(item);
            game.Run(item == Shockware || item == Heal ? 0.2f : 1.2f);
        });
    }
    AddAllies(album);
}

}  // namespace ragtag
