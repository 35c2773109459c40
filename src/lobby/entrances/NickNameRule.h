#pragma once
// What a player name may hold: letters and decimal digits only, counted in UTF-16 units as the store keeps
// them. Markup, control characters, spaces, quotes and braces never pass, so a saved name can break neither a
// saved record nor a text it is put into.
#include <string>
#include <string_view>

namespace game {

enum class NickNameVerdict { Valid, TooShort, TooLong, BadCharacter };

class NickNameRule {
public:
    NickNameRule() = delete;

    static NickNameVerdict check(std::string_view utf8, int minLength, int maxLength);
    static bool isValid(std::string_view utf8, int minLength, int maxLength) {
        return check(utf8, minLength, maxLength) == NickNameVerdict::Valid;
    }
    // A code point of a letter (upper, lower, title, modifier, other) or a decimal digit, of the scripts
    // a name is typed in; unknown ranges count as neither.
    static bool isLetterOrDigit(char32_t c);
};

}  // namespace game
