/*
 * Folds the success and failure actions into the single bool callback of a rewarded show, with a
 * toast as the answer when the show call returns false.
 */
#include "src/shop/ads/AdHelper.h"

#include "engine/resources/TextTable.h"
#include "src/shop/ads/AdManager.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

void AdHelper::showRewardedVideoValidated(const std::string& itemId, std::function<void()> onSuccess,
                                          std::function<void()> onFailed) {
    auto onResult = [onSuccess = std::move(onSuccess), onFailed = std::move(onFailed)](bool rewarded) {
        // A reward with an empty onSuccess ends here and does not fall to onFailed.
        if (rewarded) {
            if (onSuccess) onSuccess();
        } else if (onFailed) {
            onFailed();
        }
    };
    if (AdManager::instance()->showRewardedVideo(itemId, std::move(onResult))) return;
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(engine::Texts::get("ads.notReady"), kToastSeconds);
}

}  // namespace game
