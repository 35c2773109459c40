#pragma once
// What every fuzz target shares: the input as text, its first line split off as a selector, and a log that
// stays quiet (a refused input logs an error line by design; printing it would cost more than the parse).
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/platform/Debug.h"

namespace fuzz {

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The first line and the rest ("name\nbody" -> {"name", "body"}); no newline: the whole input is the body.
inline std::pair<std::string_view, std::string_view> firstLine(std::string_view input) {
    auto end = input.find('\n');
    if (end == std::string_view::npos) return {{}, input};
    return {input.substr(0, end), input.substr(end + 1)};
}

inline void quietLog() { engine::Debug::setEnabled(false); }

}  // namespace fuzz
