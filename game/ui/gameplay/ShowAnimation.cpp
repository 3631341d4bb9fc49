// The listeners are bound in data, next to the widget whose look they animate.
#include "game/ui/gameplay/ShowAnimation.h"

#include "engine/core/TypeRegistry.h"

namespace DEV::Scripts::UI {

void ShowAnimation::OnEnable() {
    _onShow.Invoke();
}

void ShowAnimation::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<ShowAnimation>("ShowAnimation").Field("_onShow", &ShowAnimation::_onShow);
}

}  // namespace DEV::Scripts::UI
