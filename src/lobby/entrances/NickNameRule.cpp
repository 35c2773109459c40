/*
 * Judges a name in two passes: decode turns the UTF-8 bytes into code points, then check sums
 * their UTF-16 length and looks each one up in kRanges. Malformed bytes end the check at once.
 * Otherwise length is judged before content, so a short name with a bad character is reported as
 * TooShort.
 */
#include "src/lobby/entrances/NickNameRule.h"

#include <array>
#include <optional>
#include <vector>

namespace game {
namespace {

// Both ends are included; a single character has first equal to last.
struct Range {
    char32_t first, last;
};

// Letters and decimal digits of the common scripts, in code point order.
constexpr std::array<Range, 58> kRanges{{
    {0x30, 0x39},     {0x41, 0x5A},     {0x61, 0x7A},     {0xAA, 0xAA},     {0xB5, 0xB5},     {0xBA, 0xBA},
    {0xC0, 0xD6},     {0xD8, 0xF6},     {0xF8, 0x2C1},    {0x2C6, 0x2D1},   {0x2E0, 0x2E4},   {0x370, 0x374},
    {0x376, 0x377},   {0x37B, 0x37D},   {0x386, 0x386},   {0x388, 0x3F5},   {0x3F7, 0x481},   {0x48A, 0x52F},
    {0x531, 0x556},   {0x561, 0x587},   {0x5D0, 0x5EA},   {0x620, 0x64A},   {0x660, 0x669},   {0x671, 0x6D3},
    {0x6F0, 0x6FC},   {0x904, 0x939},   {0x966, 0x96F},   {0xE01, 0xE30},   {0xE40, 0xE46},   {0xE50, 0xE59},
    {0x10A0, 0x10FF}, {0x1100, 0x11FF}, {0x1E00, 0x1F15}, {0x1F18, 0x1F1D}, {0x1F20, 0x1F45}, {0x1F48, 0x1F4D},
    {0x1F50, 0x1F57}, {0x1F59, 0x1F7D}, {0x1F80, 0x1FB4}, {0x1FB6, 0x1FBC}, {0x1FC2, 0x1FC4}, {0x1FC6, 0x1FCC},
    {0x1FD0, 0x1FD3}, {0x1FD6, 0x1FDB}, {0x1FE0, 0x1FEC}, {0x1FF2, 0x1FF4}, {0x1FF6, 0x1FFC}, {0x3041, 0x3096},
    {0x309D, 0x309F}, {0x30A1, 0x30FA}, {0x30FC, 0x30FF}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xAC00, 0xD7A3},
    {0xFF10, 0xFF19}, {0xFF21, 0xFF3A}, {0xFF41, 0xFF5A}, {0xFF66, 0xFFBE},
}};

// The code points of a UTF-8 text; none when it is not well formed.
std::optional<std::vector<char32_t>> decode(std::string_view text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many continuation bytes follow, 0 to 3, and gives the top bits
        // of the code point.
        int extra = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, c = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, c = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, c = lead & 0x07;
        } else {
            return std::nullopt;
        }
        // The index of the last byte needed must lie inside the text; a lone C3 at the end needs
        // one more byte and is refused.
        if (i + static_cast<std::size_t>(extra) >= text.size()) return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            // Each continuation byte adds six bits: C3 A9 gives 0x03, then 0x03 << 6 | 0x29 =
            // 0xE9.
            c = (c << 6) | (next & 0x3F);
        }
        static constexpr std::array<char32_t, 4> kSmallest{0, 0x80, 0x800, 0x10000};
        // Each length has a smallest value it may encode, so C0 80, which decodes to 0, is refused
        // as overlong. Surrogates and values past 0x10FFFF are not characters either.
        if (c < kSmallest[static_cast<std::size_t>(extra)] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

}  // namespace

bool NickNameRule::isLetterOrDigit(char32_t c) {
    for (const Range& range : kRanges) {
        // Relies on kRanges staying sorted: 0x40 lies past the first range and before 0x41, so the
        // search stops there. An entry out of order could be missed.
        if (c < range.first) return false;
        if (c <= range.last) return true;
    }
    return false;
}

NickNameVerdict NickNameRule::check(std::string_view utf8, int minLength, int maxLength) {
    const std::optional<std::vector<char32_t>> points = decode(utf8);
    if (!points) return NickNameVerdict::BadCharacter;
    // An empty text decodes to no points and arrives here with 0 units, so it is TooShort for a
    // minimum of 1 or more.
    int units = 0;
    bool allGood = true;
    for (char32_t c : *points) {
        units += c > 0xFFFF ? 2 : 1;
        // A character beyond the basic plane is two surrogate units, and neither is a letter.
        allGood = allGood && c <= 0xFFFF && isLetterOrDigit(c);
    }
    if (units < minLength) return NickNameVerdict::TooShort;
    if (units > maxLength) return NickNameVerdict::TooLong;
    return allGood ? NickNameVerdict::Valid : NickNameVerdict::BadCharacter;
}

}  // namespace game
