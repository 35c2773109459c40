#pragma once
// Whether to ask for a rating: never again once rated, otherwise at most once per day of the month (only the
// day number is compared, so the 5th of one month and the 5th of the next count as the same day).
//
// Plain store: kLastDayKey, int, the day of the month of the last prompt, 0 = never, written for the next
// save; kRatedKey, int, 1 once rated, saved at once.
#include <string_view>

#include "src/data/resources/HelperSingleton.h"

namespace game {

class RatingHelper : public HelperSingleton<RatingHelper> {
public:
    static constexpr std::string_view kLastDayKey = "Rating_LastDayRequest";
    static constexpr std::string_view kRatedKey = "Rating_AlreadyRated";

    int lastDayRequestRating = 0;
    bool alreadyRated = false;

    // Reads the store; the first use of the helper does it too.
    static void init();
    static bool canRequestRating();
    static void setDayRequestRating();
    static void setRated();

private:
    friend class HelperSingleton<RatingHelper>;
    RatingHelper();
};

}  // namespace game
