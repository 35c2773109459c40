#pragma once
// The discount card may be shown by one popup per run of the game: the first to claim it keeps it.
#include <optional>
#include <string>

namespace game {

class DiscountCardHelper {
public:
    DiscountCardHelper() = delete;

    static bool canShowDiscoundCard(const std::string& namePopup);
    static void setShowed(const std::string& namePopup);
    // None before the first claim.
    static std::optional<std::string> getShownDiscountSource();

private:
    // Held by the running world: a new run of the game starts with no claim.
    struct State {
        bool isShown = false;
        std::optional<std::string> shownPopupName;
    };
    static State& state();
};

}  // namespace game
