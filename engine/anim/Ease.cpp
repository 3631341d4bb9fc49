// Penner's easing equations on normalised time. Back and Elastic take their shape from EaseParams.
#include "engine/anim/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfPi = kPi * 0.5f;

float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        // The shift puts zero in the middle of the segment from 1/d to 2/d. At either edge the
        // square term is then 0.25, which with the 0.75 low point gives 1. The later segments work
        // the same way with smaller dips.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The shift that makes an elastic curve meet its end value; amplitude below 1 cannot, so it counts as 1.
void ElasticShape(float& amplitude, float period, float& shift) {
    // Amplitude is changed in place because the callers multiply by it afterwards. At exactly 1
    // the other branch also gives period / 4, as asin(1) is pi / 2, so the branches join without a
    // jump.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        shift = period / 4.0f;
    } else {
        shift = period / (2.0f * kPi) * std::asin(1.0f / amplitude);
    }
}

// Decaying oscillation a * 2^(-10u) * sin((u - s) * 2pi / p) for u >= 0: the tail of every elastic curve.
float ElasticTail(float u, float amplitude, float period) {
    float shift = 0;
    ElasticShape(amplitude, period, shift);
    // The shift makes this exactly -1 at u = 0 up to rounding, whatever the amplitude, so adding 1
    // starts the Out curve at 0.
    return amplitude * std::pow(2.0f, -10.0f * u) * std::sin((u - shift) * (2.0f * kPi) / period);
}

// Growing oscillation for u <= 0, the mirror image used by the In half.
float ElasticHead(float u, float amplitude, float period) {
    float shift = 0;
    ElasticShape(amplitude, period, shift);
    return -(amplitude * std::pow(2.0f, 10.0f * u) * std::sin((u - shift) * (2.0f * kPi) / period));
}

float InElastic(float t, const EaseParams& p) {
    // The exponential never reaches zero, so without this the default shape would start at about
    // -0.0005. Both ends are pinned to exact values.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // A period of zero or less selects 0.3, which also keeps the division by the period valid.
    return ElasticHead(t - 1.0f, p.amplitude, p.period > 0 ? p.period : 0.3f);
}

float OutElastic(float t, const EaseParams& p) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return 1.0f + ElasticTail(t, p.amplitude, p.period > 0 ? p.period : 0.3f);
}

float InOutElastic(float t, const EaseParams& p) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // Only the fallback is stretched, to 0.45; a period given by the caller is used as it is.
    const float period = p.period > 0 ? p.period : 0.3f * 1.5f;
    const float u = t * 2.0f - 1.0f;  // -1..1 around the middle
    // The halves meet at t = 0.5: the head tends to 1 there, giving 0.5, and the tail is -1,
    // giving 1 - 0.5.
    if (u < 0.0f) return 0.5f * ElasticHead(u, p.amplitude, period);
    return 1.0f + 0.5f * ElasticTail(u, p.amplitude, period);
}

// Out is the In curve turned about the centre, and in-out joins a half-size copy of each at 0.5.
// For t = 0.25 and power 2 the modes give 0.0625, 0.4375 and 0.125. Any mode other than 0 or 1
// counts as in-out.
float Power(float t, float power, int mode) {  // mode 0 in, 1 out, 2 in-out
    switch (mode) {
        case 0:
            return std::pow(t, power);
        case 1:
            return 1.0f - std::pow(1.0f - t, power);
        default:
            return t < 0.5f ? 0.5f * std::pow(2.0f * t, power)
                            : 1.0f - 0.5f * std::pow(2.0f - 2.0f * t, power);
    }
}

}  // namespace

