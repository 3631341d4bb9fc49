// One frame as the GPU backends receive it: per camera, the matrices, the light, the sky, and the instance
// data of every batch. The render system records it; the GL backend draws it, the null backend counts it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshInstance.h"
#include "engine/render/ParticleSystem.h"

namespace Engine {

/// A run of instances of one mesh drawn together.
struct MeshBatch {
    const Mesh* mesh = nullptr;
    uint32_t firstInstance = 0;
    uint32_t instanceCount = 0;
    bool castShadows = true;
};

/// Per-instance data of a particle billboard.
struct ParticleInstance {
    float position[3];  ///< World metres.
    float size;         ///< Metres across.
    float color[4];
};

/// The particles of one system.
struct ParticleBatch {
    uint32_t firstInstance = 0;
    uint32_t instanceCount = 0;
    ParticleBlendMode blendMode = ParticleBlendMode::Alpha;
    bool softEdges = true;
};

/// Everything one camera draws.
struct ViewPacket {
    Rect viewport;  ///< Pixels, bottom-left origin.
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color background;
    Matrix4x4 view, projection, viewProjection, inverseViewProjection;
    Vector3 cameraPosition, cameraRight, cameraUp;

    bool drawSky = false;
    Color skyTop, skyHorizon, skyBottom;
    float skyExponent = 1.0f;

    bool hasSun = false;
    Vector3 toSun;   ///< Unit vector from surfaces toward the light.
    Color sunColor;  ///< Colour times intensity.
    Color ambientSky, ambientGround;
    bool shadows = false;
    float shadowStrength = 0;
    Matrix4x4 shadowViewProjection;
    float shadowTexelWorld = 0;  ///< Metres per shadow-map texel.
    float shadowDepthRange = 1;  ///< Metres the shadow map's depth spans.

    bool fog = false;
    Color fogColor;
    float fogStart = 0, fogEnd = 1;

    std::vector<MeshInstance> instances;
    std::vector<MeshBatch> opaque;       ///< Grouped by mesh.
    std::vector<MeshBatch> transparent;  ///< Back to front.
    std::vector<ParticleInstance> particles;
    std::vector<ParticleBatch> particleBatches;

    /// Empties the lists but keeps their memory for the next frame.
    void Clear() {
        instances.clear();
        opaque.clear();
        transparent.clear();
        particles.clear();
        particleBatches.clear();
    }
};

/// A frame: the drawable size and the views in drawing order.
struct FramePacket {
    int width = 0, height = 0;
    std::vector<ViewPacket> views;
    size_t viewCount = 0;  ///< Views in use (the vector keeps spares to reuse their memory).
};

}  // namespace Engine
