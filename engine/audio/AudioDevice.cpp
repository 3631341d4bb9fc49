// The silent device and the SDL_mixer device. Voices are channel numbers tagged with a generation, so a stale
// handle never stops a channel that has since been given to another sound.
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {

namespace {

// Chooses where voices go and keeps the one installed output device. CreateMixer opens SDL audio
// and hands back a MixerDevice, Install swaps it in, and Current falls back to a shared
// SilentDevice while none is installed. Start hands out int handles, and the mixer's other
// per-voice calls pass theirs through Channel, which turns a stale one into -1 so that the call
// does nothing. The silent device returns nonzero handles too, so callers see a start that worked.
class SilentDevice final : public AudioDevice {
public:
    bool isSilent() const override { return true; }
    int Start(const AudioClip&, float, bool, float) override { return ++_next; }
    void Stop(int) override {}
    void Pause(int) override {}
    void Resume(int) override {}
    void SetVolume(int, float) override {}
    void PauseAll(bool) override {}

private:
    int _next = 0;
};

constexpr int kMaxChannels = 64;

class MixerDevice final : public AudioDevice {
public:
    explicit MixerDevice(int frequency) : _frequency(frequency) {
        _channels.resize(16);
        Mix_AllocateChannels(16);
    }
    // Channels are halted before their chunks are freed, because the mixer reads chunk memory
    // while playing. Closing the mixer and then the subsystem undoes CreateMixer's two opening
    // steps in reverse.
    ~MixerDevice() override {
        Mix_HaltChannel(-1);
        for (auto& c : _channels)
            if (c.chunk) Mix_FreeChunk(c.chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    bool isSilent() const override { return false; }

    int Start(const AudioClip& clip, float offsetSeconds, bool loop, float volume) override {
        const std::vector<int16_t>& pcm = clip.DevicePcm(_frequency);
        const size_t frames = pcm.size() / 2;
        auto first = static_cast<size_t>(std::max(0.0f, offsetSeconds) * static_cast<float>(_frequency));
        // An offset at or past the end, or an empty clip, starts nothing and gives handle 0.
        if (first >= frames) return 0;
        // The chunk points into the clip's converted samples without copying them, and freeing it
        // releases just the chunk. Each frame is two 16-bit values, so the pointer skips first * 2
        // values and the length is 4 bytes per remaining frame.
        Mix_Chunk* chunk =
            Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(pcm.data() + first * 2)),
                              static_cast<Uint32>((frames - first) * 2 * sizeof(int16_t)));
        if (!chunk) return 0;
        int ch = FreeChannel();
        if (ch < 0) {
            Mix_FreeChunk(chunk);
            return 0;
        }
        Slot& s = _channels[static_cast<size_t>(ch)];
        // A finished sound's chunk stays in its slot until the channel is reused or the device
        // closes, so the old one is released here.
        if (s.chunk) Mix_FreeChunk(s.chunk);
        s.chunk = chunk;
        // From here on, handles given out for the channel's previous sound no longer match.
        ++s.generation;
        Mix_Volume(ch, ToMixer(volume));
        // A loop started part-way through would repeat only the tail; the source restarts it at the seam.
        if (Mix_PlayChannel(ch, chunk, loop && first == 0 ? -1 : 0) < 0) return 0;
        return Handle(ch, s.generation);
    }
    void Stop(int voice) override {
        if (const int ch = Channel(voice); ch >= 0) Mix_HaltChannel(ch);
    }
    void Pause(int voice) override {
        if (const int ch = Channel(voice); ch >= 0) Mix_Pause(ch);
    }
    void Resume(int voice) override {
        if (const int ch = Channel(voice); ch >= 0) Mix_Resume(ch);
    }
    void SetVolume(int voice, float volume) override {
        if (const int ch = Channel(voice); ch >= 0) Mix_Volume(ch, ToMixer(volume));
    }
    void PauseAll(bool paused) override {
        if (paused)
            Mix_Pause(-1);
        else
            Mix_Resume(-1);
    }

private:
    struct Slot {
        Mix_Chunk* chunk = nullptr;
        int generation = 0;
    };
    static int ToMixer(float v) {
        return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    }
    // Packs the channel into the low 7 bits and the generation into the 23 above, which keeps the
    // int positive; adding 1 keeps 0 free to mean "no voice". Channel 3 at generation 1 gives (128
    // | 3) + 1 = 132, and Channel undoes it: 131 & 0x7f = 3, 131 >> 7 = 1.
    static int Handle(int ch, int generation) { return ((generation & 0x7fffff) << 7 | ch) + 1; }
    int Channel(int voice) const {
        if (voice <= 0) return -1;
        const int ch = (voice - 1) & 0x7f;
        const int generation = (voice - 1) >> 7;
        if (ch >= static_cast<int>(_channels.size()) ||
            (_channels[static_cast<size_t>(ch)].generation & 0x7fffff) != generation)
            return -1;
        return ch;
    }
    // Takes the first idle channel, else doubles the pool (16, 32, 64) and returns the first new
    // one, whose index is the old size. With 64 busy it gives -1, and no playing sound is cut off.
    int FreeChannel() {
        for (size_t i = 0; i < _channels.size(); ++i)
            if (!Mix_Playing(static_cast<int>(i)) && !Mix_Paused(static_cast<int>(i)))
                return static_cast<int>(i);
        if (_channels.size() >= kMaxChannels) return -1;
        const size_t n = _channels.size();
        _channels.resize(std::min<size_t>(kMaxChannels, n * 2));
        Mix_AllocateChannels(static_cast<int>(_channels.size()));
        return static_cast<int>(n);
    }

    int _frequency;
    std::vector<Slot> _channels;
};

std::unique_ptr<AudioDevice>& Installed() {
    static std::unique_ptr<AudioDevice> device;
    return device;
}

}  // namespace

AudioDevice& AudioDevice::Current() {
    static SilentDevice silent;
    return Installed() ? *Installed() : silent;
}

// The caller receives ownership of the old device and can put it back later.
std::unique_ptr<AudioDevice> AudioDevice::Install(std::unique_ptr<AudioDevice> device) {
    std::unique_ptr<AudioDevice> old = std::move(Installed());
    Installed() = std::move(device);
    return old;
}

std::unique_ptr<AudioDevice> AudioDevice::CreateMixer(int frequency, int bufferFrames, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = std::string("SDL audio: ") + SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(frequency, AUDIO_S16SYS, 2, std::max(256, bufferFrames)) != 0) {
        if (error) *error = std::string("SDL_mixer: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int actual = frequency, channels = 2;
    Uint16 format = 0;
    // The opened output may differ from the request, so the real rate is read back and given to
    // the device, which converts clips to it. Start writes 16-bit stereo, hence the refusal of
    // other layouts.
    Mix_QuerySpec(&actual, &format, &channels);
    if (format != AUDIO_S16SYS || channels != 2) {
        if (error) *error = "the audio device does not take 16-bit stereo";
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Log::Info("Audio on {} at {} Hz", SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?",
              actual);
    return std::make_unique<MixerDevice>(actual);
}

}  // namespace Engine
