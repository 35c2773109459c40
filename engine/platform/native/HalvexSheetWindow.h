#pragma once
// The maker's SDK's own screens as the host shows them in a window: a full-screen ad with a control to
// close it early and one to watch it to the end, and the store's payment sheet with Pay and Cancel. Over
// everything and taking every touch. While a sheet is up the game stands still (time scale 0) and is told
// that the application is paused, as a phone's game is when the SDK's screen covers it; both are undone,
// in reverse, before the choice is reported. The choice is reported once and the sheet goes with it.
#include <functional>

#include "engine/platform/native/HalvexNativeSdk.h"

namespace engine {
class GameObject;
}

namespace engine::native {

class HalvexSheetWindow {
public:
    HalvexSheetWindow() = delete;
    static constexpr const char* kAdObjectName = "NativeAdSheet";
    static constexpr const char* kPaymentObjectName = "NativePaymentSheet";
    static constexpr const char* kAdCloseButton = "NativeAdClose";
    static constexpr const char* kAdCompleteButton = "NativeAdComplete";
    static constexpr const char* kPayButton = "NativePaymentPay";
    static constexpr const char* kCancelButton = "NativePaymentCancel";
    static constexpr int kSortingOrder = 32100;

    // A presenter for HalvexNativeSdk::setPresenter. Banners are not drawn: they cover nothing.
    static void present(const HalvexNativeSdk::Sheet& sheet, std::function<void(bool completed)> finish);
    static GameObject* showAd(HalvexNativeSdk::Sheet::Kind kind, std::function<void(bool completed)> finish);
    static GameObject* showPayment(const HalvexNativeSdk::Sheet& sheet, std::function<void(bool bought)> finish);
};

}  // namespace engine::native
