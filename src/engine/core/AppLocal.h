/// Process-wide state that ends with the application, so that one process can quit and start afresh.
#pragma once

namespace ragtag {

namespace detail {
template <class T>
inline T* appLocal = nullptr;
void AtAppExit(void (*reset)());
}  // namespace detail

/// The application's one `T`, made on first use. Main thread only.
template <class T>
T& AppLocal() {
    if (!detail::appLocal<T>) [[unlikely]] {
        detail::appLocal<T> = new T();
        detail::AtAppExit([] {
            delete detail::appLocal<T>;
            detail::appLocal<T> = nullptr;
        });
    }
    return *detail::appLocal<T>;
}

/// Destroys every `AppLocal`, the youngest first. The application calls it after its entities are gone.
void ResetAppLocals();

}  // namespace ragtag
