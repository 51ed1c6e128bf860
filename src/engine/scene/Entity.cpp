/*
 * Maintains the tree of entities, along with two values that each entity derives from its
 * ancestors: whether it is active and its world transform. Activity is pushed down at once, and
 * hooks run only after the whole subtree has its new flags. Transforms are only marked stale on a
 * change and recomputed when read. Destruction disables, then finishes, then detaches the subtree,
 * whose memory the scene frees at the end of the frame.
 */
#include "engine/scene/Entity.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace ragtag {

Entity::Entity(std::string name, Entity* parent)
    : name(std::move(name)), parent(parent), activeInHierarchy(!parent || parent->activeInHierarchy) {
    if (parent) parent->children.push_back(this);
}

Entity& Entity::AddChild(std::string childName, Vec2 localPosition) {
    auto* child = new Entity(std::move(childName), this);
    child->localPosition = localPosition;
    return *child;
}

Entity& Entity::BuildChild(std::string childName, const Builder& build) {
    Entity& child = AddChild(std::move(childName));
    child.beingBuilt = true;
    // Cleared by hand because `AddChild` has copied the parent's activity. Components and children
    // added by `build` now stay dormant until the refresh below.
    child.activeInHierarchy = false;
    try {
        build(child);
    } catch (...) {
        child.Destroy();
        throw;
    }
    child.beingBuilt = false;
    child.RefreshActivity();
    return child;
}

void Entity::Destroy() {
    if (std::exchange(beingDestroyed, true)) return;
    // Disables the whole subtree before any component in it gets `OnDestroy`.
    RefreshActivity();
    Walk([](Component& component) { component.Finish(); });
    // A hook may have destroyed an ancestor, and this entity with it.
    if (IsDestroyed()) return;
    if (parent) std::erase(parent->children, this);
    Bury();
}

void Entity::Bury() {
    beingDestroyed = true;
    // Emptying the list first leaves no entity pointing at a child that was handed over for
    // freeing.
    for (Entity* child : std::exchange(children, {})) child->Bury();
    for (const auto& component : components) component->Expire();
    Expire();
    Scene::FreeAtFrameEnd(std::unique_ptr<Object>(this));
}

void Entity::Attach(std::unique_ptr<Component> component, std::uint32_t hooks) {
    Component& added = *components.emplace_back(std::move(component));
    added.entity = this;
    added.hooks = hooks;
    // The component is already listed and linked here, so its hooks can find it through the
    // entity. Creation must come first, as `Refresh` ignores a component that was not created.
    added.Create();
    added.Refresh();
}

std::unique_ptr<Component> Entity::Release(const Component& component) {
    // The component must belong to this entity, as the result of the search is used unchecked.
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    auto released = std::move(*place);
    components.erase(place);
    return released;
}

void Entity::SetActive(bool active) {
    activeSelf = active;
    RefreshActivity();
}

void Entity::RefreshActivity() {
    const bool wasActive = activeInHierarchy;
    PropagateActivity(!parent || parent->activeInHierarchy);
    if (activeInHierarchy == wasActive) return;
    // Two walks, so that an `OnEnable` can count on every component of the subtree having been
    // created.
    if (activeInHierarchy) Walk([](Component& component) { component.Create(); });
    Walk([](Component& component) { component.Refresh(); });
}

void Entity::PropagateActivity(bool parentIsActive) {
    const bool active = parentIsActive && activeSelf && !beingBuilt && !beingDestroyed;
    // Descendants depend on their ancestors only through this flag, so an unchanged one ends the
    // descent.
    if (active == activeInHierarchy) return;
    activeInHierarchy = active;
    if (!active) {
        for (const auto& component : components) component->StopAllRoutines();
    }
    for (Entity* child : children) child->PropagateActivity(active);
}

void Entity::Walk(void (*visit)(Component&)) {
    // Visits are idempotent, so when a hook has shifted a list it is simply walked again.
    for (size_t i = 0; i < components.size();) {
        Component* component = components[i].get();
        visit(*component);
        // If visiting B in A, B, C removes A, index 1 now holds C; going on to 2 would skip it, so
        // the walk restarts at 0.
        i = i < components.size() && components[i].get() == component ? i + 1 : 0;
    }
    for (size_t i = 0; i < children.size();) {
        Entity* child = children[i];
        child->Walk(visit);
        i = i < children.size() && children[i] == child ? i + 1 : 0;
    }
}

void Entity::SetParent(Entity& newParent) {
    if (parent == &newParent || beingDestroyed) return;
    const Vec2 position = Position();
    std::erase(parent->children, this);
    parent = &newParent;
    parent->children.push_back(this);
    // Needed even though the position is set next: that marks nothing if the local position
    // happens to come out the same, yet the parent's transform differs.
    MarkWorldStale();
    SetPosition(position);
    RefreshActivity();
}

Entity* Entity::Find(std::string_view descendantName) const {
    for (Entity* child : children) {
        // Depth first: a match deep below the first child wins over the second child itself.
        if (child->name == descendantName) return child;
        if (Entity* found = child->Find(descendantName)) return found;
    }
    return nullptr;
}

bool Entity::IsInside(const Entity& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

void Entity::SetSiblingIndex(size_t index) {
    auto& siblings = parent->children;
    if (std::erase(siblings, this) == 0) return;
    // The index counts without this entity. Moving A in A, B, C to 3 is clamped to 2, the end,
    // which `SetAsLastSibling` relies on.
    siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size())), this);
}

void Entity::SetLocalPosition(Vec2 position) {
    if (std::exchange(localPosition, position) != position) MarkWorldStale();
}

void Entity::SetLocalRotation(float degrees) {
    if (std::exchange(localRotation, degrees) != degrees) MarkWorldStale();
}

void Entity::SetLocalScale(Vec2 scale) {
    if (std::exchange(localScale, scale) != scale) MarkWorldStale();
}

void Entity::SetPosition(Vec2 position) {
    SetLocalPosition(parent ? parent->World().Inverse().Point(position) : position);
}

void Entity::SetRotation(float degrees) {
    // Converting a direction rather than subtracting angles also copes with mirrored parents:
    // under a scale of (-1, 1), 30 degrees in the world becomes 150 locally.
    SetLocalRotation(parent ? parent->World().Inverse().Direction(Vec2::FromAngle(degrees)).Angle()
                            : degrees);
}

void Entity::MarkWorldStale() {
    // Below a stale entity everything is stale already.
    if (std::exchange(worldIsStale, true)) return;
    for (Entity* child : children) child->MarkWorldStale();
}

void Entity::UpdateWorld() const {
    world = Affine::From(localPosition, localRotation, localScale);
    // Asking the parent refreshes stale ancestors first, so a current entity never has a stale one
    // above it, as `MarkWorldStale` assumes.
    if (parent) world = parent->World() * world;
    worldIsStale = false;
}

}  // namespace ragtag
