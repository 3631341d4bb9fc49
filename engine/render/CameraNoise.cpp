// Six channels of Perlin noise (three of position, three of rotation), each read along its own row of the
// noise field so they never move in step.
#include "engine/render/CameraNoise.h"

#include "engine/render/SiblingLookup.h"
#include "engine/render/VirtualCamera.h"

namespace Engine {

namespace {
// -1..1 noise on channel k at time t.
float Channel(int k, float t) {
    return Mathf::PerlinNoise(t, 17.31f * static_cast<float>(k + 1)) * 2.0f - 1.0f;
}
}  // namespace

CameraNoise::CameraNoise() {
    LifeCount<CameraNoise>::Bump();
}

CameraNoise::~CameraNoise() {
    LifeCount<CameraNoise>::Bump();
}

void CameraNoise::Apply(CameraState& state, float dt) {
    _time += std::max(0.0f, dt) * _frequency * _frequencyGain;
    if (_amplitudeGain == 0.0f) return;
    const float g = _amplitudeGain;
    const Vector3 offset{Channel(0, _time) * _positionAmplitude.x * g,
                         Channel(1, _time) * _positionAmplitude.y * g,
                         Channel(2, _time) * _positionAmplitude.z * g};
    const Quaternion turn = Quaternion::Euler(Channel(3, _time) * _rotationAmplitude.x * g,
                                              Channel(4, _time) * _rotationAmplitude.y * g,
                                              Channel(5, _time) * _rotationAmplitude.z * g);
    state.position += state.rotation * offset;
    state.rotation = state.rotation * turn;
}

}  // namespace Engine
