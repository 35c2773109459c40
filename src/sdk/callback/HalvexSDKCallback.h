#pragma once
// The receiver of the native SDK's messages, on the child object the SDK facade makes under a fixed
// name. Each message is one public operation taking one text; an explicit table names all 76 and how
// each is handled:
//   queued     account, store and most SDK-level answers: the text is kept and handed to the main-thread
//              queue, where it is read and its target called on a later frame (nothing else happens on
//              the delivering thread);
//   immediate  ad events and the remote configuration: logged, read and delivered at once, on the
//              delivering thread (the main thread, as the native SDK sends them).
// A text that does not read as its record is dropped with one error line; an empty text is an absent
// record (ad events with none are dropped); a target not set makes the message a no-op; an error in a
// target is logged and ends that message only. A queued entry is not run once the receiver is gone or
// its world has ended.
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/native/NativeMessageReceiver.h"

#define HALVEX_SDK_CALLBACK_MESSAGES(X)                                                                                   \
    X(sdkInitSuccess) X(onlineConfigComplete) X(setAttributionInfo) X(onAppJumpCallback) X(onShowPrivacyOptionsForm)     \
    X(shareFacebookAsyncSuccess) X(shareFacebookAsyncFail)                                                                \
    X(onSignOutSuccess) X(onSignOutFailed) X(autoLoginSuccess) X(autoLoginFail) X(checkLoginSuccess) X(checkLoginFail)    \
    X(loginWithTypeAsyncSuccess) X(loginWithTypeAsyncFail) X(bindWithTypeAsyncSuccess) X(bindWithTypeAsyncFail)           \
    X(unbindWithTypeAsyncSuccess) X(unbindWithTypeAsyncFail) X(getUserInfoAsyncSuccess) X(getUserInfoAsyncFail)           \
    X(getBindTransferCodeSuccess) X(getBindTransferCodeFail) X(generateTransferCodeSuccess) X(generateTransferCodeFail)   \
    X(bindTransferCodeSuccess) X(bindTransferCodeFail) X(bindTransferCodeAndReLoginSuccess) X(bindTransferCodeAndReLoginFail) \
    X(getShopItemsAsyncSuccess) X(getShopItemsAsyncFail) X(startPaymentSuccess) X(startPaymentFail) X(oneStepPaySuccess)   \
    X(oneStepPayFail) X(onTransactionStatus) X(getPurchaseItems) X(getSubscriptionItems) X(getOneTimeItems)               \
    X(onRestoreApplePurchasesSuccess) X(onRestoreApplePurchasesFail) X(querySubscriptionAsyncSuccess)                     \
    X(querySubscriptionAsyncFail) X(queryOneTimeItemAsyncSuccess) X(queryOneTimeItemAsyncFail)                            \
    X(onAdLoaded) X(onAdLoadFailed) X(onAdImpress) X(onAdClick)                                                           \
    X(onInterstitialAdLoaded) X(onInterstitialAdLoadFailed) X(onInterstitialAdShow) X(onInterstitialAdClick)              \
    X(onInterstitialAdClose) X(onInterstitialAdPlayFail)                                                                  \
    X(onRewardedVideoAdLoaded) X(onRewardedVideoAdLoadFailed) X(onRewardedVideoAdPlayStart) X(onRewardedVideoAdPlayFail)  \
    X(onRewardedVideoAdPlayClosed) X(onRewardedVideoAdPlayClicked) X(onReward)                                            \
    X(onAppOpenAdLoaded) X(onAppOpenAdLoadFailed) X(onAppOpenAdShow) X(onAppOpenAdClick) X(onAppOpenAdClose)              \
    X(onAppOpenAdTimeout) X(onAppOpenAdPlayFail)                                                                          \
    X(onWebAdLoadFailed) X(onWebAdPlayFailed) X(onWebAdReward) X(onAdActive)

namespace game {

class HalvexSDKCallback : public engine::native::NativeMessageReceiver {
public:
    enum class Mode { Queued, Immediate };

    // No answer of the native SDK comes near this (a shop list is a few KB); a longer text is refused with one
    // error line naming the message and the size, and reaches no target.
    static constexpr std::size_t kMaxMessageBytes = 1024 * 1024;

    // The receiver of the running world, absent before the SDK facade made it and after it is gone.
    static HalvexSDKCallback* instance();

    void awake() override;
    bool receiveNativeMessage(std::string_view method, const std::string& text) override;

#define HALVEX_DECLARE_MESSAGE(name) void name(const std::string& payload);
    HALVEX_SDK_CALLBACK_MESSAGES(HALVEX_DECLARE_MESSAGE)
#undef HALVEX_DECLARE_MESSAGE
    void onWebAdLoaded();
    void onWebAdPlayStart();
    void onWebAdClose();

    // The mode of a message, or nothing for a name that is not one of the 76.
    static std::optional<Mode> modeOf(std::string_view method);

private:
    void handle(std::string_view method, const std::string& payload);
};

}  // namespace game
