/// The fixture for tests of the things that a level file places: the hall, with a row of them in its middle.
#pragma once

#include "engine/physics/Collider.h"
#include "game/combat/enemies/ZombieBase.h"
#include "game/level/flow/ZombieModeManager.h"
#include "support/GameTest.h"

namespace ragtag {

class FurnishedHall : public GameTest {
protected:
    /// Where the row starts.
    static constexpr int Column = 11;
    static constexpr int Row = 4;

    /// `lines` go to the top of the level file, and `things` are the row's characters.
    void Start(const std::string& lines, const std::string& things,
               std::vector<CharacterNameType> squad = {}) {
        std::string plan = Hall;
        constexpr int startColumn = 4;
        plan.replace(plan.find('S') + Column - startColumn, things.size(), things);
        game.StartLevel(2, {.squad = std::move(squad), .plan = lines + plan});
    }
    /// Stands the squad for a moment on that place of the row.
    void Visit(int place) {
        game.MoveSquad(At(Column + place, Row) - Vec2{0, 0.3f});
        game.Run(0.1f);
    }
    /// It has climbed out of the floor, and outlasts a test.
    ZombieBase& SpawnSturdyZombie(Vec2 position) {
        ZombieBase& zombie = game.SpawnZombie(ZombieType::TankZombie, position);
        zombie.SetHealth(1'000'000);
        game.WaitFor("the zombie", [&] { return zombie.bodyCollider->IsEnabled(); });
        return zombie;
    }

    static ZombieModeManager& Level() { return ZombieModeManager::Instance(); }
    /// The active ones.
    template <class T>
    static std::vector<T*> All() {
        std::vector<T*> found;
        Scene::ForEach<T>([&](T& each) { found.push_back(&each); });
        return found;
    }
    template <class T>
    static int Count() {
        return static_cast<int>(All<T>().size());
    }
};

}  // namespace ragtag
