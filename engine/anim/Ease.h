// Easing curves for tweens: the Penner set (In, Out and InOut of ten families) plus Linear.
#pragma once

#include <optional>
#include <string_view>

namespace Engine {

/// An easing curve. Numbers are fixed so authored data and saved settings keep their meaning.
enum class Ease {
    Unset = 0,  ///< Means "the library's default" (OutQuad).
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
};

/// The easing a tween gets when none is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
/// Overshoot of the Back family when none is given.
inline constexpr float kDefaultOvershoot = 1.70158f;

/// Shape parameters of the Back and Elastic families.
struct EaseParams {
    float overshoot = kDefaultOvershoot;  ///< Back: how far past the end it swings.
    float amplitude = 1;                  ///< Elastic: swing size (below 1 counts as 1).
    float period = 0;  ///< Elastic: oscillation period as a fraction of the duration; 0 = classic.
};

/// Eased progress for linear progress t in 0..1 (Back and Elastic leave 0..1 in between).
float Evaluate(Ease ease, float t, const EaseParams& params = {});

/// The name of an easing as written in data ("OutBack").
std::string_view EaseName(Ease ease);
/// Reads an easing name from data; nothing when it is unknown.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace Engine
