// The install-attribution service of our own: the advert mediation starts it once it has initialised, telling
// it whether the player's consent is still to be asked. There is no outside attribution backend here; the
// service records its state and says so in the log, which is what the game relies on.
#pragma once

namespace Engine {

/// Install attribution (local layer).
class Attribution {
public:
    /// Starts attribution; consentRequired tells it that no consent answer is stored yet.
    static void Initialize(bool consentRequired);
    /// Whether Initialize has run.
    static bool initialized();
    /// The flag given to Initialize.
    static bool consentRequired();
    /// Back to the state before Initialize (tests).
    static void Reset();
};

}  // namespace Engine
