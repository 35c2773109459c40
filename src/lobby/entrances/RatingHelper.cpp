/*
 * Decides whether the player may be asked for a rating, from two values cached in one shared
 * object: the day of the last prompt and the rated flag. Each setter changes the cached value and
 * the stored one together, so canRequestRating never has to read the store.
 */
#include "src/lobby/entrances/RatingHelper.h"

#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Clock.h"

namespace game {

using engine::PlayerPrefs;

RatingHelper::RatingHelper() {
    lastDayRequestRating = PlayerPrefs::getInt(std::string(kLastDayKey), 0);
    alreadyRated = PlayerPrefs::getInt(std::string(kRatedKey), 0) > 0;
}

void RatingHelper::init() {
    RatingHelper& self = instance();
    self.lastDayRequestRating = PlayerPrefs::getInt(std::string(kLastDayKey), 0);
    self.alreadyRated = PlayerPrefs::getInt(std::string(kRatedKey), 0) > 0;
}

bool RatingHelper::canRequestRating() {
    const RatingHelper& self = instance();
    // Days of the month start at 1, so the default 0 matches none.
    return !self.alreadyRated && engine::Clock::now().day() != self.lastDayRequestRating;
}

void RatingHelper::setDayRequestRating() {
    RatingHelper& self = instance();
    self.lastDayRequestRating = engine::Clock::now().day();
    PlayerPrefs::setInt(std::string(kLastDayKey), self.lastDayRequestRating);
}

void RatingHelper::setRated() {
    instance().alreadyRated = true;
    PlayerPrefs::setInt(std::string(kRatedKey), 1);
    PlayerPrefs::save();
}

}  // namespace game
