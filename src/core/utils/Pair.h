#pragma once
// A mutable pair of values. Pair<T> is the pair of two values of one type.
#include <type_traits>
#include <utility>

namespace game {

template <class T1, class T2 = void>
class Pair {
public:
    T1 value1{};
    T2 value2{};

    Pair() = default;
    Pair(T1 value1_, T2 value2_) : value1(std::move(value1_)), value2(std::move(value2_)) {}

    // Each element by its own type's equality (pointers compare the objects they point to).
    bool isEqual(const Pair& another) const { return same(value1, another.value1) && same(value2, another.value2); }

private:
    template <class V>
    static bool same(const V& a, const V& b) {
        if constexpr (std::is_pointer_v<V>)
            return a == b || (a && b && *a == *b);
        else
            return a == b;
    }
};

template <class T>
class Pair<T, void> : public Pair<T, T> {
public:
    Pair() = default;
    Pair(T value1_, T value2_) : Pair<T, T>(std::move(value1_), std::move(value2_)) {}
};

}  // namespace game
