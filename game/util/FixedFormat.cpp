// Fixed-decimal texts built from the shortest round-trip digits, so a value that was itself rounded to a few
// decimals (1.15) rounds as the decimal it stands for rather than as its binary neighbour (1.149999...).
#include "game/util/FixedFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace DEV::Scripts::Utils {

namespace {

template <typename T>
std::string FormatFixedImpl(T value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    decimals = std::max(0, decimals);

    // Shortest digits in the form "-d.ddde+XX"; to_chars never looks at the locale.
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string_view text(buf, static_cast<size_t>(result.ptr - buf));
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    const size_t ePos = text.find('e');
    std::string digits;
    for (char c : text.substr(0, ePos))
        if (c != '.') digits += c;
    std::string_view expText = text.substr(ePos + 1);
    if (!expText.empty() && expText.front() == '+') expText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);

    // Digit i stands for 10^(exponent - i); keep those down to 10^-decimals.
    const long keep = static_cast<long>(exponent) + decimals + 1;
    std::string kept;
    bool roundUp = false;
    if (keep >= static_cast<long>(digits.size())) {
        kept = digits + std::string(static_cast<size_t>(keep) - digits.size(), '0');
    } else if (keep >= 0) {
        kept = digits.substr(0, static_cast<size_t>(keep));
        const char next = digits[static_cast<size_t>(keep)];
        const bool restNonZero =
            digits.find_first_not_of('0', static_cast<size_t>(keep) + 1) != std::string::npos;
        const bool lastOdd = !kept.empty() && ((kept.back() - '0') % 2 == 1);
        roundUp = next > '5' || (next == '5' && (restNonZero || lastOdd));
    }
    if (kept.empty()) kept = "0";
    if (roundUp) {
        size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9')
            kept[--i] = '0';
        if (i == 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[i - 1];
    }

    // kept is now the integer N of N * 10^-decimals.
    if (kept.size() < static_cast<size_t>(decimals) + 1)
        kept.insert(0, static_cast<size_t>(decimals) + 1 - kept.size(), '0');
    const bool isZero = kept.find_first_not_of('0') == std::string::npos;
    std::string out;
    out.reserve(kept.size() + 2);
    if (negative && !isZero) out += '-';  // a value that rounds to nothing carries no sign
    const size_t intDigits = kept.size() - static_cast<size_t>(decimals);
    out.append(kept, 0, intDigits);
    if (decimals > 0) {
        out += '.';
        out.append(kept, intDigits, std::string::npos);
    }
    return out;
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
    return FormatFixedImpl(value, decimals);
}

std::string FormatFixed(float value, int decimals) {
    return FormatFixedImpl(value, decimals);
}

}  // namespace DEV::Scripts::Utils
