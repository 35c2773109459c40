// Date texts of the fixed culture: any stored text reads as a date-time or as the caller's default (logged).
// A text that reads writes back to a text that reads as the same instant.
#include <cstdlib>
#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "fuzz/FuzzInput.h"
#include "src/data/timed/DateTimeHelper.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    engine::PlayerPrefs::openInMemory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::text(data, size));
    if (auto date = game::DateTimeHelper::parse(text)) {
        if (game::DateTimeHelper::parse(game::DateTimeHelper::toExactText(*date)) != date) std::abort();
        game::DateTimeHelper::toDateInt(*date);
        game::DateTimeHelper::toWeekInt(*date);
        // A date that reads leaves room for the steps the game counts from it.
        date->secondsUntilNextMonday();
        date->addDays(1);
    }
    engine::PlayerPrefs::setString("fuzz", text);
    game::DateTimeHelper::getSavedDateTime("fuzz", engine::DateTime());
    return 0;
}
