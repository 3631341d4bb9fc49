// The small effects every pickup shares: a burst left behind where the pickup was, and stopping its idle
// motion before it shrinks away.
#pragma once

namespace Engine {
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace DEV::Scripts::Gameplay::Level {

/// Moves a burst under parent (keeping where it is in the world) and plays it, so it outlives the pickup.
void PlayLeftBehind(Engine::ParticleSystem* burst, Engine::Transform* parent);
/// Kills every tween running on the pickup's transform or on any transform below it.
void StopIdleTweens(Engine::Transform* pickup);

}  // namespace DEV::Scripts::Gameplay::Level
