// Device selection with a quiet fall-back: a machine without sound still runs the game.
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

namespace Engine {

AudioSystem::AudioSystem(const AudioSystemDef& def) {
    if (def.silent) return;
    std::string error;
    auto device = AudioDevice::CreateMixer(def.frequency, def.bufferFrames, &error);
    if (!device) {
        Log::Warning("No sound: {}", error);
        return;
    }
    _silent = false;
    _previous = AudioDevice::Install(std::move(device));
}

AudioSystem::~AudioSystem() {
    if (!_silent) AudioDevice::Install(std::move(_previous));
}

}  // namespace Engine
