// Choosing the live virtual camera, blending on a switch and driving the real camera.
#include "engine/render/CameraBrain.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Engine {

namespace {
float Shape(CameraBlendStyle style, float t) {
    t = Mathf::Clamp01(t);
    switch (style) {
        case CameraBlendStyle::Cut:
            return 1.0f;
        case CameraBlendStyle::Linear:
            return t;
        case CameraBlendStyle::EaseInOut:
            return t * t * (3.0f - 2.0f * t);
    }
    return t;
}
}  // namespace

void CameraBrain::ManualUpdate(float dt) {
    // Every enabled virtual camera keeps its pose current, so a switch blends from where it really is.
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : VirtualCamera::All()) {
        v->UpdateState(dt);
        // Equal priorities go to the higher activation stamp, so the choice does not depend on the
        // order of the list.
        if (!best || v->priority() > best->priority() ||
            (v->priority() == best->priority() && v->activationStamp() > best->activationStamp()))
            best = v;
    }
    if (!best) return;

    VirtualCamera* previous = _live.Get();
    if (best != previous) {
        // With no earlier output, or a previous camera whose handle gives null, there is nothing
        // to blend from and the switch is a cut.
        if (previous && _hasOutput && _blend.style != CameraBlendStyle::Cut && _blend.time > 0) {
            // Mid-blend switches start from what the camera shows now; otherwise from the previous camera,
            // live.
            if (isBlending()) {
                // The null handle keeps the refresh below from replacing this frozen state.
                _blendFromCamera = nullptr;
                _blendFromState = _output;
            } else {
                _blendFromCamera = previous;
                _blendFromState = previous->state();
            }
            // Elapsed time starts at 0 and dt is added from the next update on, so the frame of
            // the switch still shows the starting pose.
            _blendElapsed = 0;
            // Duration and style are copied, so SetDefaultBlend does not disturb a blend under
            // way.
            _blendDuration = _blend.time;
            _blendStyle = _blend.style;
        } else {
            _blendDuration = 0;
        }
        _live = best;
    } else if (isBlending()) {
        _blendElapsed += dt;
    }

    if (isBlending()) {
        // Following the old camera keeps its motion going during the blend; if it is gone, its
        // last state read here stays in use.
        if (VirtualCamera* from = _blendFromCamera.Get()) _blendFromState = from->state();
        _output = CameraState::Lerp(_blendFromState, best->state(),
                                    Shape(_blendStyle, _blendElapsed / _blendDuration));
    } else {
        _blendDuration = 0;
        _output = best->state();
    }
    _hasOutput = true;
    ApplyToCamera();
}

void CameraBrain::ApplyToCamera() {
    _pose.Write(*transform(), _output.position, _output.rotation);
    if (Camera* cam = _camera.Get(*this)) {
        cam->SetFieldOfView(_output.lens.fieldOfView);
        cam->SetOrthographicSize(_output.lens.orthographicSize);
        cam->SetNearClipPlane(_output.lens.nearClipPlane);
        cam->SetFarClipPlane(_output.lens.farClipPlane);
    }
}

void CameraBrain::LateUpdate() {
    ManualUpdate(_ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
}

}  // namespace Engine
