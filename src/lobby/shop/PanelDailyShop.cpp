/*
 * Sets up the daily rows, deciding once for all of them whether they roll anew, and runs the
 * countdown text beside them. While a row rolls, it calls back into the panel for the keys already
 * taken and for a random profession. The countdown is a separate routine that only writes the
 * text.
 */
#include "src/lobby/shop/PanelDailyShop.h"

#include "engine/resources/TextTable.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/utils/CommonUtils.h"
#include "src/core/utils/EnumNames.h"
#include "src/core/utils/ListUtils.h"
#include "src/data/timed/TimedRewardLimits.h"

namespace game {

void PanelDailyShop::init() {
    isInitialized = true;
    const TimedRewardSnapshot snapshot = TimedRewardLimits::getRewardSnapshot(TimedRewardId::DailyShop, false);
    // Must be filled before the rows are set up, since a rolling stone row draws from it.
    listProfession = enumValues<Profession>();
    const bool newDay = snapshot.availableCount > 0;
    // Taking the step is what makes a later init on the same day find nothing available and load
    // the stored offers.
    if (newDay) TimedRewardLimits::countToNextReward(TimedRewardId::DailyShop, 1);
    for (std::size_t i = 0; i < listItemPackageDailyShop.size(); ++i)
        if (ItemPackageDailyShop* row = listItemPackageDailyShop[i].get()) row->setData(this, static_cast<int>(i), newDay);
    // Comes last, so that listeners find rows with their state loaded.
    CheckNotificationEvent::trigger();
}

float PanelDailyShop::getMultiplierPriceByGrade(Grade grade) {
    switch (grade) {
        case Grade::Rare: return 1.5f;
        case Grade::Epic: return 2.0f;
        case Grade::Legendary: return 2.5f;
        default: return 1.0f;
    }
}

// Includes the asking row, which has set its own key to 0 by then: with another stone row on
// profession 2 the list holds 2 and 0.
const std::vector<int>& PanelDailyShop::getListAffectedKeyExclusive(PackageType packageType) {
    listAffectedKey_.clear();
    for (const engine::Ref<ItemPackageDailyShop>& ref : listItemPackageDailyShop)
        if (ItemPackageDailyShop* row = ref.get(); row && row->packageType == packageType) listAffectedKey_.push_back(row->entityAffectedKey());
    return listAffectedKey_;
}

Profession PanelDailyShop::getRandomProfessionWithFilter(const std::function<bool(Profession)>& predicate) {
    // Without a predicate the draw covers the whole list, so callers that need a real profession
    // must filter.
    if (!predicate) return ListUtils::sampleOne(listProfession);
    return ListUtils::getRandomItemWithFilter(listProfession, [&predicate](Profession p) { return predicate(p); });
}

void PanelDailyShop::showTimeLeft(std::int64_t seconds) {
    if (!textTimeLeft) return;
    textTimeLeft->setText(CommonUtils::FormatString(engine::Texts::get("dailyShop.timeLeft"),
                                                    CommonUtils::formatTimerHours(seconds, engine::Texts::get("dailyShop.hours"))));
}

void PanelDailyShop::stopCountdown() {
    if (countdownRoutine_) stopRoutine(countdownRoutine_);
    countdownRoutine_ = {};
}

void PanelDailyShop::restartCountdown() {
    // Stopping first keeps two routines from writing the same text.
    stopCountdown();
    countdownRoutine_ = startRoutine(coroutineCountdownTimeLeft(this));
}

void PanelDailyShop::onEnable() {
    // Before set-up there is nothing to resume; start() initialises the panel and begins the
    // countdown.
    if (isInitialized) restartCountdown();
}

void PanelDailyShop::onApplicationFocus(bool focused) {
    if (focused) restartCountdown();
}

void PanelDailyShop::onApplicationPause(bool paused) {
    if (!paused) restartCountdown();
}

engine::Routine PanelDailyShop::coroutineCountdownTimeLeft(PanelDailyShop* self) {
    // Read once and then counted down locally, hence the restart on focus and resume. From 2 it
    // shows 2, 1, 0 and ends; a negative value shows nothing.
    std::int64_t seconds = TimedRewardLimits::getRewardSnapshot(TimedRewardId::DailyShop, true).secondsToNext;
    while (seconds >= 0) {
        self->showTimeLeft(seconds);
        co_await engine::seconds(1);
        --seconds;
    }
}

}  // namespace game
