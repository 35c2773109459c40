/*
 * Turns the command line into an Options value, or throws UsageError with a message for the user.
 * parseOptions() checks the size limits first, then walks the arguments once, taking a following
 * argument as the value where an option needs one. Numeric values go through number(), which
 * checks the spelling before the range.
 */
#include "app/Options.h"

#include <charconv>
#include <limits>

namespace app {
namespace {

// Accepts an optional minus and then digits alone: "" and "-" fail for want of a digit, "+5" and "
// 5" for their first character. "-5" passes, so that number() can answer it with the allowed
// range.
bool isWholeNumber(const std::string& text) {
    const std::size_t digits = text.starts_with('-') ? 1 : 0;
    if (text.size() == digits) return false;
    return text.find_first_not_of("0123456789", digits) == std::string::npos;
}

template <class T>
T number(const std::string& flag, const std::string& text, T lo = 0) {
    // Needed before from_chars, which stops at the first character it cannot use and would read
    // "12abc" as 12.
    if (!isWholeNumber(text)) throw UsageError(flag + " takes a whole number, not \"" + text + "\"");
    std::int64_t value = 0;
    // Parsed as 64 bits whatever T is, so a seed of 4294967296 is read whole and then refused by
    // the range check instead of wrapping to 0. Digits too many even for 64 bits are reported
    // through ec.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    constexpr T hi = std::numeric_limits<T>::max();
    // The lower bound is tested before the unsigned cast. As the callers pass 0 or 1 for lo, a
    // negative value never gets as far as the cast, where it would turn into a huge number.
    if (ec != std::errc{} || value < lo || static_cast<std::uint64_t>(value) > static_cast<std::uint64_t>(hi))
        throw UsageError(flag + " takes a number from " + std::to_string(lo) + " to " + std::to_string(hi) +
                                    ", not " + text);
    return static_cast<T>(value);
}

}  // namespace

const char* usage() {
    return "usage: rollbound [--headless] [--autoplay] [--frames N] [--seed N] [--data-dir DIR] [--screenshot FILE]\n"
           "                 [--scene NAME] [--save-journal FILE] [--help]";
}

const char* help() {
    return "  --headless         run without a window (also chosen when there is no display)\n"
           "  --autoplay         a scripted player plays and prints what happens; the run ends by itself\n"
           "  --frames N         stop after N frames (1 or more)\n"
           "  --seed N           seed the game's random draws (0 to 4294967295)\n"
           "  --data-dir DIR     keep the saved game in DIR instead of the player's data folder\n"
           "  --screenshot FILE  write the window's last frame to FILE as PNG at the end (needs a window)\n"
           "  --scene NAME       open the scene NAME instead of the start-up scene\n"
           "  --save-journal FILE  append a line to FILE for every value once its save is on disk\n"
           "SIGINT or SIGTERM quits as closing the window does; a second one quits at once.\n"
           "exit codes: 0 done, 1 the game could not run or its last state could not be saved, 2 usage";
}

Options parseOptions(const std::vector<std::string>& args) {
    // The limits cover the whole line before any option is read, so they apply even when --help
    // comes first.
    if (args.size() > kMaxArguments)
        throw UsageError(std::to_string(args.size()) + " arguments, more than the " + std::to_string(kMaxArguments) + " allowed");
    for (std::size_t i = 0; i < args.size(); ++i)
        if (args[i].size() > kMaxArgumentBytes)
            throw UsageError("argument " + std::to_string(i + 1) + " holds " + std::to_string(args[i].size()) + " bytes, more than the " +
                             std::to_string(kMaxArgumentBytes) + " allowed");
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i onto the value, and the loop's own step then passes it. The value is taken
        // whatever it looks like: "--scene --headless" names a scene "--headless". The reference a
        // stays on the option, so messages still name it.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
            // An empty value must not quietly mean the default (for --data-dir, the player's real saves).
            if (args[i + 1].empty()) throw UsageError(a + " needs a value, not an empty one");
            return args[++i];
        };
        // Options before this one have already been judged, so a mistake ahead of --help still
        // throws.
        if (a == "--help" || a == "-h") {
            o.help = true;
            return o;
        }
        // An option given twice is not an error; for those with a value the later one wins.
        if (a == "--headless") o.headless = true;
        else if (a == "--autoplay") o.autoplay = true;
        // Zero frames would read as "no limit": refused rather than running forever.
        else if (a == "--frames") o.frames = number<std::int64_t>(a, value(), 1);
        else if (a == "--seed") o.seed = number<std::uint32_t>(a, value());
        else if (a == "--data-dir") o.dataDir = value();
        else if (a == "--screenshot") o.screenshot = value();
        else if (a == "--scene") o.scene = value();
        else if (a == "--save-journal") o.saveJournal = value();
        else throw UsageError("unknown option " + a);
    }
    return o;
}

}  // namespace app
