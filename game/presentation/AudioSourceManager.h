// Music and sound effects of the game scene, gated by the stored music switch ("isMusicEnabled").
#pragma once

#include "engine/core/Component.h"
#include "game/core/ServiceForward.h"

namespace Engine {
class AudioSource;
class Tween;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::Presentation {

/// Plays the background music and every effect; music volume follows the game state.
class AudioSourceManager : public Engine::Behaviour {
public:
    /// Music volume in the main menu.
    static constexpr float kBaseVolume = 0.3f;
    /// Music volume in gameplay and the shop.
    static constexpr float kHalfVolume = 0.15f;
    /// Seconds a music level change takes.
    static constexpr float kFadeSeconds = 1.0f;

    /// Receives the game state, which decides the music level when music is switched back on.
    void Construct(Core::GameStateManager* gameStateManager);

    /// Music switch on: fade the music to 0.3 over 1 s.
    void MainMusicToBaseVolume();
    /// Music switch on: fade the music to 0.15 over 1 s.
    void MainMusicToHalfVolume();
    /// Resumes the music; in MainMenu or Shop also sets that state's level.
    void MainMusicEnable();
    /// Silences the music at once and pauses it.
    void MainMusicDisable();
    /// Music switch on: from silence, fade to 0.3 over 1 s and resume.
    void PlayMainMenuSound();
    /// Music switch on: fade to 0 over 1 s and pause at once.
    void StopMainMenuSound();

    /// The won-level sound.
    void WinSound();
    /// The lost-level sound.
    void LoseSound();
    /// An enemy takes damage.
    void EnemyBlow();
    /// An enemy body part is destroyed without the kill-cam.
    void EnemyDeath();
    /// An enemy body part is destroyed with the kill-cam.
    void EnemyDeathWithSlowMo();
    /// A bomber or a barrel explodes.
    void Explode();
    /// A coin is picked up.
    void CoinCollectedSound();
    /// A gem is picked up.
    void GemCollectedSound();
    /// A key is picked up.
    void KeyCollectedSound();
    /// A box breaks.
    void BoxDestroy();
    /// A button with a click sound is clicked.
    void ButtonClickSound();
    /// A flying coin or key reaches its counter.
    void LandInCounterSound();
    /// A chest of the mini-game opens.
    void OpenChestSound();
    /// A skin is bought.
    void SkinBoughtSound();
    /// A purchase fails for lack of money.
    void NotEnoughMoneySound();

    /// Whether the stored music switch is on (any non-zero value; it gates music changes and every effect).
    static bool IsMusicEnabled();
    /// The background music's source, or null.
    Engine::AudioSource* MusicSource() const { return _mainMenu; }

    /// Starts the music and pauses it at once, so a later resume continues it.
    void Awake() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void PlayEffect(Engine::AudioSource* source);
    void FadeMusic(float volume, float seconds);

    Core::GameStateManager* _gameStateManager = nullptr;
    Engine::AudioSource* _mainMenu = nullptr;
    Engine::AudioSource* _win = nullptr;
    Engine::AudioSource* _lose = nullptr;
    Engine::AudioSource* _enemyBlow = nullptr;
    Engine::AudioSource* _playerKillEnemy = nullptr;
    Engine::AudioSource* _playerKillEnemyWithSlowMo = nullptr;
    Engine::AudioSource* _explosion = nullptr;
    Engine::AudioSource* _coinCollected = nullptr;
    Engine::AudioSource* _gemCollected = nullptr;
    Engine::AudioSource* _keyCollected = nullptr;
    Engine::AudioSource* _boxDestroy = nullptr;
    Engine::AudioSource* _buttonClick = nullptr;
    Engine::AudioSource* _landInCounter = nullptr;
    Engine::AudioSource* _chestOpen = nullptr;
    Engine::AudioSource* _skinBought = nullptr;
    Engine::AudioSource* _skinNotEnoughMoney = nullptr;
    // The running music fade; a new one replaces it so the latest level change wins.
    Engine::Handle<Engine::Tween> _musicFade;
};

}  // namespace DEV::Scripts::Presentation
