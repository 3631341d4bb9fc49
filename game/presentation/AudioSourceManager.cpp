// The game scene's sounds: the music's level per game state and every effect, all behind the music switch.
#include "game/presentation/AudioSourceManager.h"

#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/PreferenceStore.h"
#include "game/core/GameStateManager.h"
#include "game/save/PreferenceKeys.h"

namespace DEV::Scripts::Presentation {

using Korvel::GameState;

// Until this has run, MainMusicEnable resumes the music but picks no level for it.
void AudioSourceManager::Construct(Core::GameStateManager* gameStateManager) {
    _gameStateManager = gameStateManager;
}

// The preference is read on each call, so a flipped switch counts from the next sound or level
// change on. Sounds already playing are not touched here.
bool AudioSourceManager::IsMusicEnabled() {
    return Engine::PlayerPrefs::GetInt(Save::PreferenceKeys::IsMusicEnabled) != 0;
}

void AudioSourceManager::Awake() {
    if (!_mainMenu) return;
    // Starting and pausing at once leaves the music held at its beginning, so the later UnPause
    // calls have a started source to resume.
    _mainMenu->Play();
    _mainMenu->Pause();
}

// All level changes in this file go through here, so one fade at most drives the music's volume.
// Zero or negative seconds set the level at once.
void AudioSourceManager::FadeMusic(float volume, float seconds) {
    // The old fade must end first, or two fades would write the same volume each frame. This also
    // comes before the immediate branch, so a fade still running can't overwrite a level just set.
    if (Engine::Tween* running = _musicFade.Get()) running->Kill();
    _musicFade.Reset();
    Engine::AudioSource* music = _mainMenu;
    if (!music) return;
    if (seconds <= 0) {
        music->SetVolume(volume);
        return;
    }
    // Real time: a popup that stops the game (time scale 0) or the kill-cam must not hold a level change.
    _musicFade = Engine::Tween::To<float>([music] { return music->volume(); },
                                          [music](const float& v) { music->SetVolume(v); }, volume, seconds)
                     ->SetUpdate(true)
                     ->SetTarget(music);
}

// The fade starts from whatever the volume is now, so a change of state in the middle of another
// fade carries on from the level reached.
void AudioSourceManager::MainMusicToBaseVolume() {
    if (IsMusicEnabled()) FadeMusic(kBaseVolume, kFadeSeconds);
}

void AudioSourceManager::MainMusicToHalfVolume() {
    if (IsMusicEnabled()) FadeMusic(kHalfVolume, kFadeSeconds);
}

// The level changes below ask the music switch themselves, so the preference must already be on
// when this is called; otherwise the source resumes at its old volume.
void AudioSourceManager::MainMusicEnable() {
    if (_mainMenu) _mainMenu->UnPause();
    if (!_gameStateManager) return;
    // Other states keep the volume the music had; their next change sets a level.
    switch (_gameStateManager->CurrentGameState()) {
        case GameState::MainMenu:
            MainMusicToBaseVolume();
            break;
        case GameState::Shop:
            MainMusicToHalfVolume();
            break;
        default:
            break;
    }
}

// The switch is not asked, so this also works once the preference has been turned off. The volume
// stays at zero until a later level change raises it.
void AudioSourceManager::MainMusicDisable() {
    FadeMusic(0.0f, 0.0f);
    if (_mainMenu) _mainMenu->Pause();
}

void AudioSourceManager::PlayMainMenuSound() {
    if (!IsMusicEnabled() || !_mainMenu) return;
    // The first call ends any running fade and drops the volume to zero at once, so the second one
    // rises from silence and not from the level left over.
    FadeMusic(0.0f, 0.0f);
    FadeMusic(kBaseVolume, kFadeSeconds);
    _mainMenu->UnPause();
}

void AudioSourceManager::StopMainMenuSound() {
    // With the switch off the music is left as it is, volume included.
    if (!IsMusicEnabled() || !_mainMenu) return;
    FadeMusic(0.0f, kFadeSeconds);
    _mainMenu->Pause();
}

// Every effect below passes through here, so the switch and the null check are kept in one place.
// An effect without a source is skipped silently.
void AudioSourceManager::PlayEffect(Engine::AudioSource* source) {
    if (source && IsMusicEnabled()) source->Play();
}

void AudioSourceManager::WinSound() {
    PlayEffect(_win);
}
void AudioSourceManager::LoseSound() {
    PlayEffect(_lose);
}
void AudioSourceManager::EnemyBlow() {
    PlayEffect(_enemyBlow);
}
void AudioSourceManager::EnemyDeath() {
    PlayEffect(_playerKillEnemy);
}
// Slow-motion kills have a source of their own, so a caller picks this or EnemyDeath for a kill;
// neither plays the other's sound.
void AudioSourceManager::EnemyDeathWithSlowMo() {
    PlayEffect(_playerKillEnemyWithSlowMo);
}
void AudioSourceManager::Explode() {
    PlayEffect(_explosion);
}
void AudioSourceManager::CoinCollectedSound() {
    PlayEffect(_coinCollected);
}
void AudioSourceManager::GemCollectedSound() {
    PlayEffect(_gemCollected);
}
void AudioSourceManager::KeyCollectedSound() {
    PlayEffect(_keyCollected);
}
void AudioSourceManager::BoxDestroy() {
    PlayEffect(_boxDestroy);
}
void AudioSourceManager::ButtonClickSound() {
    PlayEffect(_buttonClick);
}
void AudioSourceManager::LandInCounterSound() {
    PlayEffect(_landInCounter);
}
void AudioSourceManager::OpenChestSound() {
    PlayEffect(_chestOpen);
}
void AudioSourceManager::SkinBoughtSound() {
    PlayEffect(_skinBought);
}
void AudioSourceManager::NotEnoughMoneySound() {
    PlayEffect(_skinNotEnoughMoney);
}

void AudioSourceManager::RegisterType(Engine::TypeRegistry& registry) {
    using A = AudioSourceManager;
    // Data finds the sources by these strings, so renaming one here means changing the authored
    // data as well.
    registry.Component<A>("AudioSourceManager")
        .Field("_mainMenu", &A::_mainMenu)
        .Field("_win", &A::_win)
        .Field("_lose", &A::_lose)
        .Field("_enemyBlow", &A::_enemyBlow)
        .Field("_playerKillEnemy", &A::_playerKillEnemy)
        .Field("_playerKillEnemyWithSlowMo", &A::_playerKillEnemyWithSlowMo)
        .Field("_explosion", &A::_explosion)
        .Field("_coinCollected", &A::_coinCollected)
        .Field("_gemCollected", &A::_gemCollected)
        .Field("_keyCollected", &A::_keyCollected)
        .Field("_boxDestroy", &A::_boxDestroy)
        .Field("_buttonClick", &A::_buttonClick)
        .Field("_landInCounter", &A::_landInCounter)
        .Field("_chestOpen", &A::_chestOpen)
        .Field("_skinBought", &A::_skinBought)
        .Field("_skinNotEnoughMoney", &A::_skinNotEnoughMoney)
        .Construct(&A::Construct);
}

}  // namespace DEV::Scripts::Presentation
