#pragma once
// Drives one value of type T (float, int, Vector2, Vector3, Color) from a start to an end value through
// a getter and a setter. Ints are rounded to the nearest whole number.
#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/MathTypes.h"
#include "engine/render/Color.h"
#include "engine/tween/TweenDriver.h"

namespace engine {

inline float tweenLerp(float a, float b, float t) { return a + (b - a) * t; }
inline int tweenLerp(int a, int b, float t) {
    return static_cast<int>(std::lround(a + (static_cast<double>(b) - a) * static_cast<double>(t)));
}
inline Vector2 tweenLerp(Vector2 a, Vector2 b, float t) { return Vector2::lerpUnclamped(a, b, t); }
inline Vector3 tweenLerp(Vector3 a, Vector3 b, float t) { return Vector3::lerpUnclamped(a, b, t); }
inline Color tweenLerp(Color a, Color b, float t) { return Color::lerpUnclamped(a, b, t); }

template <class T>
class ValueDriver final : public TweenDriver {
public:
    // endFor turns the given end value into the one to reach from a start (for angles: the short way round).
    using EndRule = std::function<T(T start, T given)>;

    ValueDriver(std::function<T()> getter, std::function<void(T)> setter, T end, EndRule endFor = {})
        : TweenDriver(std::is_same_v<T, float> ? Kind::Float : Kind::Other),
          setter_(std::move(setter)), getter_(std::move(getter)), given_(end), endFor_(std::move(endFor)) {}

    void begin(bool relative) override {
        if (reversed_) return;
        start_ = getter_();
        if (relative)
            end_ = start_ + given_;
        else
            end_ = endFor_ ? endFor_(start_, given_) : given_;
    }

    bool reverse(bool relative) override {
        end_ = getter_();
        start_ = relative ? end_ + given_ : given_;
        reversed_ = true;
        setter_(start_);
        return true;
    }

    void apply(float e, int loop) override {
        T a = start_, b = end_;
        if (loop > 0) {
            a = tweenLerp(start_, end_, static_cast<float>(loop));
            b = tweenLerp(start_, end_, static_cast<float>(loop + 1));
        }
        setter_(e == 0 ? a : (e == 1 ? b : tweenLerp(a, b, e)));
    }
    // As apply, in no incremental loop and for e neither 0 nor 1.
    void applyInside(float e) { setter_(tweenLerp(start_, end_, e)); }

private:
    // What a step reads first, on the cache line of the driver's start.
    T start_{}, end_{};
    bool reversed_ = false;
    std::function<void(T)> setter_;
    std::function<T()> getter_;
    T given_;
    EndRule endFor_;
};

}  // namespace engine
