// Audio types as data names them. Clips are synthesised at start-up into the sound bank, so data names a clip
// by its sound name ("hit"); a name the bank does not hold leaves the source silent.
#include "engine/audio/AudioRegistration.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"

namespace Engine {

void RegisterAudioTypes(TypeRegistry& r) {
    r.Component<AudioSource>("AudioSource")
        .Custom<std::string>(
            "clip", [](AudioSource& s, const std::string& name) { s.SetClip(SoundBank::Get(name)); },
            [](const AudioSource& src, AudioSource& dst) { dst.SetClip(src.clip()); })
        .Property("volume", &AudioSource::volume, &AudioSource::SetVolume)
        .Property("loop", &AudioSource::loop, &AudioSource::SetLoop)
        .Property("mute", &AudioSource::mute, &AudioSource::SetMute)
        .Property("playOnAwake", &AudioSource::playOnAwake, &AudioSource::SetPlayOnAwake)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause);
}

}  // namespace Engine
