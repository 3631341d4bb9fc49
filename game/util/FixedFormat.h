// Fixed-decimal number texts, the game's one way of turning a number into digits for the player.
// The game's culture is the invariant one: a decimal point, no group separators, "NaN" and "Infinity".
// Nothing here reads the C locale, so a device language can never turn 1.5 into "1,5".
#pragma once

#include <string>

namespace DEV::Scripts::Utils {

/// Text of value with exactly `decimals` digits after the point (a negative count reads as 0).
/// Rounds the shortest decimal that reads back as value, halves to the even digit (1.25 -> "1.2",
/// 1.15 -> "1.2", 2.5 -> "2"), the same way every money text of the game rounds.
std::string FormatFixed(double value, int decimals);
/// The same for a 32-bit float, rounding the float's own shortest decimal (0.1f reads as 0.1).
std::string FormatFixed(float value, int decimals);

}  // namespace DEV::Scripts::Utils
