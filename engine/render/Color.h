/*
 * Two colour value types: a float one for tinting and blending, and a byte one for storage. Float
 * arithmetic is not clamped, so results may leave [0, 1]; only the conversion to bytes brings them
 * back into range.
 */
#pragma once
#include <cstdint>

namespace engine {

// Float colour, channels nominally in [0, 1].
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color grey() { return {0.5f, 0.5f, 0.5f, 1}; }
    // The green and blue parts are 235 / 255 and 4 / 255, so this converts to the bytes (255, 235,
    // 4).
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha too; to dim a colour and keep its opacity, follow with withAlpha().
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr bool operator==(const Color&) const = default;
    // t of 0 gives x and 1 gives y; values outside that range extrapolate, so from 0 to 1 with t
    // at 1.5 a channel becomes 1.5.
    static constexpr Color lerpUnclamped(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
};

// 8-bit colour; converts to and from Color by n / 255.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr Color toColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    static constexpr Color32 fromColor(Color c) {
        auto q = [](float v) -> std::uint8_t {
            float clamped = v < 0 ? 0 : (v > 1 ? 1 : v);
            // The cast truncates, so adding a half rounds to nearest: 0.5 becomes 127.5, then 128.
            // Clamping beforehand keeps the sum at 255.5 or less, which fits the byte.
            return static_cast<std::uint8_t>(clamped * 255.0f + 0.5f);
        };
        return {q(c.r), q(c.g), q(c.b), q(c.a)};
    }
    constexpr bool operator==(const Color32&) const = default;
};

}  // namespace engine
