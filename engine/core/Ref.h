#pragma once
// A weak handle to an engine object: it reads absent from the moment its target is destroyed.
#include <cstdint>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: a null handle
    Ref(T* object) {        // NOLINT: handles are taken from pointers everywhere
        if (object) {
            slot_ = object->slot_;
            generation_ = object->generation_;
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : slot_(other.slot_), generation_(other.generation_) {}  // NOLINT

    T* get() const { return static_cast<T*>(Object::liveAt(slot_, generation_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool isNull() const { return generation_ == 0; }

    // Identity, not liveness: a handle still equals the one it was copied from after the target dies,
    // so listeners can be found and removed from inside their own destroy hooks.
    bool operator==(const Ref& other) const { return slot_ == other.slot_ && generation_ == other.generation_; }
    bool operator==(const T* other) const { return *this == Ref(const_cast<T*>(other)); }

private:
    template <class U>
    friend class Ref;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
