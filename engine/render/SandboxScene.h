// The sandbox: a small scene read from JSON (a floor, lit primitives, a particle burst, a moving camera) that
// the executable shows until the game's own scenes exist. Deliberately small and separate from the prefab
// format of the assets module.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

/// Moves its object on a circle around a centre at a height, facing the centre (the sandbox's camera rig).
class Orbit : public Behaviour {
public:
    Vector3 center;                  ///< Metres.
    float radius = 10.0f;            ///< Metres.
    float height = 5.0f;             ///< Metres above the centre.
    float degreesPerSecond = 10.0f;  ///< Angular speed.
    float angle = 0.0f;              ///< Degrees, 0 is -Z from the centre.
    void Start() override { Place(); }
    void Update() override;

private:
    void Place();
};

/// Turns its object at a constant rate.
class Spin : public Behaviour {
public:
    Vector3 degreesPerSecond{0, 45, 0};  ///< Euler rates.
    void Update() override;
};

/// Builds the sandbox from its JSON file.
class SandboxScene {
public:
    /// Reads and builds the scene; every problem is reported with the file, object path and field, and the
    /// rest is built anyway. Returns the root objects made (empty when the file cannot be read at all).
    static std::vector<GameObject*> Load(const std::string& path, std::vector<std::string>* errors = nullptr);
    /// The same from JSON text (sourceName names it in errors).
    static std::vector<GameObject*> LoadText(const std::string& text, const std::string& sourceName,
                                             std::vector<std::string>* errors = nullptr);
};

}  // namespace Engine
