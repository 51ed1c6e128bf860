/// Callbacks and listener lists that die with their owner, so a late answer finds nobody home.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace ragtag {

/// `{*this, [this] { ... }}` or `{*this, &Screen::Close}`. Calling an empty or orphaned one does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// No owner: only for a function that captures nothing that could die before the callback does.
    template <class Fn>
    requires(!std::same_as<std::remove_cvref_t<Fn>, Callback> && std::invocable<Fn&, Args...>)
        Callback(Fn function)
        : function(std::move(function)) {}

    template <class Owner, class Fn>
    Callback(Owner& owner, Fn fn) : owner(owner.Id()) {
        if constexpr (std::is_member_function_pointer_v<Fn>) {
            function = [&owner, fn](Args... args) { (owner.*fn)(std::forward<Args>(args)...); };
        } else {
            function = std::move(fn);
        }
    }

    explicit operator bool() const { return function && (owner == ObjectId{} || owner.IsAlive()); }
    bool IsOwnedBy(const Object& object) const { return owner == object.Id(); }

    void operator()(Args... args) const {
        if (!*this) return;
        // The call may replace or destroy this very callback.
        const auto running = function;
        running(std::forward<Args>(args)...);
    }

private:
    ObjectId owner;
    std::function<void(Args...)> function;
};

/// Listeners run in the order they were added. They may add and remove listeners meanwhile.
template <class... Args>
class Signal {
public:
    void Add(Callback<Args...> listener) {
        if (depth == 0) std::erase_if(listeners, [](const auto& each) { return !each; });
        listeners.push_back(std::move(listener));
    }
    template <class Owner, class Fn>
    void Add(Owner& owner, Fn fn) {
        Add(Callback<Args...>(owner, std::move(fn)));
    }
    void Remove(const Object& owner) {
        for (auto& listener : listeners) {
            if (listener.IsOwnedBy(owner)) listener = nullptr;
        }
    }
    void Clear() {
        for (auto& listener : listeners) listener = nullptr;
    }

    void operator()(Args... args) {
        struct Nesting {
            int& depth;
            ~Nesting() { --depth; }
        } nesting{++depth};
        for (size_t i = 0, count = listeners.size(); i < count; ++i) listeners[i](args...);
    }

private:
    std::vector<Callback<Args...>> listeners;
    int depth = 0;
};

}  // namespace ragtag
