/// Owns every entity: those of the loaded scene, and those that survive scene loads.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Entity.h"

namespace ragtag {

class Scene {
public:
    /// Whatever hangs below it is destroyed by the next load.
    static Entity& Root();
    static Entity& SurvivingRoot();
    static void KeepAcrossLoads(Entity& entity) { entity.SetParent(SurvivingRoot()); }

    /// Replaces the scene with the prepared object "Scenes/<name>" at the start of the next frame.
    static void LoadAsync(std::string name);
    static bool IsLoading();
    static const std::string& Name();

    /// Visits each `T` on an active entity, the surviving ones first. It walks everything: not for every
    /// frame.
    template <class T, class Fn>
    static void ForEach(Fn&& visit) {
        SurvivingRoot().ForEachInChildren<T>(visit);
        Root().ForEachInChildren<T>(visit);
    }
    template <class T>
    static T* FindFirst() {
        T* found = SurvivingRoot().GetInChildren<T>();
        return found ? found : Root().GetInChildren<T>();
    }

private:
    friend class Application;
    friend class Component;
    friend class Entity;

    static void FinishLoad();
    static void FreeAtFrameEnd(std::unique_ptr<Object> object);
    static void FreeDestroyed();
    static void DestroyAll();
};

}  // namespace ragtag
