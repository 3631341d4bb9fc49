// Music and sound effects of the game scene, gated by the stored music switch ("isMusicEnabled").
#pragma once

#include "engine/core/Component.h"

namespace Engine {
class AudioSource;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::Core {
class GameStateManager;
}

namespace DEV::Scripts::Presentation {

/// Plays the background music and every effect; music volume follows the game state.
class AudioSourceManager : public Engine::Behaviour {
public:
    void Construct(Core::GameStateManager* gameStateManager);

    void MainMusicToBaseVolume();
    void MainMusicToHalfVolume();
    void MainMusicEnable();
    void MainMusicDisable();
    void PlayMainMenuSound();
    void StopMainMenuSound();

    void WinSound();
    void LoseSound();
    void EnemyBlow();
    void EnemyDeath();
    void EnemyDeathWithSlowMo();
    void Explode();
    void CoinCollectedSound();
    void GemCollectedSound();
    void KeyCollectedSound();
    void BoxDestroy();
    void ButtonClickSound();
    void LandInCounterSound();
    void OpenChestSound();
    void SkinBoughtSound();
    void NotEnoughMoneySound();

    /// Whether the stored music switch is on (it gates music changes and every effect).
    static bool IsMusicEnabled();

    void Awake() override;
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
};

}  // namespace DEV::Scripts::Presentation
