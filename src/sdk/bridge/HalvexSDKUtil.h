#pragma once
// Small companions of the SDK facades: a switchable debug log, a delayed callback and Unix timestamps
// (64-bit, so they do not run out in 2038).
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/time/DateTime.h"
#include "src/sdk/bridge/SdkRecords.h"

namespace game {

class HalvexSDKUtil {
public:
    HalvexSDKUtil() = delete;
    static constexpr const char* logPrefix = "[HalvexSDK] ";

    static void Log(const std::string& s);
    static void Log(const std::string& s, const std::exception& e);
    // Started by the caller on a host behaviour; calls back once after `time` seconds.
    static engine::Routine CallAfterDelay(double time, std::function<void()> callBack, bool ignoreTimeScale);
    static std::int64_t ToTimestamp(const engine::DateTime& value);
    static std::int64_t NowTimestamp();

    static bool isDebugLog;  // a process-wide switch like the log's own; nothing turns it on
};

class LoginTypeHelper {
public:
    LoginTypeHelper() = delete;
    static LoginType GetLoginTypeWithSyste() { return LoginType::GOOGLE_PLAY; }
};

}  // namespace game
