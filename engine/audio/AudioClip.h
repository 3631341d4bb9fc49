// Audio clips: sample data in memory (interleaved floats), made by the synthesiser or by code.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// A sound held in memory. Immutable once made, so sources can share it.
class AudioClip {
public:
    /// A clip of interleaved samples in -1..1 (channels 1 or 2, frequency in Hz).
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples, int channels,
                                             int frequency);

    const std::string& name() const { return _name; }
    /// Samples per second per channel.
    int frequency() const { return _frequency; }
    /// 1 (mono) or 2 (stereo).
    int channels() const { return _channels; }
    /// Sample frames (samples per channel).
    int samples() const { return static_cast<int>(_data.size() / static_cast<size_t>(_channels)); }
    /// Seconds.
    float length() const { return static_cast<float>(samples()) / static_cast<float>(_frequency); }
    /// The interleaved samples.
    const std::vector<float>& data() const { return _data; }
    /// Largest absolute sample.
    float Peak() const;
    /// Root mean square level of the whole clip.
    float Rms() const;
    /// An id no other clip of this run has.
    uint64_t uniqueId() const { return _id; }

    /// The samples converted for an output device (16-bit stereo at the given rate), made once and kept.
    const std::vector<int16_t>& DevicePcm(int deviceFrequency) const;

private:
    AudioClip(std::string name, std::vector<float> samples, int channels, int frequency);
    std::string _name;
    std::vector<float> _data;
    int _channels;
    int _frequency;
    uint64_t _id;
    mutable std::vector<int16_t> _devicePcm;
    mutable int _deviceFrequency = 0;
};

}  // namespace Engine
