/*
 * Looks the two prefixes up in the text table at each call, and hands out waits that are built
 * once, on first use, and shared by reference afterwards.
 */
#include "src/battle/presentation/GameConst.h"

#include "engine/resources/TextTable.h"

namespace game {

std::string GameConst::textAffordable() { return engine::Texts::get("gameConst.affordable"); }

std::string GameConst::textEmpty() { return engine::Texts::get("gameConst.empty"); }

const engine::WaitAwaiter& GameConst::waitOneSecond() {
    // A function-local static is initialised once, even when several threads call.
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
