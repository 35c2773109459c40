/*
 * Carries the consent library's answers from the native side to the bridge's callback slots.
 * invoke picks a slot by method name, and runSlot or runFailSlot passes it to deliver, which posts
 * the call to the main-thread queue. Only the world id is shared between the threads: it is taken
 * when the listener is made and compared when the posted action runs.
 */
#include "src/sdk/consent/GoogleUMPListeners.h"

#include <functional>

#include "engine/core/Engine.h"
#include "engine/platform/Debug.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "src/sdk/consent/HalvexSDKGoogleUMP.h"

namespace game {
namespace {

using Bridge = HalvexSDKGoogleUMP;

// Runs on the main thread, in the world that made the listener; an answer for an ended world is dropped.
void deliver(std::uint64_t world, std::function<void(Bridge&)> run) {
    engine::MainThreadDispatcher::post([world, run = std::move(run)] {
        if (!engine::Engine::exists() || engine::Engine::current().worldId() != world) return;
        run(Bridge::instance());
    });
}

// Takes a pointer to member, not the callback itself, so the slot is read on the main thread when
// the action runs.
void runSlot(std::uint64_t world, Bridge::Action Bridge::*slot) {
    deliver(world, [slot](Bridge& bridge) {
        if (bridge.*slot) (bridge.*slot)();
    });
}

void runFailSlot(std::uint64_t world, Bridge::FailAction Bridge::*slot, const engine::native::NativeArgs& args) {
    // Arguments are unpacked before posting, as args is only borrowed for this call. Missing ones
    // get defaults: an empty list gives code 0 and message "".
    const int code = args.size() > 0 ? args[0].asInt() : 0;
    const std::string msg = args.size() > 1 ? args[1].asText().value_or("") : "";
    deliver(world, [slot, code, msg](Bridge& bridge) {
        if (bridge.*slot) (bridge.*slot)(code, msg);
    });
}

// An unexpected name is only logged; no slot runs.
void unknown(const char* listener, const std::string& method) {
    engine::Debug::logError(std::string(listener) + ": no method " + method);
}

}  // namespace

// Needs a running engine, because the current world is read here.
GoogleUMPInitListener::GoogleUMPInitListener() : world_(engine::Engine::current().worldId()) {}

void GoogleUMPInitListener::invoke(const std::string& method, const engine::native::NativeArgs& args) {
    if (method == "onInitSDK")
        runSlot(world_, &Bridge::initSDKCallback);
    else if (method == "onUMPGatherSuccess")
        runSlot(world_, &Bridge::gatherSuccessCallback);
    else if (method == "onUMPGatherFailed")
        runFailSlot(world_, &Bridge::gatherFailCallback, args);
    else
        unknown(Bridge::kInitListenerInterface, method);
}

GoogleUMPPrivacyListener::GoogleUMPPrivacyListener() : world_(engine::Engine::current().worldId()) {}

void GoogleUMPPrivacyListener::invoke(const std::string& method, const engine::native::NativeArgs& args) {
    if (method == "onSuccess")
        runSlot(world_, &Bridge::privacySuccessCallback);
    else if (method == "onFailed")
        runFailSlot(world_, &Bridge::privacyFailCallback, args);
    else
        unknown(Bridge::kPrivacyListenerInterface, method);
}

}  // namespace game
