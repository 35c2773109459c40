/*
 * Fills the profile from the main user's name and experience, shortly after start and again on
 * each username event; with no main user the widgets keep what they show.
 */
#include "src/ui/widgets/UiUserProfile.h"

#include <algorithm>
#include <string>

#include "src/data/settings/PlayerLevelCurve.h"
#include "src/data/settings/UserAccount.h"
#include "src/ui/widgets/PlayerWords.h"

namespace game {

float UiUserProfile::progressOf(std::int64_t xp) {
    const int level = PlayerLevelCurve::xpToLevelRounded(xp);
    const std::int64_t from = level <= 1 ? 0 : PlayerLevelCurve::getXpOfLevel(level);
    const std::int64_t to = PlayerLevelCurve::getXpOfLevel(std::max(level, 1) + 1);
    // A level with no span to the next one shows a full bar, which also avoids dividing by zero.
    if (to <= from) return 1.0f;
    // With a level running from 100 to 300, xp 150 gives 50 / 200 = 0.25.
    return std::clamp(static_cast<float>(xp - from) / static_cast<float>(to - from), 0.0f, 1.0f);
}

void UiUserProfile::updateUi() {
    const UserAccount* user = UserAccount::mainUser();
    if (!user) return;
    PlayerWords::show(textName.get(), user->userName, UserAccount::hasOwnName());
    if (engine::Text* level = textLevel.get()) level->setText(std::to_string(PlayerLevelCurve::xpToLevelRounded(user->experience)));
    if (SliderText* slider = sliderLevel.get()) slider->setValue(progressOf(user->experience));
}

engine::Routine UiUserProfile::firstUpdate(UiUserProfile* self) {
    co_await engine::seconds(kFirstUpdateSeconds);
    self->updateUi();
}

}  // namespace game
