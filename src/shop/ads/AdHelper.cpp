#include "src/shop/ads/AdHelper.h"

#include <utility>

#include "engine/resources/TextTable.h"
#include "src/data/quests/AchievementHelper.h"
#include "src/data/quests/QuestHelper.h"
#include "src/data/resources/FreeAdTicketResource.h"
#include "src/sdk/analytics/AnalyticsHelper.h"
#include "src/shop/ads/AdManager.h"
#include "src/shop/store/IapHelper.h"
#include "src/ui/toast/Toast.h"

namespace game {

void AdHelper::showRewardedVideoValidated(const std::string& itemId, std::function<void()> onSuccess,
                                          std::function<void()> onFailed) {
    if (FreeAdTicketResource::value() >= 1) {
        FreeAdTicketResource::update(-1, true, false);
        FreeAdTicketResource::refreshUi();
        Toast::raise(engine::Texts::get("toast.adTicketUsed"), kToastSeconds);
        if (onSuccess) onSuccess();
        return;
    }
    if (IapHelper::isAdsFree()) {
        if (onSuccess) onSuccess();
        return;
    }
    AdManager* manager = AdManager::instance();
    if (manager->isRewardedAdReady()) {
        manager->showRewardedVideo([itemId, onSuccess = std::move(onSuccess), onFailed = std::move(onFailed)](bool rewarded) {
            if (!rewarded) {
                if (onFailed) onFailed();
                return;
            }
            if (onSuccess) onSuccess();
            AnalyticsHelper::logEventWatchRewardedAdSuccess(itemId);
            QuestHelper::countStepForQuest(TimedRewardId::QdWatchAds, 1);
            AchievementHelper::increasingValue(AchievementType::WatchAds, 1);
        });
    } else {
        Toast::raise(engine::Texts::get("toast.noAdReady"), kToastSeconds);
    }
    AnalyticsHelper::logEventRequestWatchRewardedAd(itemId);
}

void AdHelper::checkForShowingPopupRemoveAd(const std::function<void()>& finishCallback) {
    if (finishCallback) finishCallback();
}

}  // namespace game
