/// What the chained beams share: a list of enemies that starts under the aim point and jumps on from there.
#pragma once

#include <vector>

#include "engine/scene/Entity.h"

namespace ragtag {

class EnemyChain : public Component {
public:
    float radiusBetweenEnemy = 5;
    /// How many jumps one search adds at most.
    int countTargetEnemy = 5;

    /// The muzzle and the aim point.
    void SetStartPosTrans(Entity& startTrans, Entity& end1Trans);
    /// In the order of the jumps.
    const std::vector<Ref<Entity>>& Members() const { return listEnemyTargetLaser; }

protected:
    /// Brings the members up to date.
    void Search();
    /// True at most once in a fiftieth of a second.
    bool IsRedrawDue();
    virtual Vec2 PointOf(const Entity& member) const;
    /// The points from the muzzle through all members; none without a member.
    const std::vector<Vec2>& Points();

    /// Draws a link between each two points and hides the rest. `makeLink(index)` adds a missing one.
    template <class Link, class MakeLink>
    static void DrawLinks(std::vector<Link>& links, const std::vector<Vec2>& through, MakeLink makeLink) {
        while (links.size() + 1 < through.size()) links.push_back(makeLink(static_cast<int>(links.size())));
        for (size_t i = 0; i < links.size(); ++i) {
            if (i + 1 < through.size()) {
                links[i].Activate();
                links[i].DrawLightning(through[i], through[i + 1]);
            } else if (links[i].IsActive) {
                links[i].Deactive();
            }
        }
    }

    std::vector<Ref<Entity>> listEnemyTargetLaser;
    Ref<Entity> startPos;
    Ref<Entity> end1Pos;
    bool stopsAtWalls = true;
    /// Enemies within a jump of the one before them are chosen anew by each search.
    bool relinksNearMembers = false;

private:
    bool Holds(const Entity& entity) const;
    void DropStaleMembers();
    bool Jump();

    std::vector<Collider*> nearby;
    std::vector<Vec2> points;
    double nextRefresh = 0;
};

}  // namespace ragtag
