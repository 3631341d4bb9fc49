// The brain on the real camera: every frame it updates the virtual cameras, makes the highest priority one
// live, blends over a short time when the live one changes, and gives the result to its camera.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/PoseWriter.h"
#include "engine/render/SiblingLookup.h"
#include "engine/render/VirtualCamera.h"

namespace Engine {

class Camera;

/// The shape of a blend.
enum class CameraBlendStyle { Cut = 0, EaseInOut = 1, Linear = 2 };

/// How a switch between virtual cameras goes.
struct CameraBlendDefinition {
    CameraBlendStyle style = CameraBlendStyle::EaseInOut;
    float time = 1.0f;  ///< Seconds.
};

/// Drives the Camera on its object from the virtual cameras (updates in LateUpdate, after game code moved
/// things).
class CameraBrain : public Behaviour {
public:
    /// The blend used on every switch.
    const CameraBlendDefinition& defaultBlend() const { return _blend; }
    void SetDefaultBlend(const CameraBlendDefinition& b) { _blend = b; }
    /// Runs on real time, so slow motion does not slow blends and follows (default off).
    bool ignoreTimeScale() const { return _ignoreTimeScale; }
    void SetIgnoreTimeScale(bool on) { _ignoreTimeScale = on; }

    /// The live virtual camera, or null when none is enabled.
    VirtualCamera* activeVirtualCamera() const { return _live.Get(); }
    /// Whether a blend is under way.
    /// (A blend ends within a tenth of a millisecond of its time, so frame steps that sum to it finish it.)
    bool isBlending() const { return _blendDuration > 0 && _blendElapsed < _blendDuration - 1e-4f; }
    /// The pose given to the camera last frame.
    const CameraState& outputState() const { return _output; }

    /// One update by dt seconds (LateUpdate calls this with the frame time).
    void ManualUpdate(float dt);
    void LateUpdate() override;

private:
    void ApplyToCamera();

    CameraBlendDefinition _blend;
    bool _ignoreTimeScale = false;
    Handle<VirtualCamera> _live;
    Handle<VirtualCamera> _blendFromCamera;
    CameraState _blendFromState;
    float _blendElapsed = 0;
    float _blendDuration = 0;
    CameraBlendStyle _blendStyle = CameraBlendStyle::EaseInOut;
    CameraState _output;
    bool _hasOutput = false;
    PoseWriter _pose;
    SiblingLookup<Camera> _camera;
};

}  // namespace Engine
