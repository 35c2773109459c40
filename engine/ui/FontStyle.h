#pragma once
// The style a label's font is drawn in; UI text and world text share it.

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

constexpr bool isBold(FontStyle s) { return s == FontStyle::Bold || s == FontStyle::BoldAndItalic; }
constexpr bool isItalic(FontStyle s) { return s == FontStyle::Italic || s == FontStyle::BoldAndItalic; }

}  // namespace engine
