// The in-house SDK's bootstrap in the first scene: loads the SDK settings, waits a frame, logs its start
// and asks the content loader for the game scene.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/core/ServiceForward.h"

namespace Engine {
class TypeRegistry;
}

namespace Korvel::Internal {

struct KorvelSettings;

/// The SDK bootstrap; exactly one lives for the whole run.
class KorvelInternalBehaviour : public Engine::Behaviour {
public:
    void Construct(DEV::Scripts::Core::ContentLoader* contentLoader);
    /// The live bootstrap, or null.
    static KorvelInternalBehaviour* Instance();
    /// The loaded SDK settings record.
    const KorvelSettings* Settings() const { return _korvelSettings.get(); }

    void Awake() override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Routine LoadGame();
    Engine::Routine InitNotifications();

    DEV::Scripts::Core::ContentLoader* _contentLoader = nullptr;
    std::shared_ptr<KorvelSettings> _korvelSettings;
};

}  // namespace Korvel::Internal
