#pragma once
// The number symbols of one culture, by culture name. The game formats its texts in one fixed culture (Culture::game(),
// also reached as GameConst::culture()); a few built-in texts follow the process's current culture, which is fixed at start-up and
// defaults to en-US, so a run never depends on the device locale unless the game sets it.
#include <string>
#include <string_view>

namespace game {

struct Culture {
    std::string name;
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string negativeSign = "-";
    std::string percentSymbol = "%";
    bool spaceBeforePercent = false;
    std::string nanSymbol = "NaN";
    std::string positiveInfinity = "Infinity";
    std::string negativeInfinity = "-Infinity";

    // "en-US", "en-GB", "de-DE", "fr-FR", or "" (invariant); std::invalid_argument for other names.
    static Culture fromName(std::string_view name);
    // Changing it changes how saved dates read back, so it is fixed for good.
    static constexpr std::string_view kGameName = "en-US";
    static const Culture& game();
    // The process's culture stands for the device's regional setting, a platform fact like the screen size:
    // it is the one mutable static here, and holds nothing of a game's world.
    static const Culture& current();
    static void setCurrent(Culture culture);
};

}  // namespace game
