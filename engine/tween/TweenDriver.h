#pragma once
// What a tween moves: the value it reads when it starts and the value it sets at each eased progress.
#include <cstdint>

namespace engine {

class TweenDriver {
public:
    // The common drivers say which they are, so that a tween's step can call them directly.
    enum class Kind : std::uint8_t { Other, Property, Float };

    explicit TweenDriver(Kind kind = Kind::Other) : kind_(kind) {}
    virtual ~TweenDriver() = default;
    Kind kind() const { return kind_; }
    // When the tween first starts: reads the start value; relative makes the end value an offset from it.
    virtual void begin(bool relative) = 0;
    // from(): sets the end value at once and will go from it to the current value. False if unsupported.
    virtual bool reverse(bool /*relative*/) { return false; }
    // Sets the value at eased progress e (0 start, 1 end exactly) of the given incremental loop (0 otherwise).
    virtual void apply(float e, int incrementalLoop) = 0;

private:
    Kind kind_;
};

}  // namespace engine
