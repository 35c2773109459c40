#pragma once
// Enumeration value names as text. An enumeration takes part by specialising EnumNameList with its names in
// value order (values 0, 1, 2, ...); the names are stored data (keys, texts), so they are spelled as declared.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace game {

template <class E>
struct EnumNameList;  // static constexpr std::array<std::string_view, N> names;

template <class E, class = void>
struct HasEnumNames : std::false_type {};
template <class E>
struct HasEnumNames<E, std::void_t<decltype(EnumNameList<E>::names)>> : std::true_type {};

// The declared name of value, or the decimal text of its number when it has no name.
template <class E>
std::string enumName(E value) {
    static_assert(std::is_enum_v<E>, "enumName takes an enumeration");
    using U = std::underlying_type_t<E>;
    const auto number = static_cast<U>(value);
    if constexpr (HasEnumNames<E>::value) {
        const auto& names = EnumNameList<E>::names;
        if (number >= 0 && static_cast<std::size_t>(number) < names.size())
            return std::string(names[static_cast<std::size_t>(number)]);
    }
    return std::to_string(number);
}

// Every named value of E in ascending numeric order.
template <class E>
std::vector<E> enumValues() {
    static_assert(HasEnumNames<E>::value, "enumValues needs the enumeration's EnumNameList");
    std::vector<E> values;
    values.reserve(EnumNameList<E>::names.size());
    for (std::size_t i = 0; i < EnumNameList<E>::names.size(); ++i) values.push_back(static_cast<E>(i));
    return values;
}

}  // namespace game
