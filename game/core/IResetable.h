// The reset contract: screens, the camera and the state machine return to their start on the Reset event.
#pragma once

namespace Korvel {

/// Something that returns to its initial state when a level is reloaded.
class IResetable {
public:
    virtual ~IResetable() = default;
    /// Returns to the initial state.
    virtual void Reset() = 0;
    /// Subscribes Reset to EventName::Reset; called once when the implementer is created.
    virtual void SubscribeToResetEvent() = 0;
};

}  // namespace Korvel
