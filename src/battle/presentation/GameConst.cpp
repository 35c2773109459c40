#include "src/battle/presentation/GameConst.h"

namespace game {

const engine::WaitAwaiter& GameConst::waitOneSecond() {
    static const engine::WaitAwaiter wait = engine::seconds(1.0);
    return wait;
}

const engine::WaitAwaiter& GameConst::waitHalfSecond() {
    static const engine::WaitAwaiter wait = engine::seconds(0.5);
    return wait;
}

const engine::WaitAwaiter& GameConst::waitQuarterSecond() {
    static const engine::WaitAwaiter wait = engine::seconds(0.25);
    return wait;
}

}  // namespace game
