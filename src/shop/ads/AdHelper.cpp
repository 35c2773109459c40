#include "src/shop/ads/AdHelper.h"

#include <memory>

#include "engine/platform/Debug.h"
#include "engine/resources/TextTable.h"
#include "src/core/components/ComponentExtensions.h"
#include "src/data/resources/FreeAdTicketResource.h"
#include "src/sdk/bridge/HalvexAds.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

namespace {

void toast(const char* key) {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(engine::Texts::get(key), AdHelper::kToastSeconds);
}

// Runs action on a later frame, never inside the SDK's report.
void later(float seconds, std::function<void()> action) {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (!canvas) {
        action();
        return;
    }
    ComponentExtensions::invokeDelayed(canvas, seconds, [action = std::move(action)] { engine::Debug::guarded(action); });
}

// One request's listener. A reward pays; a failure to play fails; a close without a reward fails once the
// reward has had a moment to follow it (the SDK may report it just after the close).
class RewardRequest : public HalvexSDKRewardedVideoListener, public std::enable_shared_from_this<RewardRequest> {
public:
    static constexpr float kRewardGraceSeconds = 1.0f;

    RewardRequest(std::function<void()> onSuccess, std::function<void()> onFailed)
        : onSuccess_(std::move(onSuccess)), onFailed_(std::move(onFailed)) {}

    void onRewardedVideoAdPlayStart(const std::string&, const CallbackInfo&) override {}
    void onRewardedVideoAdPlayFail(const std::string&, const std::string&, const std::string&) override { finish(false, 0); }
    void onRewardedVideoAdPlayClosed(const std::string&, const CallbackInfo&) override {
        finish(false, kRewardGraceSeconds);
    }
    void onRewardedVideoAdPlayClicked(const std::string&, const CallbackInfo&) override {}
    void onRewardedVideoAdLoaded(const std::string&, const CallbackInfo&) override {}
    void onRewardedVideoAdLoadFailed(const std::string&, int, const std::string&) override {}
    void onReward(const std::string&, const CallbackInfo&) override { finish(true, 0); }

private:
    void finish(bool rewarded, float after) {
        std::shared_ptr<RewardRequest> self = shared_from_this();
        later(after, [self, rewarded] {
            if (self->delivered_) return;
            self->delivered_ = true;
            const std::function<void()>& action = rewarded ? self->onSuccess_ : self->onFailed_;
            if (action) action();
        });
    }

    std::function<void()> onSuccess_, onFailed_;
    bool delivered_ = false;
};

}  // namespace

void AdHelper::showRewardedVideoValidated(const std::string& itemId, std::function<void()> onSuccess,
                                          std::function<void()> onFailed) {
    if (FreeAdTicketResource::value() >= 1) {
        FreeAdTicketResource::update(-1, true, false);
        FreeAdTicketResource::refreshUi();
        toast("ads.ticketUsed");
        if (onSuccess) onSuccess();
        return;
    }
    HalvexAds& ads = HalvexAdsHolder::instance();
    if (!ads.HasReward()) {
        toast("ads.noAd");
        return;
    }
    ads.SetHalvexSDKRewardedVideoListener(std::make_shared<RewardRequest>(std::move(onSuccess), std::move(onFailed)));
    ads.ShowReward(itemId);
}

}  // namespace game
