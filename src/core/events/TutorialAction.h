#pragma once
// A tutorial card opening or closing.
#include <array>
#include <string_view>

#include "src/core/utils/EnumNames.h"

namespace game {

enum class TutorialAction : int {
    Open = 0,
    Close = 1,
};

template <>
struct EnumNameList<TutorialAction> {
    static constexpr std::array<std::string_view, 2> names{"Open", "Close"};
};

}  // namespace game
