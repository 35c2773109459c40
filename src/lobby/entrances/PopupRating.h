#pragma once
// The rating prompt: one to five stars and a submit. Four or five stars hand over to the store's in-app
// review; fewer are only recorded. Any submit with stars ends the prompts for good.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/platform/ReviewService.h"
#include "engine/routine/Routine.h"
#include "src/ui/popups/Popup.h"
#include "src/ui/scrolling/RatingStar.h"

namespace game {

class PopupRating : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupRating";
    static constexpr std::string_view kTemplateName = "PopupRating";
    static constexpr std::string_view kStoreLinkPrefix = "https://store.example.com/app/";
    static constexpr float kToastSeconds = 1.5f;
    static constexpr float kPauseResetSeconds = 1.0f;
    static constexpr int kHighRating = 4;

    std::vector<engine::Ref<RatingStar>> stars;
    std::vector<std::shared_ptr<engine::AudioClip>> ratingSounds;
    int selectedStars = 0;
    std::optional<engine::ReviewInfo> reviewInfo;

    void awake() override;
    void start() override;
    void onTriggerStar(int index);
    void onClickButtonSubmit();
    static void openStorePage();

private:
    static engine::Routine InitReview(PopupRating* self, bool force);
    static engine::Routine LaunchReview(PopupRating* self);

    engine::RoutineHandle initReviewRoutine_;
};

}  // namespace game
