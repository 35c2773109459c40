#include "src/shop/ads/AdHelper.h"

#include "engine/resources/TextTable.h"
#include "src/data/quests/AchievementHelper.h"
#include "src/data/quests/QuestHelper.h"
#include "src/data/resources/FreeAdTicketResource.h"
#include "src/sdk/analytics/AnalyticsHelper.h"
#include "src/shop/ads/AdManager.h"
#include "src/shop/store/IapHelper.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

void AdHelper::toast(const char* key) {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(engine::Texts::get(key), kToastSeconds);
}

void AdHelper::showRewardedVideoValidated(const std::string& itemId, std::function<void()> onSuccess,
                                          std::function<void()> onFailed) {
    if (FreeAdTicketResource::value() >= 1) {
        // The counter widgets refresh through the resource itself.
        FreeAdTicketResource::update(-1, true, true);
        toast(kTicketUsedText);
        if (onSuccess) onSuccess();
        return;
    }
    if (IapHelper::isAdsFree()) {
        if (onSuccess) onSuccess();
        return;
    }
    if (AdManager::isRewardedAdReady()) {
        AdManager::showRewardedVideo([itemId, onSuccess, onFailed](bool rewarded) {
            onRewardedResult(itemId, rewarded, onSuccess, onFailed);
        });
    } else {
        toast(kNoAdText);
    }
    AnalyticsHelper::logEventRequestWatchRewardedAd(itemId);
}

void AdHelper::onRewardedResult(const std::string& itemId, bool rewarded, const std::function<void()>& onSuccess,
                                const std::function<void()>& onFailed) {
    if (!rewarded) {
        if (onFailed) onFailed();
        return;
    }
    if (onSuccess) onSuccess();
    AnalyticsHelper::logEventWatchRewardedAdSuccess(itemId);
    QuestHelper::countStepForQuest(TimedRewardId::QdWatchAds, 1);
    AchievementHelper::increasingValue(AchievementType::WatchAds, 1);
}

void AdHelper::showInterstitialAdValidated(std::function<void()> finishCallback) {
    const bool ready = AdManager::isInterstitialAdReady();
    const bool adsFree = IapHelper::isAdsFree();
    if (ready && !adsFree) {
        AdManager::showInterstitialAd(std::move(finishCallback));
        return;
    }
    if (finishCallback) finishCallback();
    if (!ready && !adsFree) AdManager::loadInterstitialAd();
}

}  // namespace game
