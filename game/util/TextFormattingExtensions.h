// Short number texts for the player: magnitude suffixes for coins and prices, ordinal suffixes, clock and
// distance texts. All stateless; numbers use the game's invariant culture (a decimal point).
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace DEV::Scripts::Utils {

/// Number-to-text helpers shared by the currency bar, the shops, upgrades and rewards.
class TextFormattingExtensions final {
public:
    TextFormattingExtensions() = delete;

    /// How the shown number is cut to its decimals.
    enum class RoundingType : int32_t {
        Default = 0,  ///< The fixed-decimal text rounds (halves to even).
        Up = 1,       ///< Towards plus infinity.
        Down = 2,     ///< Towards minus infinity.
    };

    /// First letters of the compound suffixes (units, duo, tres, quattuor, novem).
    static constexpr std::array<std::string_view, 5> SMALL_SUFFIX{"u", "d", "t", "o", "n"};
    /// Second letters of the compound suffixes (decillion, vigintillion, trigintillion, ...).
    static constexpr std::array<std::string_view, 5> BIG_SUFFIX{"D", "V", "T", "O", "N"};

    /// A short text like "1.2K" or "56.8K": the number scaled to its group of three digits plus a suffix.
    /// suffixSize -1 leaves the suffix untagged; otherwise it is wrapped in a rich-text size tag.
    /// Negative numbers, 0 and NaN read as 0. Throws std::out_of_range for an unknown rounding.
    static std::string GetNumberWithSuffix(double num, int maxPrecision = 1, bool useSpace = false,
                                           int suffixSize = -1, bool smallSuffix = false,
                                           RoundingType rounding = RoundingType::Default);
    /// The 32-bit form: widens the float and formats it as the double form does.
    static std::string GetNumberWithSuffix(float num, int maxPrecision = 1, bool useSpace = false,
                                           int suffixSize = -1, bool smallSuffix = false,
                                           RoundingType rounding = RoundingType::Default);
    /// Whole numbers go through the double form (exact for every count the game holds).
    template <std::integral T>
    static std::string GetNumberWithSuffix(T num, int maxPrecision = 1, bool useSpace = false,
                                           int suffixSize = -1, bool smallSuffix = false,
                                           RoundingType rounding = RoundingType::Default) {
        return GetNumberWithSuffix(static_cast<double>(num), maxPrecision, useSpace, suffixSize, smallSuffix,
                                   rounding);
    }

    /// The English ordinal suffix of num: "st", "nd", "rd" or "th" (11, 12 and 13 take "th").
    static std::string GetLastIntegerSuffix(int num);

    /// Seconds as "MM : SS" (minutes above 99 print in full); NaN and infinities read as 0.
    static std::string FloatToTime(float timer);

    /// A distance in metres as "850m" or "1.5 km": kilometres from 1000 m on, with numbersAfterComa decimals;
    /// spacesAfterNumber spaces stand between number and unit (negative counts read as 0).
    static std::string GetMetricNumber(float num, int numbersAfterComa, int spacesAfterNumber);
};

}  // namespace DEV::Scripts::Utils
