#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace quillo::engine {

namespace detail {
/// Shared by an object and its handles; it outlives the object for as long as a handle does.
struct Liveness {
    int references = 1;
    bool alive = true;
};
}  // namespace detail

/// Something that a Handle can point at. It can own routines, tweens, timers, requests and subscriptions, which all
/// end when it is destroyed.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

protected:
    /// Empties every handle and ends everything owned, ahead of the destructor.
    void expire();

private:
    template <class T>
    friend class Handle;
    detail::Liveness* liveness_ = new detail::Liveness;
};

/// A pointer that reads as empty once its target is gone. It converts to and from a plain pointer.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : Handle(target, target ? static_cast<const Object*>(target)->liveness_ : nullptr) {}
    Handle(const Handle& other) : Handle(other.target_, other.liveness_) {}
    Handle(Handle&& other) noexcept
        : target_(std::exchange(other.target_, nullptr)), liveness_(std::exchange(other.liveness_, nullptr)) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}
    Handle& operator=(Handle other) noexcept {
        std::swap(target_, other.target_);
        std::swap(liveness_, other.liveness_);
        return *this;
    }
    ~Handle() {
        if (liveness_ && --liveness_->references == 0) delete liveness_;
    }

    T* get() const { return liveness_ && liveness_->alive ? target_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    Handle(T* target, detail::Liveness* liveness) : target_(target), liveness_(liveness) {
        if (liveness_) ++liveness_->references;
    }

    T* target_ = nullptr;
    detail::Liveness* liveness_ = nullptr;
};

/// Wraps a callback so that it does nothing once `owner` is gone.
template <class Callback>
auto guarded(const Object& owner, Callback callback) {
    return [alive = Handle<const Object>(&owner), callback = std::move(callback)](auto&&... arguments) mutable {
        if (alive) callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace quillo::engine
