/*
 * Turns marked-up label text into runs of one style each, in a single pass from left to right. The
 * parser gathers characters in a pending buffer and offers each bracketed piece to applyTag, which
 * either changes the open styles or refuses, and a refused piece is kept as text. An accepted tag
 * flushes the buffer before it touches the styles, so a run carries the style that was in force
 * while its characters were read.
 */
#include "engine/ui/TextMarkup.h"

#include "engine/platform/Encoding.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

#include "engine/platform/Encoding.h"

namespace engine {
namespace {

struct NamedColor {
    std::string_view name;
    unsigned rgb;
};
constexpr NamedColor kNamed[] = {
    {"aqua", 0x00ffff},   {"black", 0x000000}, {"blue", 0x0000ff},      {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},   {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff}, {"green", 0x008000},
    {"grey", 0x808080},   {"gray", 0x808080},  {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080},    {"olive", 0x808000},
    {"orange", 0xffa500}, {"purple", 0x800080}, {"red", 0xff0000},      {"silver", 0xc0c0c0},
    {"teal", 0x008080},   {"white", 0xffffff}, {"yellow", 0xffff00},
};

std::string lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char matters: tolower is undefined for negative values, which UTF-8
    // bytes become where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view unquote(std::string_view v) {
    // The length test keeps a lone quote from serving as both its own opening and closing mark.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// With a base of 20, "50%" gives 10 while "50" gives 50.
std::optional<float> parseSize(std::string_view v, float base) {
    bool percent = !v.empty() && v.back() == '%';
    if (percent) v.remove_suffix(1);
    float n = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // The whole text must be a number, so "12px" is refused. Writing the test as !(n >= 0) turns
    // away NaN as well as negatives.
    if (ec != std::errc() || end != v.data() + v.size() || !(n >= 0)) return std::nullopt;
    return percent ? base * n / 100.0f : n;
}

// The styles open at the current point. Colours and sizes are stacks because a closing tag must
// bring back the enclosing value; bold and italic need only a depth.
struct Style {
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0, italic = 0;
};

}  // namespace

std::optional<Color> TextMarkup::parseColor(std::string_view value) {
    value = unquote(value);
    if (!value.empty() && value.front() == '#') {
        std::string_view hex = value.substr(1);
        std::vector<int> d;
        for (char c : hex) {
            int v = hexDigit(c);
            if (v < 0) return std::nullopt;
            d.push_back(v);
        }
        auto channel = [&](std::size_t i, bool shortForm) {
            // Multiplying by 17 repeats a hex digit: 8 becomes 136, which is 0x88, and f becomes
            // 255.
            int v = shortForm ? d[i] * 17 : d[2 * i] * 16 + d[2 * i + 1];
            return static_cast<float>(v) / 255.0f;
        };
        // The digit count picks the form; with 3 or 6 digits there is no alpha, so the colour is
        // opaque.
        switch (d.size()) {
            case 3: return Color{channel(0, true), channel(1, true), channel(2, true), 1};
            case 4: return Color{channel(0, true), channel(1, true), channel(2, true), channel(3, true)};
            case 6: return Color{channel(0, false), channel(1, false), channel(2, false), 1};
            case 8: return Color{channel(0, false), channel(1, false), channel(2, false), channel(3, false)};
            default: return std::nullopt;
        }
    }
    std::string name = lower(value);
    for (const NamedColor& n : kNamed)
        if (n.name == name)
            return Color{static_cast<float>((n.rgb >> 16) & 0xff) / 255.0f, static_cast<float>((n.rgb >> 8) & 0xff) / 255.0f,
                         static_cast<float>(n.rgb & 0xff) / 255.0f, 1};
    return std::nullopt;
}

std::vector<TextRun> TextMarkup::parse(std::string_view text, float fontSize, bool richText) {
    std::vector<TextRun> runs;
    if (text.empty()) return runs;
    if (!richText) {
        runs.push_back({std::string(text), false, Color::white(), fontSize, false, false});
        return runs;
    }
    Style style;
    std::string pending;
    auto current = [&] {
        TextRun r;
        r.hasColor = !style.colors.empty();
        if (r.hasColor) r.color = style.colors.back();
        r.size = style.sizes.empty() ? fontSize : style.sizes.back();
        r.bold = style.bold > 0;
        r.italic = style.italic > 0;
        return r;
    };
    // Closes the pending text into a run styled from the stacks as they stand now, so it has to be
    // called before a tag changes them. Adjacent tags with nothing between them add no empty run.
    auto flush = [&] {
        if (pending.empty()) return;
        TextRun r = current();
        r.text = std::move(pending);
        // A moved-from string has unspecified contents, so it is emptied explicitly before the
        // next characters arrive.
        pending.clear();
        runs.push_back(std::move(r));
    };
    // Applies a tag; false leaves it as text.
    auto applyTag = [&](std::string_view body) -> bool {
        if (body.empty()) return false;
        if (body.front() == '/') {
            std::string name = lower(body.substr(1));
            // Each kind of tag closes on its own, without regard to nesting: in <b><i>x</b>y</i>,
            // x is bold and italic and y only italic.
            if (name == "color" && !style.colors.empty()) { flush(); style.colors.pop_back(); return true; }
            if (name == "size" && !style.sizes.empty()) { flush(); style.sizes.pop_back(); return true; }
            if (name == "b" && style.bold > 0) { flush(); --style.bold; return true; }
            if (name == "i" && style.italic > 0) { flush(); --style.italic; return true; }
            return false;
        }
        std::string name = lower(body);
        if (name == "b") { flush(); ++style.bold; return true; }
        if (name == "i") { flush(); ++style.italic; return true; }
        auto eq = body.find('=');
        if (eq == std::string_view::npos) return false;
        std::string key = lower(body.substr(0, eq));
        std::string_view value = unquote(body.substr(eq + 1));
        if (key == "color") {
            auto c = parseColor(value);
            // The value is checked before the flush, so a refused tag does not split the run
            // around it.
            if (!c) return false;
            flush();
            style.colors.push_back(*c);
            return true;
        }
        if (key == "size") {
            // Percentages refer to the label's size, not the enclosing tag's: 50% inside 50% of a
            // 20 unit label is still 10.
            auto s = parseSize(value, fontSize);
            if (!s) return false;
            flush();
            style.sizes.push_back(*s);
            return true;
        }
        return false;
    };

    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            auto close = text.find('>', i + 1);
            if (close != std::string_view::npos && applyTag(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        // After a refused tag only the '<' is taken as text and the scan goes on with the next
        // character, so in "<<b>" the second bracket still opens bold.
        pending.push_back(text[i]);
        ++i;
    }
    flush();
    return runs;
}

std::string TextMarkup::plainText(std::string_view text) {
    std::string out;
    // The size of 1 is arbitrary, since only the texts of the runs are joined.
    for (const TextRun& r : parse(text, 1)) out += r.text;
    return out;
}

int TextMarkup::codePointCount(std::string_view s) { return static_cast<int>(Utf8::codePointCount(s)); }

std::string_view TextMarkup::prefix(std::string_view s, int count) {
    // Counts of zero or below are caught before the cast, which would turn a negative one into a
    // huge length.
    return s.substr(0, count <= 0 ? 0 : Utf8::prefixOfCodePoints(s, static_cast<std::size_t>(count)));
}

}  // namespace engine
