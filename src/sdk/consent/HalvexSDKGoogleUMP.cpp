/*
 * Sends consent requests to the native consent class and keeps the callbacks for their answers.
 * DoInit and ShowPrivacyOptionsForm fill their slots, then pass a new listener along with the host
 * activity; the other operations are direct static calls that finish before they return.
 */
#include "src/sdk/consent/HalvexSDKGoogleUMP.h"

#include "engine/core/GameObject.h"
#include "src/core/registries/SingletonSlot.h"
#include "src/sdk/consent/GoogleUMPListeners.h"

namespace game {

using engine::native::NativeArgs;
using engine::native::NativeValue;

HalvexSDKGoogleUMP& HalvexSDKGoogleUMP::instance() {
    // Reuses the registered bridge, since the callbacks live in its slots and a second bridge
    // would not have them.
    if (HalvexSDKGoogleUMP* recorded = SingletonSlot<HalvexSDKGoogleUMP>::instance()) return *recorded;
    // Registers itself and survives scene loads as it wakes.
    return *engine::GameObject::create(kObjectName)->addComponent<HalvexSDKGoogleUMP>();
}

void HalvexSDKGoogleUMP::callWithHostActivity(std::string_view methodName, std::shared_ptr<engine::native::NativeProxy> listener) {
    // Not caught here: a host without its activity is the caller's failure.
    engine::native::NativeClass player(kActivityClass);
    engine::native::NativeObject activity = player.getStaticObject(kActivityField);
    // The activity goes first and the listener second. Unlike the activity lookup above, a failure
    // of this call is caught and logged inside CallAndroidStatic.
    CallAndroidStatic<Void>(consentClassName, methodName, NativeArgs{activity.value(), NativeValue::proxy(std::move(listener))});
}

// The slots are filled before the native call, so an answer that comes quickly finds them. A
// second call replaces them, and a late answer to the first then runs the newer callbacks.
void HalvexSDKGoogleUMP::DoInit(Action initSDK, Action success, FailAction fail) {
    initSDKCallback = std::move(initSDK);
    gatherSuccessCallback = std::move(success);
    gatherFailCallback = std::move(fail);
    callWithHostActivity("init", std::make_shared<GoogleUMPInitListener>());
}

void HalvexSDKGoogleUMP::ShowPrivacyOptionsForm(Action success, FailAction fail) {
    privacySuccessCallback = std::move(success);
    privacyFailCallback = std::move(fail);
    callWithHostActivity("ShowPrivacyOptionsForm", std::make_shared<GoogleUMPPrivacyListener>());
}

// False means either that the form is not required or that the call failed; only the log tells
// them apart.
bool HalvexSDKGoogleUMP::isPrivacyOptionsRequired() { return CallAndroidStatic<bool>(consentClassName, "IsPrivacyOptionsRequired", {}); }

std::optional<std::string> HalvexSDKGoogleUMP::GetUMPParameters() {
    return CallAndroidStatic<std::optional<std::string>>(consentClassName, "GetUMPParameters", {});
}

void HalvexSDKGoogleUMP::SetEuropean(bool isEuropean) {
    CallAndroidStatic<Void>(consentClassName, "SetEuropean", {NativeValue::boxedBool(isEuropean)});
}

void HalvexSDKGoogleUMP::SetDebugGeography(bool debugGeography) {
    CallAndroidStatic<Void>(consentClassName, "SetDebugGeography", {NativeValue::boxedBool(debugGeography)});
}

void HalvexSDKGoogleUMP::SetForceTesting(bool isForceTesting) {
    CallAndroidStatic<Void>(consentClassName, "SetForceTesting", {NativeValue::boxedBool(isForceTesting)});
}

// The call's log line names the method but not the id.
void HalvexSDKGoogleUMP::AddTestDeviceHashedId(const std::string& deviceHashedId) {
    CallAndroidStatic<Void>(consentClassName, "AddTestDeviceHashedId", {NativeValue::text(deviceHashedId)});
}

}  // namespace game
