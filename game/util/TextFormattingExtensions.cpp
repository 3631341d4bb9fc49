// Number texts for the player. The magnitude suffix follows the long-scale Latin names the game has always
// shown (K, M, B, then compound letters); group arithmetic keeps the 32-bit steps the game has always used so
// the same coin balance reads the same on every device.
#include "game/util/TextFormattingExtensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "game/util/FixedFormat.h"

namespace DEV::Scripts::Utils {

namespace {

// More decimals than a double holds are noise; fewer than none cannot be written.
constexpr int kMaxDecimals = 15;

std::string SuffixOfGroup(int group) {
    using T = TextFormattingExtensions;
    switch (group) {
        case 0:
            return {};
        case 1:
            return "K";
        case 2:
            return "M";
        case 3:
            return "B";
        case 100:
            return "C";
        case 101:
            return "uC";
        case 102:
            return "dC";
        case 4:
        case 5:
            return std::string(T::SMALL_SUFFIX[static_cast<size_t>(group - 1)]);
        default:
            break;
    }
    // Groups 6 to 10 fall outside both tables here too, so they print the scaled value alone.
    const int small = (group - 1) % 10;
    const int big = (group - 1) / 10;
    if (small < 0 || big < 0 || small >= static_cast<int>(T::SMALL_SUFFIX.size()) ||
        big >= static_cast<int>(T::BIG_SUFFIX.size()))
        return {};
    return std::string(T::SMALL_SUFFIX[static_cast<size_t>(small)]) +
           std::string(T::BIG_SUFFIX[static_cast<size_t>(big)]);
}

// Halves to even, as the runtime's midpoint rounding of money values does.
double RoundHalfEven(double x) {
    if (std::fabs(x - std::trunc(x)) == 0.5) return 2.0 * std::round(x / 2.0);
    return std::round(x);
}

// Rounds to three decimals; beyond 1e16 a double has no decimals left to round.
double RoundToThousandths(double x) {
    if (!(std::fabs(x) < 1e16)) return x;
    return RoundHalfEven(x * 1000.0) / 1000.0;
}

void ToCase(std::string& s, bool lower) {
    for (char& c : s) {
        if (lower && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (!lower && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
}

// "00"-style text of a whole number: at least two digits, the sign in front of the padding.
std::string TwoDigits(float wholeNumber) {
    std::string digits = FormatFixed(wholeNumber, 0);
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative) digits.erase(0, 1);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

}  // namespace

std::string TextFormattingExtensions::GetNumberWithSuffix(double num, int maxPrecision, bool useSpace,
                                                          int suffixSize, bool smallSuffix,
                                                          RoundingType rounding) {
    if (rounding != RoundingType::Default && rounding != RoundingType::Up && rounding != RoundingType::Down)
        throw std::out_of_range("rounding");
    const int precision = std::clamp(maxPrecision, 0, kMaxDecimals);

    // Group of three digits. 0 and negatives give -infinity and NaN here, which the comparison turns into 0;
    // +infinity has no group either, and its value is dropped below.
    const float third = static_cast<float>(std::floor(std::log10(num))) / 3.0f;
    const float groupF = third > 0.0f ? third : 0.0f;
    const int group = std::isinf(groupF) ? 0 : static_cast<int>(groupF);

    std::string suffix = SuffixOfGroup(group);
    if (!suffix.empty()) {
        ToCase(suffix, smallSuffix);
        if (suffixSize != -1) suffix = fmt::format("<size={}>{}</size>", suffixSize, suffix);
        if (useSpace) suffix.insert(0, " ");
    }

    double v = RoundToThousandths(num / std::pow(10.0, 3 * group));
    if (!(v > 0)) v = 0;  // negatives and NaN
    if (std::isinf(v)) v = 0;

    std::string number;
    if (num > 100 && v < 10) {
        const float scale = static_cast<float>(std::pow(10.0, precision));
        if (rounding == RoundingType::Up) v = std::ceil(static_cast<float>(v) * scale) / scale;
        if (rounding == RoundingType::Down) v = std::floor(static_cast<float>(v) * scale) / scale;
        number = FormatFixed(v, precision);
    } else if (num > 100 && v < 100) {
        if (rounding == RoundingType::Up) v = std::ceil(v * 10.0) / 10.0;
        if (rounding == RoundingType::Down) v = std::floor(v * 10.0) / 10.0;
        number = FormatFixed(v, 1);
    } else {
        if (rounding == RoundingType::Up) v = std::ceil(v);
        if (rounding == RoundingType::Down) v = std::floor(v);
        number = FormatFixed(v, 0);
    }
    return number + suffix;
}

std::string TextFormattingExtensions::GetNumberWithSuffix(float num, int maxPrecision, bool useSpace,
                                                          int suffixSize, bool smallSuffix,
                                                          RoundingType rounding) {
    return GetNumberWithSuffix(static_cast<double>(num), maxPrecision, useSpace, suffixSize, smallSuffix,
                               rounding);
}

std::string TextFormattingExtensions::GetLastIntegerSuffix(int num) {
    const std::string text = fmt::format("{}", num);
    const char last = text.back();
    const bool teen = text.size() >= 2 && text[text.size() - 2] == '1';
    if (teen) return "th";
    switch (last) {
        case '1':
            return "st";
        case '2':
            return "nd";
        case '3':
            return "rd";
        default:
            return "th";
    }
}

std::string TextFormattingExtensions::FloatToTime(float timer) {
    if (!std::isfinite(timer)) timer = 0.0f;
    const float minutes = std::floor(timer / 60.0f);
    // Past 2^24 s the float cannot hold a second any more; keep the seconds a clock reading.
    const float seconds = std::clamp(std::floor(timer - minutes * 60.0f), 0.0f, 59.0f);
    return TwoDigits(minutes) + " : " + TwoDigits(seconds);
}

std::string TextFormattingExtensions::GetMetricNumber(float num, int numbersAfterComa,
                                                      int spacesAfterNumber) {
    const std::string spaces(static_cast<size_t>(std::max(0, spacesAfterNumber)), ' ');
    if (num >= 1000.0f) return FormatFixed(num / 1000.0f, numbersAfterComa) + spaces + "km";
    return FormatFixed(num, 0) + spaces + "m";
}

}  // namespace DEV::Scripts::Utils
