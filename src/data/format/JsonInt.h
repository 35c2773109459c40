#pragma once
// A whole number within an int read from a saved JSON value. nlohmann's own get<int> casts any number, and
// casting a double beyond an int's range is undefined; this refuses such a value instead.
#include <cstdint>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace game {

inline int jsonInt(const nlohmann::json& value) {
    const bool fits = value.is_number_unsigned()  ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                      : value.is_number_integer() ? value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                                        value.get<std::int64_t>() <= std::numeric_limits<int>::max()
                                                  : false;
    if (!fits) throw std::invalid_argument("expected a whole number within an int, found " + value.dump());
    return value.get<int>();
}

}  // namespace game
