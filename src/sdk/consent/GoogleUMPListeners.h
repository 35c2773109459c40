#pragma once
// The two listener proxies handed to the consent class. They hold nothing but the world they were made
// in: every event posts one action to the main-thread queue, which runs the bridge's slot as it is then.
#include <cstdint>
#include <string>

#include "engine/platform/native/NativeValue.h"

namespace game {

class GoogleUMPInitListener : public engine::native::NativeProxy {
public:
    GoogleUMPInitListener();
    // onInitSDK(), onUMPGatherSuccess(), onUMPGatherFailed(int errorCode, string errorMsg)
    void invoke(const std::string& method, const engine::native::NativeArgs& args) override;

private:
    std::uint64_t world_;
};

class GoogleUMPPrivacyListener : public engine::native::NativeProxy {
public:
    GoogleUMPPrivacyListener();
    // onSuccess(), onFailed(int errorCode, string errorMsg)
    void invoke(const std::string& method, const engine::native::NativeArgs& args) override;

private:
    std::uint64_t world_;
};

}  // namespace game
