#pragma once
// Small shared services: texts from patterns in the game's fixed culture (FormatString), concatenation
// (GetString), countdown texts, shortened amounts, cut texts, byte and hexadecimal conversions, URL escaping,
// truncation of reals, delayed callbacks and random enumeration values.
//
// A pattern holds numbered placeholders {index[,alignment][:format]}: {0} takes the first argument, a positive
// alignment pads on the left to that width and a negative one on the right, and the format is a numeric
// format (NumberFormat.h) for numbers or D/X for an enumeration's number; "{{" and "}}" are braces.
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Random.h"
#include "src/core/utils/EnumNames.h"
#include "src/core/utils/FormatArg.h"
#include "src/core/utils/FourDirection.h"

namespace engine {
class Behaviour;
}

namespace game {

struct Culture;

class CommonUtils {
public:
    CommonUtils() = delete;

    // The pattern filled in GameConst's culture; the pattern itself when it cannot be filled. Thread-safe.
    static std::string FormatString(std::string_view format, std::span<const FormatArg> args);
    static std::string FormatString(std::string_view format, std::initializer_list<FormatArg> args) {
        return FormatString(format, std::span<const FormatArg>(args.begin(), args.size()));
    }
    static std::string FormatString(std::string_view format, const std::vector<FormatArg>& args) {
        return FormatString(format, std::span<const FormatArg>(args));
    }
    template <class... Args>
    static std::string FormatString(std::string_view format, const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        return FormatString(format, std::span<const FormatArg>(list.data(), list.size()));
    }
    // The text key's pattern filled with a count; a count of one takes the key's ".one" wording when the table
    // has one ("Start the game once", not "1 times").
    static std::string FormatCount(std::string_view key, long long count);
    // The same in any culture; throws FormatError instead of giving the pattern back.
    static std::string formatIn(const Culture& culture, std::string_view format, std::span<const FormatArg> args);
    static std::string formatIn(const Culture& culture, std::string_view format,
                                std::initializer_list<FormatArg> args) {
        return formatIn(culture, format, std::span<const FormatArg>(args.begin(), args.size()));
    }

    // The arguments' texts joined with no separator; a null argument adds nothing.
    static std::string GetString(std::span<const FormatArg> args);
    static std::string GetString(const std::vector<FormatArg>& args) {
        return GetString(std::span<const FormatArg>(args));
    }
    template <class... Args>
    static std::string GetString(const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        return GetString(std::span<const FormatArg>(list.data(), list.size()));
    }

    // FormatString(format, [hours, minutes, seconds]); hours are not wrapped at 24.
    static std::string formatTimerHours(std::int64_t timeSecond, std::string_view format);
    // FormatString(format, [minutes, seconds]); minutes are not wrapped at 60.
    static std::string formatTimerMins(std::int64_t timeSecond, std::string_view format);
    // Days and hours, hours and minutes, or minutes and seconds, in the process's current culture.
    static std::string formatTimer(std::int64_t timeSecond);

    static constexpr std::string_view kTimerNegative = "00:00";
    static constexpr std::string_view kTimerDays = "{0}d {1}h";
    static constexpr std::string_view kTimerHours = "{0}h {1}m";
    static constexpr std::string_view kTimerMinutes = "{0:00}:{1:00}";

    // Scaled to thousands, millions or billions at or above threshold; the number's text is in the process's
    // current culture, the surrounding pattern in the fixed one.
    static std::string shortenAmount(std::int64_t amount, std::int64_t threshold, std::string_view format);

    static constexpr std::string_view kAmountBillions = "{0}B";
    static constexpr std::string_view kAmountMillions = "{0}M";
    static constexpr std::string_view kAmountThousands = "{0}K";

    // str itself when it has at most maxlength characters (UTF-16 code units), else its first maxlength - 3
    // in the cut pattern; std::invalid_argument when it must cut with a maxlength below 3.
    static std::string CutString(std::string_view str, int maxlength);
    static constexpr std::string_view kCutText = "{0}...";

    static std::string ToHexString(std::span<const std::uint8_t> bytes);
    // Hexadecimal pairs to bytes, after removing spaces (an odd length gets a 0 before its last digit);
    // std::invalid_argument for a pair that is not two hexadecimal digits.
    static std::vector<std::uint8_t> strToHexByte(std::string_view hexString);
    static std::array<std::uint8_t, 8> UlongToByte(std::uint64_t ul);
    static std::string escapeStringToUrl(std::string_view s);
    static void print(const FormatArg& content);

    // f cut toward zero to 1, 2 or 3 decimals.
    static float GetFloat1(float f);
    static float GetFloat2(float f);
    static float GetFloat3(float f);

    // Runs callback once, after delay seconds of scaled game time, on a later frame; nothing for an empty one.
    static void scheduledCallback(float delay, std::function<void()> callback);
    // The behaviour that hosts scheduled callbacks (the persistent start-up object claims it); without one, a
    // persistent host object is made on first use.
    static void setRoutineHost(engine::Behaviour* host);

    static FourDirection getOppositeFourDirection(FourDirection direction);
    static engine::Vector3 getDirectionFromBaseAndAngleOffet(engine::Vector3 baseDirection, float angleOffset);

    // One engine::Random draw among the values of T, so that a seeded run repeats it.
    template <class T>
    static T getRandomEnum() {
        const std::vector<T> values = enumValues<T>();
        return values[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(values.size())))];
    }
    // One engine::Random draw among the values of T that are not excluded; std::invalid_argument when none is left.
    template <class T>
    static T getRandomEnum(std::span<const T> excludedValues) {
        std::vector<T> values = enumValues<T>();
        std::erase_if(values, [&](T v) {
            for (T excluded : excludedValues)
                if (excluded == v) return true;
            return false;
        });
        if (values.empty()) throw std::invalid_argument("CommonUtils.getRandomEnum: every value is excluded");
        return values[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(values.size())))];
    }
    template <class T>
    static T getRandomEnum(std::initializer_list<T> excludedValues) {
        return getRandomEnum<T>(std::span<const T>(excludedValues.begin(), excludedValues.size()));
    }
};

}  // namespace game
