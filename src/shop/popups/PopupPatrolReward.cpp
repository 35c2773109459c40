/*
 * Runs the patrol window around two stored facts, the time of the last claim and the number of
 * quick patrols left today. Opening the window reads both, starts one routine for the collected
 * time and one for the free-claim countdown, and lays out a preview of the reward. The free claim
 * and the quick patrol meet in one static grant that restarts the patrol, so they work without a
 * window. A window that is still there then redraws itself from the stored values.
 */
#include "src/shop/popups/PopupPatrolReward.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TextTable.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/patrol/PatrolRewardHelper.h"
#include "src/data/timed/TimedRewardLimits.h"
#include "src/shop/ads/AdHelper.h"
#include "src/events/results/PopupListPackageReward.h"
#include "src/shop/store/ProductPackageHelper.h"
#include "src/ui/toast/Toast.h"

namespace game {

namespace {
constexpr float kCap = static_cast<float>(PatrolRewardHelper::maxCollectedRewardSeconds);
std::string timer(std::int64_t seconds) { return CommonUtils::formatTimerHours(seconds, engine::Texts::get("patrol.timer")); }
}  // namespace

int PopupPatrolReward::getQuickPatrolsLeft() {
    return TimedRewardLimits::getRewardSnapshot(TimedRewardId::PatrolRewardAds, false).availableCount;
}

void PopupPatrolReward::Open() {
    Popup::Open();
    refreshCollectedTime();
    restartCountdownClaimFreeTime();
    refreshAdAndBuyNodes();
    buildRewardPreview();
    if (panelBonusReward) panelBonusReward->init();
}

void PopupPatrolReward::OnClickButtonBonusReward() {
    if (!panelBonusReward) return;
    // Shown and filled without the window's own opening: it is a panel over this window.
    panelBonusReward->gameObject()->setActive(true);
    panelBonusReward->init();
}

// Callers build the list in the argument, before the claim time is reset here. Built afterwards, a
// free claim would find almost no time collected. The notification check comes last so that it
// sees the new claim time.
void PopupPatrolReward::grantAndRestart(const std::vector<PackageItem>& list) {
    PopupListPackageReward::show(list, engine::Texts::get("reward.claimed"), true);
    PatrolRewardHelper::setLastClaimFreeRewardTimestamp();
    PatrolRewardHelper::savePatrolRewardOverTimeData("");
    CheckNotificationEvent::trigger();
}

bool PopupPatrolReward::grantFreeClaim() {
    if (PatrolRewardHelper::getSecondsLeftClaimFreeRewardInterval() > 0) return false;
    grantAndRestart(PatrolRewardHelper::buildListPackageRewardOverTime());
    return true;
}

// Pays for the full cap whatever has been collected so far. Because it shares the restart with the
// free claim, it also sets the collected time back to zero and begins the wait for the next free
// claim again.
bool PopupPatrolReward::grantQuickPatrol() {
    if (getQuickPatrolsLeft() < 1) return false;
    TimedRewardLimits::countToNextReward(TimedRewardId::PatrolRewardAds, 1);
    grantAndRestart(PatrolRewardHelper::buildListPackageRewardOverTimes(static_cast<double>(PatrolRewardHelper::maxCollectedRewardSeconds)));
    return true;
}

void PopupPatrolReward::OnClickButtonClaim() {
    if (grantFreeClaim()) afterClaim();
}

void PopupPatrolReward::OnClickButtonClaimAds() {
    // Tested before the ad so that nobody watches one for nothing. The grant tests again, since
    // the count may have changed while the ad was running.
    if (getQuickPatrolsLeft() < 1) {
        Toast::raise(engine::Texts::get("patrol.noQuickLeft"), kToastSeconds);
        return;
    }
    engine::Ref<PopupPatrolReward> self(this);
    AdHelper::showRewardedVideoValidated(std::string(kAdPlacement), [self] {
        if (PopupPatrolReward* popup = self.get())
            popup->onWatchAdSuccess();
        else
            grantQuickPatrol();
    }, nullptr);
}

void PopupPatrolReward::onClickBuyPatrolReward() {
    if (getQuickPatrolsLeft() < 1) {
        Toast::raise(engine::Texts::get("patrol.noQuickLeft"), kToastSeconds);
        return;
    }
    engine::Ref<PopupPatrolReward> self(this);
    // Split as for the ad: a living window grants and redraws itself, a closed one leaves the bare
    // grant.
    ProductPackageHelper::checkToBuyWithPricingNonIap(buyPricing, [self] {
        if (PopupPatrolReward* popup = self.get())
            popup->onBuySuccess();
        else
            grantQuickPatrol();
    });
}

void PopupPatrolReward::onQuickPatrol() {
    if (!grantQuickPatrol()) return;
    // The free claim skips this step, as it does not touch the quick patrol count that these nodes
    // show.
    refreshAdAndBuyNodes();
    afterClaim();
}

void PopupPatrolReward::afterClaim() {
    restartCountdownClaimFreeTime();
    refreshCollectedTime();
    clearRewardPreview();
}

// The old routine is stopped first, otherwise two of them would write to the same label. At the
// cap there is nothing left to count, so the full time is written once and no routine starts.
void PopupPatrolReward::refreshCollectedTime() {
    stopRoutine(collectedTask_);
    const std::int64_t collected = PatrolRewardHelper::getSecondsCollectedReward();
    if (static_cast<float>(collected) < kCap) {
        collectedTask_ = startRoutine(collectedTimeTask(this, collected));
    } else if (textCollectedTime) {
        textCollectedTime->setText(timer(PatrolRewardHelper::maxCollectedRewardSeconds));
    }
}

// Counts on its own from the value it was given instead of reading the stored time again, so a
// claim has to restart it. Started two seconds below the cap it writes three times, the last time
// with the cap itself, and ends.
engine::Routine PopupPatrolReward::collectedTimeTask(PopupPatrolReward* self, std::int64_t collectedSeconds) {
    for (;;) {
        if (self->textCollectedTime) self->textCollectedTime->setText(timer(collectedSeconds));
        if (static_cast<float>(collectedSeconds) >= kCap) co_return;
        co_await engine::seconds(1);
        ++collectedSeconds;
    }
}

void PopupPatrolReward::restartCountdownClaimFreeTime() {
    stopRoutine(countdownTask_);
    countdownTask_ = startRoutine(countdownTask(this));
}

// The free node is negative while the wait runs and turns positive when it reaches zero. With 2
// seconds left the label shows 2, 1 and 0 before the switch; with none left the routine shows 0
// and switches without waiting.
engine::Routine PopupPatrolReward::countdownTask(PopupPatrolReward* self) {
    if (self->nodeClaimedFree) self->nodeClaimedFree->setPositive(false);
    std::int64_t secondsLeft = PatrolRewardHelper::getSecondsLeftClaimFreeRewardInterval();
    for (;;) {
        if (self->textCountdownClaimFreeTime) self->textCountdownClaimFreeTime->setText(timer(secondsLeft));
        if (secondsLeft <= 0) break;
        co_await engine::seconds(1);
        --secondsLeft;
    }
    if (self->nodeClaimedFree) self->nodeClaimedFree->setPositive(true);
    CheckNotificationEvent::trigger();
}

void PopupPatrolReward::refreshAdAndBuyNodes() {
    const int left = getQuickPatrolsLeft();
    // With 2 patrols left the first node is positive and the second is not, with 1 left it is the
    // other way round, and with 0 neither is.
    if (nodeClaimedAd) nodeClaimedAd->setPositive(left == 2);
    if (nodeButtonAds) nodeButtonAds->setPositive(left == 1);
    if (textDiamon) textDiamon->setText(CommonUtils::FormatString(engine::Texts::get("patrol.price"), buyPricing.price));
}

void PopupPatrolReward::buildRewardPreview() {
    // Opening the same window again would otherwise add a second set of rows below the first.
    clearRewardPreview();
    for (const PackageItem& entry : PatrolRewardHelper::buildListPackageRewardOverTime())
        if (ILvPackageReward* row = iconPrefab.instantiate(layout ? layout.get() : transform())) {
            row->setData(entry, true, true);
            listRewardRow.emplace_back(row);
        }
}

void PopupPatrolReward::clearRewardPreview() {
    // A row may have been destroyed elsewhere, so its ref is tested before its object is used.
    for (const engine::Ref<ILvPackageReward>& row : listRewardRow)
        if (ILvPackageReward* icon = row.get()) engine::Object::destroy(icon->gameObject());
    listRewardRow.clear();
}

}  // namespace game
