/// The bases through which managers are reached. They differ in where the instance comes from and in what
/// becomes of a second copy; a destroyed instance counts as none.
#pragma once

#include "engine/scene/Scene.h"

namespace ragtag {

/// The registered instance of `T`, for the bases below.
template <class T>
Ref<T>& RegisteredInstance() {
    return AppLocal<Ref<T>>();
}

namespace detail {
template <class T>
T& CreateInstance(std::string name) {
    Scene::Root().BuildChild(std::move(name),
                             [](Entity& entity) { RegisteredInstance<T>() = entity.Add<T>(); });
    return *RegisteredInstance<T>();
}
}  // namespace detail

/// A manager that a scene is expected to hold. A second copy removes itself and leaves its entity.
template <class T>
class SingletonComponent : public Component {
public:
    /// Logs an error and makes an empty manager when the scene has none.
    static T& Instance() {
        if (T* instance = Registered()) return *instance;
        Log::Error("{} is nothing", TypeName(typeid(T)));
        return detail::CreateInstance<T>(TypeName(typeid(T)));
    }
    /// Neither searches nor creates.
    static bool Exists() { return RegisteredInstance<T>() != nullptr; }

    /// An override calls this first, and stops when `IsDestroyed()` afterwards.
    void OnCreate() override {
        if (&Instance() != this) DestroyComponent();
    }

private:
    static T* Registered() {
        if (!Exists()) RegisteredInstance<T>() = Scene::FindFirst<T>();
        return RegisteredInstance<T>();
    }
};

/// The first copy that is created registers; later ones live on unregistered.
template <class T, class Base = Component>
class ManualSingletonMono : public Base {
public:
    /// Null while there is none.
    static T* I() { return RegisteredInstance<T>(); }
    static bool IsInstanceValid() { return I() != nullptr; }

    void OnCreate() override {
        Base::OnCreate();
        if (!I()) RegisteredInstance<T>() = static_cast<T*>(this);
    }
};

/// Found in the scene, or made without complaint.
template <class T>
class SingletonMono : public Component {
public:
    static T& I() {
        if (!IsInstanceValid()) RegisteredInstance<T>() = Scene::FindFirst<T>();
        if (IsInstanceValid()) return *RegisteredInstance<T>();
        return detail::CreateInstance<T>("[@" + TypeName(typeid(T)) + "]");
    }
    static bool IsInstanceValid() { return RegisteredInstance<T>() != nullptr; }
};

/// A plain object, made on first use.
template <class T>
class Singleton {
public:
    static T& I() { return AppLocal<T>(); }
};

}  // namespace ragtag
