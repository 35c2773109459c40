/*
 * Builds number symbols by culture name and holds two shared sets, a constant one for the game's
 * texts and a replaceable one for the process. Both are function-local statics, built on first
 * use.
 */
#include "src/core/utils/Culture.h"

#include <stdexcept>
#include <utility>

namespace game {

Culture Culture::fromName(std::string_view name) {
    Culture c;
    c.name = std::string(name);
    // The member defaults already are these symbols.
    if (name == "en-US" || name == "en-GB") return c;
    if (name.empty()) {
        c.spaceBeforePercent = true;
        return c;
    }
    if (name == "de-DE" || name == "fr-FR") {
        c.decimalSeparator = ",";
        // fr-FR groups with a narrow no-break space.
        c.groupSeparator = name == "de-DE" ? "." : "\u202F";
        c.spaceBeforePercent = true;
        return c;
    }
    throw std::invalid_argument("Culture: unknown culture name \"" + std::string(name) + "\"");
}

namespace {
Culture& currentCulture() {
    static Culture culture = Culture::fromName("en-US");
    return culture;
}
}  // namespace

const Culture& Culture::game() {
    static const Culture culture = fromName(kGameName);
    return culture;
}

const Culture& Culture::current() { return currentCulture(); }
// Assigns in place, so references obtained earlier from current() see the new symbols.
void Culture::setCurrent(Culture culture) { currentCulture() = std::move(culture); }

}  // namespace game