float Evaluate(Ease ease, float t, const EaseParams& params) {
    const float s = params.overshoot;
    switch (ease) {
        case Ease::Unset:
            // This recurses just once, because the default is a real curve; a default of Unset
            // would never return.
            return Evaluate(kDefaultEase, t, params);
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return Power(t, 2, 0);
        case Ease::OutQuad:
            return Power(t, 2, 1);
        case Ease::InOutQuad:
            return Power(t, 2, 2);
        case Ease::InCubic:
            return Power(t, 3, 0);
        case Ease::OutCubic:
            return Power(t, 3, 1);
        case Ease::InOutCubic:
            return Power(t, 3, 2);
        case Ease::InQuart:
            return Power(t, 4, 0);
        case Ease::OutQuart:
            return Power(t, 4, 1);
        case Ease::InOutQuart:
            return Power(t, 4, 2);
        case Ease::InQuint:
            return Power(t, 5, 0);
        case Ease::OutQuint:
            return Power(t, 5, 1);
        case Ease::InOutQuint:
            return Power(t, 5, 2);
        case Ease::InExpo:
            // At t = 0 the power is still 2^-10, about 0.001, hence the guard. The other end comes
            // out as 1 by itself; OutExpo is the reverse, and InOutExpo needs both guards.
            return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f)
                            : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
        case Ease::InCirc:
            // The max keeps the root from turning into NaN when t goes slightly past 1.
            return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
        case Ease::OutCirc:
            return std::sqrt(std::max(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
        case Ease::InOutCirc: {
            const float u = 2.0f * t;
            if (u < 1.0f) return -0.5f * (std::sqrt(std::max(0.0f, 1.0f - u * u)) - 1.0f);
            const float v = u - 2.0f;
            return 0.5f * (std::sqrt(std::max(0.0f, 1.0f - v * v)) + 1.0f);
        }
        case Ease::InElastic:
            return InElastic(t, params);
        case Ease::OutElastic:
            return OutElastic(t, params);
        case Ease::InOutElastic:
            return InOutElastic(t, params);
        case Ease::InBack:
            // Negative until t reaches s / (s + 1), about 0.63 with the default overshoot; t = 0.5
            // gives about -0.088. It ends at 1 for any s.
            return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            // Equal to 1 - InBack(1 - t), so the swing past the end mirrors the dip: t = 0.5 gives
            // about 1.088.
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, so a larger overshoot is needed to swing as far.
            // With the default, the factor keeps the dip near 0.1, as in InBack.
            const float k = s * 1.525f;
            const float u = 2.0f * t;
            if (u < 1.0f) return 0.5f * (u * u * ((k + 1.0f) * u - k));
            const float v = u - 2.0f;
            return 0.5f * (v * v * ((k + 1.0f) * v + k) + 2.0f);
        }
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half runs a full bounce at half size, the first one reversed. For t = 0.75 the
            // second half takes OutBounce(0.5) = 0.765625 and returns 0.8828125.
            return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t))
                            : 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
    }
    // Reached only by a number that matches no enumerator, for instance one cast from data; it is
    // treated as linear.
    return t;
}

namespace {
// The position in this table is the enumerator's number, and both lookups below rely on that. A
// new easing needs its name at the matching index and a larger array size.
constexpr std::array<std::string_view, 32> kNames = {
    "Unset",     "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",    "OutQuad",
    "InOutQuad", "InCubic",   "OutCubic",   "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart",
    "InQuint",   "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",      "InOutExpo", "InCirc",
    "OutCirc",   "InOutCirc", "InElastic",  "OutElastic", "InOutElastic", "InBack",    "OutBack",
    "InOutBack", "InBounce",  "OutBounce",  "InOutBounce"};
}  // namespace

std::string_view EaseName(Ease ease) {
    // A negative number wraps to a huge index here, so the range check catches it too.
    const auto i = static_cast<size_t>(ease);
    return i < kNames.size() ? kNames[i] : std::string_view("Unset");
}

std::optional<Ease> EaseFromName(std::string_view name) {
    // The match is exact, including case. "Unset" is a known name and returns Ease::Unset, while
    // an empty string returns nothing.
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

}  // namespace Engine
