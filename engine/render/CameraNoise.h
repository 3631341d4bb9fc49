// Perlin-noise camera shake: a virtual camera with this component wobbles in position and rotation. The
// amplitude gain scales it (0 holds still), so a shake is "set the gain, wait, set it back to 0".
#pragma once

#include "engine/core/Component.h"

namespace Engine {

struct CameraState;

/// Smooth random wobble added to a virtual camera's pose.
class CameraNoise : public Behaviour {
public:
    CameraNoise();
    ~CameraNoise() override;

    /// Multiplies every amplitude (default 1; 0 switches the noise off).
    float amplitudeGain() const { return _amplitudeGain; }
    void SetAmplitudeGain(float g) { _amplitudeGain = g; }
    /// Multiplies the frequency (default 1).
    float frequencyGain() const { return _frequencyGain; }
    void SetFrequencyGain(float g) { _frequencyGain = g; }
    /// Largest position offsets along the camera's own axes, metres, at gain 1.
    const Vector3& positionAmplitude() const { return _positionAmplitude; }
    void SetPositionAmplitude(const Vector3& a) { _positionAmplitude = a; }
    /// Largest turns about the camera's own axes (pitch, yaw, roll), degrees, at gain 1.
    const Vector3& rotationAmplitude() const { return _rotationAmplitude; }
    void SetRotationAmplitude(const Vector3& a) { _rotationAmplitude = a; }
    /// Wobbles per second at gain 1.
    float frequency() const { return _frequency; }
    void SetFrequency(float hz) { _frequency = hz; }

    /// Advances the noise by dt seconds and adds it to a pose.
    void Apply(CameraState& state, float dt);

private:
    float _amplitudeGain = 1.0f;
    float _frequencyGain = 1.0f;
    Vector3 _positionAmplitude{0.05f, 0.05f, 0.02f};
    Vector3 _rotationAmplitude{0.6f, 0.6f, 0.4f};
    float _frequency = 2.0f;
    float _time = 0;
};

}  // namespace Engine
