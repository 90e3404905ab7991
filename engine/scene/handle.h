#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

#include "engine/platform/assert.h"
#include "engine/scene/detail/life_block.h"
#include "engine/scene/object.h"

namespace engine {

// A reference to a scene object, component or other engine object that knows
// when its target is gone: once the target is destroyed the handle reads as
// empty, Get() returns nullptr, and -> or * assert. Every stored reference
// between scene things is one of these; raw pointers are only for the moment.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : block_(target ? Object::BlockOf(*target) : nullptr) { Retain(); }
    template <class U>
    requires std::derived_from<U, T> Handle(const Handle<U>& other) : block_(other.block_) {
        Retain();
    }
    Handle(const Handle& other) : block_(other.block_) { Retain(); }
    Handle(Handle&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
    Handle& operator=(Handle other) noexcept {
        std::swap(block_, other.block_);
        return *this;
    }
    ~Handle() {
        if (block_) {
            block_->Release();
        }
    }

    T* Get() const { return block_ && block_->target ? static_cast<T*>(block_->target) : nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Handles compare by what they refer to now: two handles whose targets
    // are both gone are equal, and equal to an empty handle.
    template <class U>
    bool operator==(const Handle<U>& other) const {
        return static_cast<const Object*>(Get()) == static_cast<const Object*>(other.Get());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* target) const { return Get() == target; }

private:
    template <class U>
    friend class Handle;

    void Retain() {
        if (block_) {
            block_->Retain();
        }
    }
    T* Checked() const {
        T* target = Get();
        ENGINE_ASSERT(target != nullptr,
                      "Dereferenced an empty handle: its target was destroyed or never set");
        return target;
    }

    LifeBlock* block_ = nullptr;
};

}  // namespace engine
