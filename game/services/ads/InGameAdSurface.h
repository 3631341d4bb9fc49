// An advertising billboard in a level: once in-game advertising has started (and consent was not refused) it
// shows the served creatives in turn; before that, or without consent, it shows its neutral placeholder.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {
class Renderer;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::Services {

/// A level surface that carries in-game adverts.
class InGameAdSurface : public Engine::Behaviour {
public:
    /// Whether an advert is on the surface now.
    bool Serving() const { return _serving; }
    /// The creative shown (-1 for the placeholder).
    int CreativeIndex() const { return _serving ? _index : -1; }

    void Awake() override;
    /// Follows the service's state and turns the creatives on game time.
    void Update() override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void Apply();

    Engine::Renderer* _renderer = nullptr;
    Engine::Color _placeholderColor{0.35f, 0.35f, 0.38f, 1};
    std::vector<Engine::Color> _creatives{{0.95f, 0.55f, 0.15f, 1}, {0.2f, 0.6f, 0.95f, 1}};
    float _rotateSeconds = 8.0f;
    bool _serving = false;
    int _index = 0;
    float _shownFor = 0;
    bool _applied = false;
};

}  // namespace DEV::Scripts::Services
