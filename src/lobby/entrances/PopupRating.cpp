/*
 * Takes a star rating and, for a high one, leads on to the platform's review flow. start requests
 * the review info early, so it can be ready when submit is clicked; LaunchReview asks again if it
 * is not. Where the review cannot be requested or launched after submit, the store page opens
 * instead. A lower rating is just marked as rated and thanked.
 */
#include "src/lobby/entrances/PopupRating.h"

#include <algorithm>
#include <string>

#include "engine/platform/Application.h"
#include "engine/resources/TextTable.h"
#include "src/lobby/entrances/RatingHelper.h"
#include "src/shop/ads/IngamePausingTracker.h"
#include "src/ui/audio/SoundManager.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {
namespace {

// Without a global canvas the message is dropped.
void toast(std::string_view key) {
    if (CanvasGlobal* global = CanvasGlobal::instance()) global->showToast(engine::Texts::get(key), PopupRating::kToastSeconds);
}

}  // namespace

void PopupRating::awake() {
    for (const engine::Ref<RatingStar>& star : stars)
        if (RatingStar* s = star.get()) s->setActive(false);
    // The request day is recorded as the popup appears, even if it is later closed without a
    // rating.
    RatingHelper::setDayRequestRating();
}

void PopupRating::start() {
    initReviewRoutine_ = startRoutine(InitReview(this, false));
}

void PopupRating::onTriggerStar(int index) {
    if (stars.empty()) return;
    // The index counts from 0 and is clamped to the stars present: with five stars, 9 becomes 4.
    index = std::clamp(index, 0, static_cast<int>(stars.size()) - 1);
    for (int k = 0; k < static_cast<int>(stars.size()); ++k)
        if (RatingStar* s = stars[static_cast<std::size_t>(k)].get()) s->setActive(k <= index);
    // Index 2 lights stars 0 to 2 and selects 3, which leaves 0 to mean no choice yet.
    selectedStars = index + 1;
    // There may be fewer sounds than stars, or empty entries; such a star stays silent.
    if (index < static_cast<int>(ratingSounds.size()) && ratingSounds[static_cast<std::size_t>(index)])
        if (SoundManager* sound = SoundManager::instance()) sound->playClip(ratingSounds[static_cast<std::size_t>(index)], 1.0f);
}

void PopupRating::onClickButtonSubmit() {
    if (selectedStars <= 0) {
        toast("rating.askStars");
        return;
    }
    const bool high = selectedStars >= kHighRating;
    // The pausing source is set before the review can start, and for high ratings alone.
    if (high)
        if (IngamePausingTracker* tracker = IngamePausingTracker::instance())
            tracker->setPausingSource(IngamePausingSource::Rating, kPauseResetSeconds);
    RatingHelper::setRated();
    Close();
    // The review waits on the popup's routines, which a hidden popup no longer runs; the global canvas
    // outlives the close.
    if (high)
        if (CanvasGlobal* global = CanvasGlobal::instance()) global->startRoutine(LaunchReview(this));
    toast("rating.thanks");
}

engine::Routine PopupRating::InitReview(PopupRating* self, bool force) {
    auto operation = engine::ReviewService::requestReviewFlow();
    auto done = [operation] { return operation->isDone; };
    co_await engine::until(done);
    if (operation->succeeded && operation->info)
        self->reviewInfo = operation->info;
    else if (force)
        openStorePage();
}

engine::Routine PopupRating::LaunchReview(PopupRating* self) {
    engine::Ref<PopupRating> popup(self);
    // A copy, so the launch below does not need the popup to last through the waits.
    std::optional<engine::ReviewInfo> info = self->reviewInfo;
    if (!info) {
        auto operation = engine::ReviewService::requestReviewFlow();
        auto done = [operation] { return operation->isDone; };
        co_await engine::until(done);
        if (!operation->succeeded || !operation->info) {
            openStorePage();
            co_return;
        }
        info = operation->info;
    }
    // Cleared so that this info is not used for a second launch; the popup may be gone by now,
    // hence the Ref.
    if (PopupRating* p = popup.get()) p->reviewInfo.reset();
    auto launch = engine::ReviewService::launchReviewFlow(*info);
    auto launched = [launch] { return launch->isDone; };
    co_await engine::until(launched);
    if (!launch->succeeded) openStorePage();
}

void PopupRating::openStorePage() { engine::Application::openURL(std::string(kStoreLinkPrefix) + engine::Application::identifier()); }

}  // namespace game
