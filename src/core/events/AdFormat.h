#pragma once
// The kind of an ad: logged and reported by its name.
#include <array>
#include <string_view>

#include "src/core/utils/EnumNames.h"

namespace game {

enum class AdFormat : int {
    Interstitial = 0,
    Rewarded = 1,
    Banner = 2,
    AppOpen = 3,
};

template <>
struct EnumNameList<AdFormat> {
    static constexpr std::array<std::string_view, 4> names{"Interstitial", "Rewarded", "Banner", "AppOpen"};
};

}  // namespace game
