/*
 * Makes the component reachable by name from awake to onDestroy, with a flag that turns a repeated
 * call into a no-op.
 */
#include "engine/platform/native/NativeMessageReceiver.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/native/NativeRuntime.h"

namespace engine::native {

void NativeMessageReceiver::awake() {
    if (registered_) return;
    registered_ = true;
    // Kept because removal looks the receiver up by this name, even if the object has been renamed
    // since.
    registeredName_ = gameObject()->name();
    worldId_ = Engine::current().worldId();
    NativeRuntime::current().addReceiver(registeredName_, this);
}

void NativeMessageReceiver::onDestroy() {
    if (!registered_) return;
    registered_ = false;
    if (NativeRuntime* runtime = Engine::current().findSystem<NativeRuntime>()) runtime->removeReceiver(registeredName_, this);
}

}  // namespace engine::native
