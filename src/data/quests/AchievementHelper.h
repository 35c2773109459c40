#pragma once
// Achievements: per type a level (the claims so far) and an ever-growing progress value.
#include "src/data/design/ProgressionAssets.h"

namespace game {

class AchievementHelper {
public:
    AchievementHelper() = delete;

    static int getLevel(AchievementType achievementID);
    static void increasingLevel(AchievementType achievementID, int level);
    static float getCurrentValue(AchievementType achievementID);
    static void setCurrentValue(AchievementType achievementID, float value);
    // Raises CheckNotificationEvent.
    static void increasingValue(AchievementType achievementID, float value);
    static float getValueRequired(const AchievementAsset& achievementAsset);
    static bool isReadyClaim(const AchievementAsset& achievementAsset);
    static bool isReachedMaxLevel(const AchievementAsset& achievementAsset);
};

}  // namespace game
