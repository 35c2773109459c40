#pragma once
// The one instance of a data module in the running engine's world, made on first use with T's
// parameterless constructor and freed with the engine, so a fresh engine starts every module afresh.
#include <memory>

#include "src/core/services/GameServices.h"

namespace game {

template <class T>
class HelperSingleton {
public:
    static T& instance() {
        return GameServices::current().get<T>([] { return std::unique_ptr<T>(new T()); });
    }

protected:
    HelperSingleton() = default;
};

}  // namespace game
