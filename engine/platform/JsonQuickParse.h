#pragma once
// A quicker reader of well-formed JSON into nlohmann's values, for the tables read at every start:
// nlohmann's own parser passes each character through its position tracking and token buffer, which made
// it most of the start-up's time. It takes on only what it can read exactly as nlohmann would (the same
// values, the same number kinds, the last of a repeated key); anything else (malformed text, a byte order
// mark, a number at the edge of its range, nesting deeper than asked) it leaves to its caller's own path,
// so that nlohmann's result, or the caller's error and message, stand as they always did. Its depth is
// counted as jsonNestingDepth counts it, so a text it reads also passes the caller's check of nesting.
//
//   if (auto quick = engine::readJsonQuickly<Json>(text, kMaxDepth)) return *quick;
//   ... the depth check and Json::parse(text), as before
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace engine {

namespace jsonquick {

// The tokens as nlohmann reads them, for a reader that builds its own values from them (this one into
// nlohmann's, the design files' flat tree into its nodes); each call leaves at_ past what it took.
class Scanner {
protected:
    explicit Scanner(std::string_view text) : begin_(text.data()), at_(text.data()), end_(text.data() + text.size()) {}

    struct Number {
        enum class Kind : std::uint8_t { Unsigned, Integer, Float } kind = Kind::Unsigned;
        union {
            std::uint64_t unsignedValue = 0;
            std::int64_t integerValue;
            double floatValue;
        };
    };

    void skipSpace() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
    }

    bool literal(std::string_view word) {
        if (static_cast<std::size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }

    // The string at at_ (its opening quote). Without escapes its characters are `plain`, a view of the
    // text; with escapes `escaped` is set and `spelled` holds them decoded.
    bool scanString(std::string_view& plain, std::string& spelled, bool& escaped) {
        ++at_;
        const char* start = at_;
        escaped = false;
        for (;;) {
            const char* run = at_;
            while (at_ != end_ && kPlain[static_cast<unsigned char>(*at_)]) ++at_;
            if (escaped) spelled.append(run, at_);
            if (at_ == end_) return false;
            const auto c = static_cast<unsigned char>(*at_);
            if (c == '"') {
                if (!escaped) plain = std::string_view(start, static_cast<std::size_t>(at_ - start));
                ++at_;
                return true;
            }
            if (c == '\\') {
                if (!escaped) spelled.assign(start, at_);
                escaped = true;
                ++at_;
                if (!escape(spelled)) return false;
            } else if (c < 0x20) {
                return false;
            } else {
                const std::size_t length = sequenceLength();
                if (length == 0) return false;
                if (escaped) spelled.append(at_, length);
                at_ += length;
            }
        }
    }

    bool scanNumber(Number& out) {
        const char* start = at_;
        const char* p = at_;
        if (p != end_ && *p == '-') ++p;
        if (p == end_ || !digit(*p)) return false;
        if (*p == '0') ++p;
        else
            while (p != end_ && digit(*p)) ++p;
        bool integral = true;
        if (p != end_ && *p == '.') {
            integral = false;
            ++p;
            if (p == end_ || !digit(*p)) return false;
            while (p != end_ && digit(*p)) ++p;
        }
        if (p != end_ && (*p == 'e' || *p == 'E')) {
            integral = false;
            ++p;
            if (p != end_ && (*p == '+' || *p == '-')) ++p;
            if (p == end_ || !digit(*p)) return false;
            while (p != end_ && digit(*p)) ++p;
        }
        at_ = p;
        // Integers out of 64 bits, and floats that overflow or underflow, go to nlohmann, which has its own
        // rules for them.
        if (integral && *start == '-') {
            out.kind = Number::Kind::Integer;
            const auto [end, error] = std::from_chars(start, p, out.integerValue);
            return error == std::errc() && end == p;
        }
        if (integral) {
            out.kind = Number::Kind::Unsigned;
            const auto [end, error] = std::from_chars(start, p, out.unsignedValue);
            return error == std::errc() && end == p;
        }
        out.kind = Number::Kind::Float;
        const auto [end, error] = std::from_chars(start, p, out.floatValue);
        return error == std::errc() && end == p;
    }

    const char* begin_;
    const char* at_;
    const char* end_;

private:
    // The bytes a string's run of plain characters goes on over: ASCII, neither a control character, a
    // quote nor a backslash. One look-up a byte, where the strings are most of what a table holds.
    static constexpr auto kPlain = [] {
        std::array<bool, 256> plain{};
        for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
        return plain;
    }();

    static bool digit(char c) { return c >= '0' && c <= '9'; }

    static bool continuation(unsigned char c, unsigned char low = 0x80, unsigned char high = 0xBF) { return c >= low && c <= high; }

    // The length of the well-formed UTF-8 sequence at at_ (the ranges nlohmann accepts), 0 when there is none.
    std::size_t sequenceLength() const {
        const auto* s = reinterpret_cast<const unsigned char*>(at_);
        const std::size_t left = static_cast<std::size_t>(end_ - at_);
        const unsigned char c = s[0];
        if (c >= 0xC2 && c <= 0xDF) return left >= 2 && continuation(s[1]) ? 2 : 0;
        if (c >= 0xE0 && c <= 0xEF) {
            if (left < 3) return 0;
            const unsigned char low = c == 0xE0 ? 0xA0 : 0x80, high = c == 0xED ? 0x9F : 0xBF;
            return continuation(s[1], low, high) && continuation(s[2]) ? 3 : 0;
        }
        if (c >= 0xF0 && c <= 0xF4) {
            if (left < 4) return 0;
            const unsigned char low = c == 0xF0 ? 0x90 : 0x80, high = c == 0xF4 ? 0x8F : 0xBF;
            return continuation(s[1], low, high) && continuation(s[2]) && continuation(s[3]) ? 4 : 0;
        }
        return 0;
    }

    bool hex4(unsigned& out) {
        if (end_ - at_ < 4) return false;
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *at_++;
            out <<= 4;
            if (c >= '0' && c <= '9') out |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f') out |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') out |= static_cast<unsigned>(c - 'A' + 10);
            else return false;
        }
        return true;
    }

    static void appendUtf8(std::string& text, unsigned code) {
        if (code < 0x80) {
            text += static_cast<char>(code);
        } else if (code < 0x800) {
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            text += static_cast<char>(0xE0 | (code >> 12));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (code >> 18));
            text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    bool escape(std::string& text) {
        if (at_ == end_) return false;
        switch (*at_++) {
            case '"': text += '"'; return true;
            case '\\': text += '\\'; return true;
            case '/': text += '/'; return true;
            case 'b': text += '\b'; return true;
            case 'f': text += '\f'; return true;
            case 'n': text += '\n'; return true;
            case 'r': text += '\r'; return true;
            case 't': text += '\t'; return true;
            case 'u': {
                unsigned code = 0;
                if (!hex4(code)) return false;
                if (code >= 0xDC00 && code <= 0xDFFF) return false;
                if (code >= 0xD800 && code <= 0xDBFF) {
                    unsigned low = 0;
                    if (end_ - at_ < 2 || at_[0] != '\\' || at_[1] != 'u') return false;
                    at_ += 2;
                    if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                }
                appendUtf8(text, code);
                return true;
            }
            default: return false;
        }
    }
};

template <class BasicJson>
class Reader : Scanner {
public:
    Reader(std::string_view text, std::size_t maxDepth) : Scanner(text), maxDepth_(maxDepth) {}

    // The whole text as one value; empty when the text is not one this reader takes on.
    std::optional<BasicJson> document() {
        BasicJson value;
        skipSpace();
        if (!readValue(value, 0)) return std::nullopt;
        skipSpace();
        if (at_ != end_) return std::nullopt;
        return value;
    }

private:
    using String = typename BasicJson::string_t;
    using Object = typename BasicJson::object_t;
    using Array = typename BasicJson::array_t;

    bool readValue(BasicJson& out, std::size_t depth) {
        if (at_ == end_) return false;
        switch (*at_) {
            case '{': return readObject(out, depth + 1);
            case '[': return readArray(out, depth + 1);
            case '"': {
                String text;
                if (!readString(text)) return false;
                out = BasicJson(std::move(text));
                return true;
            }
            case 't': out = true; return literal("true");
            case 'f': out = false; return literal("false");
            case 'n': out = nullptr; return literal("null");
            default: return readNumber(out);
        }
    }

    bool readObject(BasicJson& out, std::size_t depth) {
        if (depth > maxDepth_) return false;
        ++at_;
        out = BasicJson::object();
        Object& object = out.template get_ref<Object&>();
        skipSpace();
        if (at_ != end_ && *at_ == '}') {
            ++at_;
            return true;
        }
        for (;;) {
            if (at_ == end_ || *at_ != '"') return false;
            String key;
            if (!readString(key)) return false;
            skipSpace();
            if (at_ == end_ || *at_ != ':') return false;
            ++at_;
            skipSpace();
            BasicJson value;
            if (!readValue(value, depth)) return false;
            // As nlohmann's parser: a repeated key keeps its first place and takes the last value.
            object[std::move(key)] = std::move(value);
            skipSpace();
            if (at_ == end_) return false;
            if (*at_ == '}') {
                ++at_;
                return true;
            }
            if (*at_ != ',') return false;
            ++at_;
            skipSpace();
        }
    }

    bool readArray(BasicJson& out, std::size_t depth) {
        if (depth > maxDepth_) return false;
        ++at_;
        out = BasicJson::array();
        Array& array = out.template get_ref<Array&>();
        skipSpace();
        if (at_ != end_ && *at_ == ']') {
            ++at_;
            return true;
        }
        for (;;) {
            array.emplace_back();
            if (!readValue(array.back(), depth)) return false;
            skipSpace();
            if (at_ == end_) return false;
            if (*at_ == ']') {
                ++at_;
                return true;
            }
            if (*at_ != ',') return false;
            ++at_;
            skipSpace();
        }
    }

    bool readString(String& text) {
        std::string_view plain;
        std::string spelled;
        bool escaped = false;
        if (!scanString(plain, spelled, escaped)) return false;
        if (escaped) text = String(std::move(spelled));
        else text = String(plain);
        return true;
    }

    bool readNumber(BasicJson& out) {
        Number value;
        if (!scanNumber(value)) return false;
        switch (value.kind) {
            case Number::Kind::Integer: out = static_cast<typename BasicJson::number_integer_t>(value.integerValue); break;
            case Number::Kind::Unsigned: out = static_cast<typename BasicJson::number_unsigned_t>(value.unsignedValue); break;
            case Number::Kind::Float: out = static_cast<typename BasicJson::number_float_t>(value.floatValue); break;
        }
        return true;
    }

    std::size_t maxDepth_;
};

}  // namespace jsonquick

// The value of `text` as BasicJson::parse(text) reads it, when the quick reader takes the text on and its
// lists and objects nest no deeper than maxDepth (a recursion bound too); empty otherwise.
template <class BasicJson>
std::optional<BasicJson> readJsonQuickly(std::string_view text, std::size_t maxDepth) {
    return jsonquick::Reader<BasicJson>(text, maxDepth).document();
}

}  // namespace engine
