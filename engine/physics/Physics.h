// Scene queries and global physics settings: gravity, the layer collision matrix, ignored collider pairs,
// overlap spheres and ray casts against the current PhysicsWorld.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace Engine {

/// Static access to the physics of the current PhysicsWorld. Settings outlive worlds; queries without a
/// world find nothing.
class Physics {
public:
    /// Every layer.
    static constexpr int32_t AllLayers = -1;
    /// Every layer but "Ignore Raycast" (layer 2).
    static constexpr int32_t DefaultRaycastLayers = ~(1 << 2);

    /// Gravity acceleration, metres per second squared (default (0, -9.81, 0)).
    static Vector3 gravity();
    static void SetGravity(const Vector3& metresPerSecondSquared);

    /// Colliders whose shape reaches into the sphere, on layers in layerMask, in a stable order.
    static std::vector<Collider*> OverlapSphere(
        const Vector3& center, float radius, int32_t layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    /// The nearest collider on the ray within maxDistance (metres); fills hit when given.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = 1e30f,
                        int32_t layerMask = DefaultRaycastLayers, RaycastHit* hit = nullptr,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    /// Every collider on the ray within maxDistance, nearest first.
    static std::vector<RaycastHit> RaycastAll(
        const Vector3& origin, const Vector3& direction, float maxDistance = 1e30f,
        int32_t layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

    /// Makes two colliders pass through each other (or collide again).
    static void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
    /// Whether the pair is ignored.
    static bool GetIgnoreCollision(const Collider* a, const Collider* b);
    /// Makes every collider of layer1 pass through every collider of layer2 (layers 0..31, else
    /// out_of_range).
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    /// Whether the layers are set to pass through each other.
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    /// Whether colliders of the two layers collide.
    static bool LayersCollide(int layer1, int layer2);

    /// Solver iterations when no body asks for more (default 10).
    static int defaultSolverIterations();
    static void SetDefaultSolverIterations(int count);

    /// Puts gravity, the layer matrix and ignored pairs back to their defaults.
    static void ResetSettings();
};

}  // namespace Engine
