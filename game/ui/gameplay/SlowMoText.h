// The praise word of a slow-motion headshot ("PERFECT!", "SWEET!", ...), picked at random and translated.
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"

namespace Engine {
class GameObject;
class Text;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::UI {

/// Shows one of four praise words until hidden.
class SlowMoText : public Engine::Behaviour {
public:
    /// Shows a praise chosen uniformly at random.
    void Show();
    /// Hides the praise.
    void Hide();
    /// Picks a new praise in the current language.
    void Localize();

    /// The praise terms, in order.
    static const std::array<std::string, 4>& Praises();

    /// Follows language changes.
    void Awake() override;
    /// A disabled praise hides.
    void OnDisable() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void WriteRandomPraise();

    Engine::GameObject* _content = nullptr;
    Engine::Text* _text = nullptr;
};

}  // namespace DEV::Scripts::UI
