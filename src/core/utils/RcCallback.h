#pragma once
// Callbacks that return a value; an unset callback is empty (tests false).
#include <functional>

namespace game {

// RcCallback<T> takes nothing, RcCallback<T, K> takes K, RcCallback<T, K, L> takes K and L; all return T.
template <class T, class... Args>
using RcCallback = std::function<T(Args...)>;

template <class T>
using RcGetter = std::function<T()>;

}  // namespace game
