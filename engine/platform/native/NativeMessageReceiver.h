#pragma once
// A component that the native side can address by its object's name, as a phone's runtime sends
// "object, method, one text" messages to the game. It is reachable from its awake to its destruction;
// messages may arrive on any thread, so receiveNativeMessage must only hand work on (or run on the main
// thread when that is where it was called).
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace engine::native {

class NativeMessageReceiver : public Behaviour {
public:
    void awake() override;
    void onDestroy() override;

    // False when the receiver has no method of that name; the runtime then logs one error line.
    virtual bool receiveNativeMessage(std::string_view method, const std::string& text) = 0;

protected:
    // The world this receiver lives in, fixed when it became reachable; readable from any thread.
    std::uint64_t worldId() const { return worldId_; }

private:
    std::string registeredName_;
    std::uint64_t worldId_ = 0;
    bool registered_ = false;
};

}  // namespace engine::native
