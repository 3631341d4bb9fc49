// App-open and next-day retention lines of the in-house SDK (log lines only).
#pragma once

#include "engine/core/Component.h"

namespace Engine {
class TypeRegistry;
}

namespace Korvel::Internal::Scripts {

/// Logs the app open and, on the day after the first launch, the retention line.
class OpenEventScript : public Engine::Behaviour {
public:
    void Start() override;
    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Korvel::Internal::Scripts
