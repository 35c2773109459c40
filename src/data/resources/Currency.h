#pragma once
#include "src/data/design/CurrencyType.h"

namespace game {

// An amount of one currency.
struct Currency {
    CurrencyType type = CurrencyType::Free;
    int value = 0;

    Currency() = default;
    Currency(CurrencyType type_, int value_) : type(type_), value(value_) {}
};

}  // namespace game
