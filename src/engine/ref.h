// Shared ownership of nodes. A parent owns its children; whatever must outlive its parent is kept in a Ref.
#pragma once

#include <utility>

namespace engine {

// Starts with one reference, its maker's. The last release destroys the object at once.
class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted() = default;

    void retain() { ++references_; }
    void release() {
        if (--references_ == 0) destroy();
    }
    // Gives up one reference at the end of the frame.
    void autorelease();

private:
    void destroy();

    int references_ = 1;
};

// Converts to and from a plain pointer, so that only owners need to spell it.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    Ref(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~Ref() {
        if (object_) object_->release();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

// A new object that lives to the end of the frame, and longer once a parent or a Ref holds it.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

// A new object that only the returned Ref holds.
template <class T, class... Args>
Ref<T> make_ref(Args&&... args) {
    Ref<T> object = new T(std::forward<Args>(args)...);
    object->release();
    return object;
}

void drain_autorelease_pool();

// From now on nothing is destroyed. Destructors reach into the scene, which is half gone while globals are torn down.
void stop_destroying();

}  // namespace engine
