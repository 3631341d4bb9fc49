// Registration of the audio types data can name.
#pragma once

#include "engine/core/TypeRegistry.h"

namespace Engine {

/// Registers AudioSource (its clip named by sound name, as the sound bank knows it). Safe to repeat.
void RegisterAudioTypes(TypeRegistry& registry = TypeRegistry::Global());

}  // namespace Engine
