/// Objects with an identity, and the handles to them that read as empty once they are destroyed.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace ragtag {

namespace detail {
/// The generation that currently lives in each slot. Slot 0 is never handed out.
extern std::vector<std::uint32_t> generations;
[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);
}  // namespace detail

struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return slot != 0 && detail::generations[slot] == generation; }
    bool operator==(const ObjectId&) const = default;
};

/// Base of whatever a `Ref` can point to and whatever can own a callback or a tween. Main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Expire(); }

    ObjectId Id() const { return id; }
    bool IsDestroyed() const { return !id.IsAlive(); }

protected:
    /// Empties every reference now, though the memory may live on until the frame ends.
    void Expire();

private:
    ObjectId id;
};

/// Use it like a pointer. Following an empty one throws, which the engine logs as an error and survives.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : target(object), id(object ? object->Id() : ObjectId{}) {}
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires(!std::same_as<T, U> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.Get()) {}

    T* Get() const { return id.IsAlive() ? target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!id.IsAlive()) [[unlikely]]
            detail::ThrowEmptyRef(typeid(T*));
        return target;
    }

private:
    T* target = nullptr;
    ObjectId id;
};

/// A type's name with its namespace, as written in the source.
std::string TypeName(const std::type_info& type);

}  // namespace ragtag
