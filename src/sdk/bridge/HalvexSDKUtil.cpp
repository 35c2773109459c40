#include "src/sdk/bridge/HalvexSDKUtil.h"

#include "engine/platform/Debug.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace game {

bool HalvexSDKUtil::isDebugLog = false;

void HalvexSDKUtil::Log(const std::string& s) {
    if (isDebugLog) engine::Debug::log(std::string(logPrefix) + s);
}

void HalvexSDKUtil::Log(const std::string& s, const std::exception& e) {
    if (!isDebugLog) return;
    engine::Debug::log(std::string(logPrefix) + s);
    engine::Debug::logException(e);
}

engine::Routine HalvexSDKUtil::CallAfterDelay(double time, std::function<void()> callBack, bool ignoreTimeScale) {
    if (time < 0.01) {
        co_await engine::nextFrame();
    } else if (ignoreTimeScale) {
        const float start = static_cast<float>(engine::Time::realtimeSinceStartup());
        do {
            co_await engine::nextFrame();
        } while (time + start > engine::Time::realtimeSinceStartup());
    } else {
        co_await engine::seconds(time);
    }
    if (callBack) callBack();
}

std::int64_t HalvexSDKUtil::ToTimestamp(const engine::DateTime& value) {
    constexpr std::int64_t kEpochTicks = 621355968000000000;
    return (value.ticks() - kEpochTicks) / 10000000;
}

std::int64_t HalvexSDKUtil::NowTimestamp() { return ToTimestamp(engine::Clock::now()); }

}  // namespace game
