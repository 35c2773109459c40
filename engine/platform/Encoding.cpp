/*
 * Converts between raw bytes and their Base64, hex and percent-escaped text, and walks UTF-8 by
 * code point. The Base64, hex and URL decoders are strict: the first malformed piece yields
 * nullopt and the partial output is dropped. UTF-8 decoding instead substitutes kReplacement and
 * moves on one byte, so the walkers built on Utf8::decode() get through broken text. They share
 * its byte index, which it advances for them.
 */
#include "engine/platform/Encoding.h"

#include <array>

namespace engine {
namespace {
constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kHexLower[] = "0123456789abcdef";
constexpr char kHexUpper[] = "0123456789ABCDEF";

// Inverts the alphabet at compile time. Characters outside it, '=' included, stay at -1, which
// Base64::decode() relies on to reject them.
constexpr std::array<std::int8_t, 256> makeBase64Table() {
    std::array<std::int8_t, 256> table{};
    for (auto& v : table) v = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kBase64Alphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}
constexpr auto kBase64Values = makeBase64Table();

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Spelled out as ASCII ranges so the result does not depend on the locale.
bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}
}  // namespace

std::string Base64::encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Four characters for each started group of three bytes: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Packs three bytes into 24 bits and cuts them into four 6-bit indices: "Man" is 0x4D616E,
        // giving 19, 22, 5, 46, or "TWFu".
        std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out += kBase64Alphabet[(n >> 18) & 63];
        out += kBase64Alphabet[(n >> 12) & 63];
        out += kBase64Alphabet[(n >> 6) & 63];
        out += kBase64Alphabet[n & 63];
    }
    std::size_t rest = bytes.size() - i;
    if (rest == 1) {
        // The missing bytes count as zero bits: "M" becomes 0x4D0000, indices 19 and 16, so
        // "TQ==".
        std::uint32_t n = bytes[i] << 16;
        out += kBase64Alphabet[(n >> 18) & 63];
        out += kBase64Alphabet[(n >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8);
        out += kBase64Alphabet[(n >> 18) & 63];
        out += kBase64Alphabet[(n >> 12) & 63];
        out += kBase64Alphabet[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

std::string Base64::encode(std::string_view text) {
    return encode(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::optional<Bytes> Base64::decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    // The length is a multiple of four by now, so non-empty text has at least four characters and
    // the index size - 2 is in range.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        std::size_t symbols = last ? 4 - padding : 4;
        std::uint32_t n = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            // Padding positions add zero bits, keeping n at 24 bits so the byte shifts below hold
            // for a short group too.
            int v = k < symbols ? kBase64Values[static_cast<unsigned char>(text[i + k])] : 0;
            if (v < 0) return std::nullopt;  // also catches '=' anywhere but the end
            n = (n << 6) | static_cast<std::uint32_t>(v);
        }
        out.push_back(static_cast<std::uint8_t>(n >> 16));
        if (symbols > 2) out.push_back(static_cast<std::uint8_t>(n >> 8));
        if (symbols > 3) out.push_back(static_cast<std::uint8_t>(n));
        // Canonical form only: the bits below the last whole byte must be zero.
        if (symbols == 2 && (n & 0xFFFF) != 0) return std::nullopt;
        // "TWE=" gives 0x4D6100 and decodes to "Ma"; "TWF=" gives 0x4D6140, whose leftover 0x40
        // gets it refused. Each byte sequence thus has a single accepted spelling.
        if (symbols == 3 && (n & 0xFF) != 0) return std::nullopt;
    }
    return out;
}

std::string Hex::encode(std::span<const std::uint8_t> bytes, bool upperCase) {
    const char* digits = upperCase ? kHexUpper : kHexLower;
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

std::optional<Bytes> Hex::decode(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    Bytes out;
    out.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        // Either letter case is accepted, even mixed within a pair.
        int hi = hexValue(text[i]), lo = hexValue(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out.push_back(static_cast<std::uint8_t>(hi << 4 | lo));
    }
    return out;
}

std::string Url::escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // Unsigned, so that the shift below yields an index from 0 to 15 for bytes above 0x7F too.
        // Each byte of a multi-byte character is escaped by itself: C3 A9 becomes "%C3%A9".
        auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHexUpper[c >> 4];
            out += kHexUpper[c & 15];
        }
    }
    return out;
}

std::optional<std::string> Url::unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Everything but '%' is copied as it stands, so '+' stays a plus and does not become a
        // space.
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Two digits must follow: "%4" has size 2 and fails at i = 0, while "%41" has size 3 and
        // passes.
        if (i + 2 >= text.size()) return std::nullopt;
        int hi = hexValue(text[i + 1]), lo = hexValue(text[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi << 4 | lo);
        i += 2;
    }
    return out;
}

// The caller must ensure i < text.size(), as the lead byte is read unconditionally. On failure i
// stays just past that byte, so the next call resumes with the one after it.
char32_t Utf8::decode(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    // The number of continuation bytes follows from the lead. Stray continuation bytes, 0xC0, 0xC1
    // and anything above 0xF4 cannot start a valid sequence and give -1.
    const int extra = lead >= 0xF0 && lead <= 0xF4 ? 3 : lead >= 0xE0 && lead < 0xF0 ? 2 : lead >= 0xC2 && lead < 0xE0 ? 1 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) > text.size()) return kReplacement;
    // The mask keeps the lead's payload: 0x1F, 0x0F or 0x07 for one, two or three extra bytes. For
    // E2 82 AC, cp goes from 2 to 0x82 to 0x20AC.
    char32_t cp = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((c & 0xC0) != 0x80) return kReplacement;
        cp = (cp << 6) | (c & 0x3F);
    }
    static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms, such as E0 80 80, which yields 0 where three bytes must encode at
    // least 0x800, as well as surrogates and values past the Unicode range.
    if (cp < kLeast[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    i += static_cast<std::size_t>(extra);
    return cp;
}

void Utf8::append(std::string& out, char32_t cp) {
    // Surrogates and out-of-range values have no UTF-8 form, so they are replaced before the
    // length is chosen.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // 0x20AC splits into 2, 0x02 and 0x2C, written as E2 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool Utf8::isValid(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        // A literal U+FFFD takes three bytes; a broken byte gives U+FFFD for one.
        if (decode(text, i) == kReplacement && i - start == 1) return false;
    }
    return true;
}

// A malformed sequence counts one for its lead byte, and counting resumes at the next byte.
std::size_t Utf8::codePointCount(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++n) decode(text, i);
    return n;
}

std::size_t Utf8::utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) units += utf16Units(decode(text, i));
    return units;
}

// Returns a byte offset that does not split a valid character; a count beyond the end gives
// text.size().
std::size_t Utf8::prefixOfCodePoints(std::string_view text, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t n = 0; n < count && i < text.size(); ++n) decode(text, i);
    return i;
}

std::size_t Utf8::prefixOfUtf16Units(std::string_view text, std::size_t units) {
    std::size_t i = 0, used = 0;
    while (i < text.size()) {
        // Decodes on a copy of the index so that a character that does not fit is left out whole.
        // For "A" then U+1F600 with units = 2, used goes from 1 to 3 and the result is 1, not half
        // a surrogate pair.
        std::size_t next = i;
        used += utf16Units(decode(text, next));
        if (used > units) break;
        i = next;
    }
    return i;
}

}  // namespace engine
