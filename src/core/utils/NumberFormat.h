#pragma once
// Numeric format strings, as the game's patterns use them ({0:N0}, "0.#" ...).
//
// Standard forms: one letter and an optional precision of up to two digits.
//   D[n]  integers only: at least n digits            X[n]  integers only: hexadecimal, at least n digits
//   F[n]  fixed, n decimals (2 when absent)           N[n]  as F, with group separators
//   P[n]  times 100, n decimals (2), percent symbol   E[n]  scientific, n decimals (6), exponent E+ddd
//   G[n]  general: n significant digits (all when absent), scientific below 1e-5 or from 1e15 (1e<n>)
//   R     as G
// Custom forms: any other text. `0` is a digit that always shows, `#` a digit that shows when significant,
// `.` the decimal point, `,` between integer digits turns on grouping and just before the point (or the end)
// divides by 1000, `%` multiplies by 100 and shows the percent symbol, `\c` and '...' or "..." are literal, any
// other character is literal, and `;` separates sections for positive;negative;zero values (a negative section
// shows no minus sign of its own). All integer digits are written where the first digit placeholder stands;
// literals among the digit placeholders follow the number.
//
// Reals are first taken to their shortest exact decimal digits (single precision for floats), then rounded
// half away from zero at the last shown place; a result that rounds to zero shows no minus sign.
// Custom forms are parsed once per thread and kept (a few of them): a memo of a pure function, the same in
// every engine, so it is a mutable static that holds nothing of a game's world.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace game {

struct Culture;

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class NumberFormat {
public:
    NumberFormat() = delete;

    static std::string format(std::int64_t value, std::string_view format, const Culture& culture, int byteWidth = 8);
    static std::string format(std::uint64_t value, std::string_view format, const Culture& culture);
    static std::string format(float value, std::string_view format, const Culture& culture);
    static std::string format(double value, std::string_view format, const Culture& culture);
};

}  // namespace game
