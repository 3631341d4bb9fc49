// A dark copy of a label drawn just behind it, so bright HUD words read over any scene: it mirrors the
// label's text and size every frame, whoever changes them.
#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Text;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::UI {

/// Keeps the Text on its object showing what the source label shows.
class TextShadow : public Engine::Behaviour {
public:
    /// Copies the source's text and size when they changed.
    void LateUpdate() override;
    /// Takes the text on its own object.
    void Awake() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Text* _source = nullptr;
    Engine::Text* _shadow = nullptr;
};

}  // namespace DEV::Scripts::UI
