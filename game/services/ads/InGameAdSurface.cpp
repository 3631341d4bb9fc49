// Billboard state. The colour goes through the renderer's property block, so billboards sharing one material
// can show different creatives.
#include "game/services/ads/InGameAdSurface.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "game/services/ads/InGameAdsBridge.h"

namespace DEV::Scripts::Services {

// Polls the in-game advert bridge each frame and paints the renderer with either a creative's
// colour or the placeholder. Update works out the state and the index, and Apply writes the colour
// only after a change. An empty creative list counts as not serving, which protects both the
// modulo and the lookup.
void InGameAdSurface::Awake() {
    if (!_renderer) _renderer = gameObject()->GetComponent<Engine::Renderer>();
    Apply();
}

void InGameAdSurface::Update() {
    InGameAdsBridge* bridge = InGameAdsBridge::instance();
    // Only a consent value of zero blocks adverts; any other value lets them run.
    const bool serve = bridge && bridge->Initialized() && bridge->ConsentValue() != 0 && !_creatives.empty();
    bool changed = serve != _serving;
    _serving = serve;
    // A rotation time of zero or less keeps the current creative up.
    if (_serving && _rotateSeconds > 0) {
        _shownFor += Engine::Time::deltaTime();
        if (_shownFor >= _rotateSeconds) {
            _shownFor = 0;
            // Wraps at the end: with two creatives, index 1 becomes 2 % 2 = 0.
            _index = (_index + 1) % static_cast<int>(_creatives.size());
            changed = true;
        }
    }
    if (changed || !_applied) Apply();
}

void InGameAdSurface::Apply() {
    _applied = true;
    if (!_renderer) return;
    Engine::MaterialPropertyBlock block;
    // Reads the current block first so its other properties survive the write.
    _renderer->GetPropertyBlock(block);
    block.SetColor("_BaseColor", _serving ? _creatives[static_cast<size_t>(_index)] : _placeholderColor);
    _renderer->SetPropertyBlock(block);
}

void InGameAdSurface::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<InGameAdSurface>("InGameAdSurface")
        .Field("_renderer", &InGameAdSurface::_renderer)
        .Field("_placeholderColor", &InGameAdSurface::_placeholderColor)
        .Field("_creatives", &InGameAdSurface::_creatives)
        .Field("_rotateSeconds", &InGameAdSurface::_rotateSeconds);
}

}  // namespace DEV::Scripts::Services
