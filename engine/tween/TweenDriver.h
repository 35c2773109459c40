#pragma once
// What a tween moves: the value it reads when it starts and the value it sets at each eased progress.

namespace engine {

class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    // When the tween first starts: reads the start value; relative makes the end value an offset from it.
    virtual void begin(bool relative) = 0;
    // from(): sets the end value at once and will go from it to the current value. False if unsupported.
    virtual bool reverse(bool /*relative*/) { return false; }
    // Sets the value at eased progress e (0 start, 1 end exactly) of the given incremental loop (0 otherwise).
    virtual void apply(float e, int incrementalLoop) = 0;
};

}  // namespace engine
