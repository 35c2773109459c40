#pragma once
// The game's link to the consent library on the native side: gathering consent and showing the privacy
// options form again. A persistent singleton component; `instance()` makes one when none exists.
//
// Every operation is one static call on the consent class. The two that finish later hand the class a
// listener proxy, which the native side calls from a thread of its own; the proxy only posts an action to
// the main-thread queue, and the action reads the bridge's current callback slot when it runs (an empty
// slot does nothing). A failed static call is logged and gives the default result (false, no text).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/platform/Debug.h"
#include "engine/platform/native/NativeClass.h"
#include "src/core/registries/SingletonBehaviour.h"

namespace game {

class HalvexSDKGoogleUMP : public SingletonBehaviour<HalvexSDKGoogleUMP> {
public:
    struct Void {};
    using Action = std::function<void()>;
    using FailAction = std::function<void(int errorCode, const std::string& errorMsg)>;

    static constexpr const char* consentClassName = "com.halvex.ump.ConsentBridge";
    static constexpr const char* kActivityClass = "rollbound.host.GameActivity";
    static constexpr const char* kActivityField = "hostActivity";
    static constexpr const char* kObjectName = "HalvexSDKGoogleUMP";
    static constexpr const char* kInitListenerInterface = "com.halvex.ump.InitListener";
    static constexpr const char* kPrivacyListenerInterface = "com.halvex.ump.PrivacyListener";

    HalvexSDKGoogleUMP() { isPersistence = true; }

    // The one bridge: the registered one, else a new one on a persistent object of its own.
    static HalvexSDKGoogleUMP& instance();

    // A failure to reach the host activity passes to the caller of these two.
    void DoInit(Action initSDK, Action success, FailAction fail);
    void ShowPrivacyOptionsForm(Action success, FailAction fail);
    bool isPrivacyOptionsRequired();
    std::optional<std::string> GetUMPParameters();
    void SetEuropean(bool isEuropean);
    void SetDebugGeography(bool debugGeography);
    void SetForceTesting(bool isForceTesting);
    void AddTestDeviceHashedId(const std::string& deviceHashedId);

    Action initSDKCallback;
    Action gatherSuccessCallback;
    FailAction gatherFailCallback;
    Action privacySuccessCallback;
    FailAction privacyFailCallback;

    template <class T>
    static T CallAndroidStatic(std::string_view className, std::string_view methodName, const engine::native::NativeArgs& args);

private:
    static void callWithHostActivity(std::string_view methodName, std::shared_ptr<engine::native::NativeProxy> listener);
};

template <class T>
T HalvexSDKGoogleUMP::CallAndroidStatic(std::string_view className, std::string_view methodName, const engine::native::NativeArgs& args) {
    engine::Debug::log("HalvexSDKGoogleUMP: calling " + std::string(methodName) + " on the consent class");
    try {
        engine::native::NativeClass consent(className);
        if constexpr (std::is_same_v<T, Void>) {
            consent.callStatic(methodName, args);
            return T{};
        } else if constexpr (std::is_same_v<T, bool>) {
            return consent.callStaticBool(methodName, args);
        } else {
            return consent.callStaticString(methodName, args);
        }
    } catch (const std::exception& e) {
        engine::Debug::logError("HalvexSDKGoogleUMP: " + std::string(methodName) + " failed: " + e.what());
        return T{};
    }
}

}  // namespace game
