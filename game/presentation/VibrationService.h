// One haptic preset per game moment. The global switch lives in the haptics service, set by the settings
// panel.
#pragma once

namespace DEV::Scripts::Presentation {

/// Haptics of the game's moments; none of these tests the settings switch themselves.
class VibrationService {
public:
    /// Selection, and the debug line "Button click vibration".
    static void ButtonClick();
    /// Selection: a flying coin or key reaches its counter.
    static void AddInCounter();
    /// Selection: a collectible is picked up.
    static void CollectSomething();
    /// Soft impact: a destructible object breaks.
    static void BoxDestroy();
    /// Soft impact: an enemy's death sequence.
    static void EnemyDead();
    /// Success.
    static void BuySkin();
    /// Success: the chest mini-game opens.
    static void OpenChestScreen();
    /// Success: the won-level sequence.
    static void LevelComplete();
    /// Failure: entering LevelFailed from Gameplay.
    static void LevelFail();
    /// Light impact.
    static void EndGameClick();
    /// Heavy impact: the player's damage blink.
    static void ApplyDamage();
    /// Success: a body-part kill that starts the kill-cam.
    static void SlowMoEffect();
    /// Heavy impact: a med-kit heals the player.
    static void KeepMedKit();
};

}  // namespace DEV::Scripts::Presentation
