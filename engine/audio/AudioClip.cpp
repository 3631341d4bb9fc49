// Clip storage, levels, and the one-time conversion to the output device's format (linear resampling).
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// Holds interleaved float samples and derives levels and a 16-bit stereo copy from them. Create is
// the way in; the constructor settles the channel count, the rate and whole frames, which the
// later methods divide and index by. DevicePcm fills a mutable cache, so a clip pays for
// conversion when a device first asks for it.
uint64_t gNextClip = 1;
}

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : _name(std::move(name)),
      _data(std::move(samples)),
      _channels(channels == 2 ? 2 : 1),
      _frequency(std::max(1000, frequency)),
      _id(gNextClip++) {
    // A trailing half frame would read past the end when mixing: drop it.
    _data.resize(_data.size() - _data.size() % static_cast<size_t>(_channels));
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int channels,
                                             int frequency) {
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), std::move(samples), channels, frequency));
}

float AudioClip::Peak() const {
    float p = 0;
    for (float s : _data)
        p = std::max(p, std::fabs(s));
    return p;
}

float AudioClip::Rms() const {
    if (_data.empty()) return 0;
    // Summed in double, since adding many small squares in float loses precision on long clips.
    double sum = 0;
    for (float s : _data)
        sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(_data.size())));
}

const std::vector<int16_t>& AudioClip::DevicePcm(int deviceFrequency) const {
    // The cache holds one rate at a time: asking for another refills the same vector, which can
    // move its storage.
    if (_deviceFrequency == deviceFrequency && !_devicePcm.empty()) return _devicePcm;
    const int frames = samples();
    // Source frames per output frame: 22050 Hz to 44100 Hz gives 0.5, so 100 frames become 200 and
    // output frame 3 reads at 1.5, midway between frames 1 and 2.
    const double ratio = static_cast<double>(_frequency) / static_cast<double>(deviceFrequency);
    const auto outFrames = static_cast<size_t>(std::floor(static_cast<double>(frames) / ratio));
    _devicePcm.assign(outFrames * 2, 0);
    // Clamping the frame lets the last one interpolate towards itself; clamping the channel feeds
    // a mono clip to both outputs.
    auto at = [&](int frame, int ch) {
        frame = std::clamp(frame, 0, std::max(0, frames - 1));
        return _data[static_cast<size_t>(frame) * static_cast<size_t>(_channels) +
                     static_cast<size_t>(std::min(ch, _channels - 1))];
    };
    for (size_t i = 0; i < outFrames && frames > 0; ++i) {
        const double src = static_cast<double>(i) * ratio;
        const int f0 = static_cast<int>(src);
        const auto frac = static_cast<float>(src - f0);
        for (int ch = 0; ch < 2; ++ch) {
            const float v = at(f0, ch) + (at(f0 + 1, ch) - at(f0, ch)) * frac;
            _devicePcm[i * 2 + static_cast<size_t>(ch)] =
                static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
        }
    }
    _deviceFrequency = deviceFrequency;
    return _devicePcm;
}

}  // namespace Engine
