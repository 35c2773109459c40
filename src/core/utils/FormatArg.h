#pragma once
// One argument of a text pattern: nothing (null), a bool, an integer, a real, a text or an enumeration value
// (written by its name unless a numeric format asks for its number).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "src/core/utils/EnumNames.h"

namespace game {

struct Culture;

class FormatArg {
public:
    enum class Kind { Null, Bool, Signed, Unsigned, Single, Double, Text, Enum };

    FormatArg() = default;
    FormatArg(std::nullptr_t) {}                                                         // NOLINT
    FormatArg(bool v) : kind_(Kind::Bool), signed_(v) {}                                 // NOLINT
    FormatArg(const char* v) : kind_(v ? Kind::Text : Kind::Null), text_(v ? v : "") {}  // NOLINT
    FormatArg(std::string v) : kind_(Kind::Text), text_(std::move(v)) {}                 // NOLINT
    FormatArg(std::string_view v) : kind_(Kind::Text), text_(v) {}                       // NOLINT
    FormatArg(float v) : kind_(Kind::Single), real_(v) {}                                // NOLINT
    FormatArg(double v) : kind_(Kind::Double), real_(v) {}                               // NOLINT
    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
    FormatArg(T v) : bytes_(sizeof(T)) {  // NOLINT
        if constexpr (std::is_signed_v<T>) {
            kind_ = Kind::Signed;
            signed_ = v;
        } else {
            kind_ = Kind::Unsigned;
            unsigned_ = v;
        }
    }
    template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
    FormatArg(E v)  // NOLINT
        : kind_(Kind::Enum), signed_(static_cast<std::int64_t>(v)), text_(enumName(v)), bytes_(sizeof(E)) {}

    Kind kind() const { return kind_; }
    // The argument's text under `format` ("" for its plain text). Throws FormatError for a format that does
    // not fit the argument.
    std::string toString(std::string_view format, const Culture& culture) const;

private:
    Kind kind_ = Kind::Null;
    std::int64_t signed_ = 0;
    std::uint64_t unsigned_ = 0;
    double real_ = 0;
    std::string text_;
    std::size_t bytes_ = 8;
};

}  // namespace game
