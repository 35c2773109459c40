#pragma once
// A hash for maps keyed by std::string that are asked with a string_view or a literal, so that asking
// builds no key string (use with std::equal_to<>).
#include <cstddef>
#include <functional>
#include <string_view>

namespace engine {

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

}  // namespace engine
