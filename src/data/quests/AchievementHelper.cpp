/*
 * Keeps two saved numbers per achievement type, a level and a progress value, under PlayerPrefs
 * keys built from the type's enum name. Progress arrives through increasingValue; isReadyClaim
 * then compares it with the requirement the asset gives for the saved level. Raising the level
 * moves that target but leaves the progress as it is.
 */
#include "src/data/quests/AchievementHelper.h"

#include "engine/storage/PlayerPrefs.h"
#include "src/core/events/EventPayloads.h"
#include "src/data/keys/Counts.h"
#include "src/data/keys/PrefsArrayStore.h"
#include "src/data/keys/SaveKeys.h"

namespace game {
using engine::PlayerPrefs;

int AchievementHelper::getLevel(AchievementType achievementID) { return PlayerPrefs::getInt(SaveKeys::achievementLevel(enumName(achievementID)), 0); }

void AchievementHelper::increasingLevel(AchievementType achievementID, int level) {
    PlayerPrefs::setInt(SaveKeys::achievementLevel(enumName(achievementID)), addClamped(getLevel(achievementID), level));
    PrefsArrayStore::Save();
}

float AchievementHelper::getCurrentValue(AchievementType achievementID) {
    return PlayerPrefs::getFloat(SaveKeys::achievementValue(enumName(achievementID)), 0.0f);
}

void AchievementHelper::setCurrentValue(AchievementType achievementID, float value) {
    PlayerPrefs::setFloat(SaveKeys::achievementValue(enumName(achievementID)), value);
    PrefsArrayStore::Save();
}

void AchievementHelper::increasingValue(AchievementType achievementID, float value) {
    // Goes through setCurrentValue, so the new total is stored before the event is triggered.
    setCurrentValue(achievementID, getCurrentValue(achievementID) + value);
    CheckNotificationEvent::trigger();
}

float AchievementHelper::getValueRequired(const AchievementAsset& achievementAsset) {
    return achievementAsset.requireValue.getValue(getLevel(achievementAsset.achievementType));
}

bool AchievementHelper::isReadyClaim(const AchievementAsset& achievementAsset) {
    // Compares progress only; a caller that must stop at the last level also has to ask
    // isReachedMaxLevel.
    return getCurrentValue(achievementAsset.achievementType) >= getValueRequired(achievementAsset);
}

bool AchievementHelper::isReachedMaxLevel(const AchievementAsset& achievementAsset) {
    return getLevel(achievementAsset.achievementType) >= achievementAsset.maxLevel;
}

}  // namespace game
