/// A named node of the scene: a transform, a tag and a layer, with components and children.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace ragtag {

/// A set of layers, one bit each.
using LayerMask = std::uint32_t;
constexpr LayerMask MaskOf(std::same_as<int> auto... layers) { return ((LayerMask{1} << layers) | ...); }

class Entity final : public Object {
public:
    /// Fills an entity that is not active yet, so that no hook runs before everything is wired.
    using Builder = std::function<void(Entity&)>;

    std::string name;
    /// A string literal.
    std::string_view tag;
    /// From 0 to 31. Set it before the entity's colliders become active.
    int layer = 0;

    /// An empty, active child.
    Entity& AddChild(std::string childName, Vec2 localPosition = {});
    /// A child that wakes once `build` has run, unless `build` deactivates it.
    Entity& BuildChild(std::string childName, const Builder& build);
    /// Disables and destroys the whole subtree now. References read as empty at once; the memory lasts until
    /// the frame ends.
    void Destroy();

    /// On an active entity the component is created and enabled before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), Component::HooksOf<T>());
        return added;
    }
    /// The first component that is a `T`, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// Looks at this entity, then upwards.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    /// Visits each `T` of this entity and below, parents first. `visit` must not add or remove entities.
    template <class T, class Fn>
    void ForEachInChildren(Fn&& visit, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return;
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) visit(*found);
        }
        for (const Entity* child : children) child->ForEachInChildren<T>(visit, includeInactive);
    }
    /// Looks at this entity, then below, parents first.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        T* first = nullptr;
        ForEachInChildren<T>([&](T& found) { first = first ? first : &found; }, includeInactive);
        return first;
    }
    /// Calls `call(component)` on each running component that has the hook.
    template <class Fn>
    void Notify(Hook hook, Fn&& call) {
        for (size_t i = 0; i < components.size(); ++i) {
            Component& component = *components[i];
            if (component.Has(hook) && component.IsActiveAndEnabled())
                Survive(name, [&] { call(component); });
        }
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }

    /// Null only for the two roots of the scene.
    Entity* Parent() const { return parent; }
    /// Keeps the world position; rotation and scale stay local.
    void SetParent(Entity& newParent);
    const std::vector<Entity*>& Children() const { return children; }
    /// The first entity of that name below this one, or null.
    Entity* Find(std::string_view descendantName) const;
    /// True for the entity itself too.
    bool IsInside(const Entity& ancestor) const;
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling() { SetSiblingIndex(parent->children.size()); }

    Vec2 LocalPosition() const { return localPosition; }
    float LocalRotation() const { return localRotation; }
    Vec2 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec2 position);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }

    /// From local to world space.
    const Affine& World() const {
        if (worldIsStale) UpdateWorld();
        return world;
    }
    Vec2 Position() const { return World().origin; }
    void SetPosition(Vec2 position);
    /// Where the local x axis points in the world.
    Vec2 Right() const { return World().xAxis.Normalized(); }
    float Rotation() const { return World().xAxis.Angle(); }
    void SetRotation(float degrees);

private:
    friend class Component;
    friend class Scene;

    Entity(std::string name, Entity* parent);

    void Attach(std::unique_ptr<Component> component, std::uint32_t hooks);
    std::unique_ptr<Component> Release(const Component& component);
    void RefreshActivity();
    void PropagateActivity(bool parentIsActive);
    /// Visits the components of the subtree, while their hooks rearrange it.
    void Walk(void (*visit)(Component&));
    void Bury();
    void MarkWorldStale();
    void UpdateWorld() const;

    Entity* parent;
    /// Owned: `Destroy` hands them to the scene, which frees them.
    std::vector<Entity*> children;
    std::vector<std::unique_ptr<Component>> components;
    Vec2 localPosition;
    Vec2 localScale{1, 1};
    float localRotation = 0;
    mutable Affine world;
    mutable bool worldIsStale = true;
    bool activeSelf = true;
    bool activeInHierarchy;
    bool beingBuilt = false;
    bool beingDestroyed = false;
};

}  // namespace ragtag
