// The level complete screen in its first form: a titled panel whose continue button counts the won level
// and loads the next one. The multiplier bar, the rewards and the skin progress come with the full screen.
#pragma once

#include <string>

#include "game/save/SaveEnums.h"

#include "game/core/ServiceForward.h"
#include "game/ui/framework/BaseMenuScreen.h"

namespace Engine {
class Button;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::UI {

/// Shown after a won base level.
class LevelCompleteScreen : public BaseMenuScreen {
public:
    using BaseMenuScreen::Close;

    /// Receives the level counter's owner, the state machine and the loader.
    void Construct(Save::GameSaveManager* gameSaveManager, Core::GameStateManager* gameStateManager,
                   Core::ContentLoader* contentLoader);
    /// Opens the screen with its continue button clickable.
    void Open() override;
    /// The continue button: raises the level counter for the loaded level's kind and loads the next level.
    void NextLevelCall();
    /// On a level reload: the screen goes at once, while the curtains still cover it.
    void Reset() override;

    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

    /// Whether the fighter took a skin try-on pickup in this level (the pending skin offer).
    bool IsSkinPickedUp() const { return _isSkinPickedUp; }
    void SetIsSkinPickedUp(bool value) { _isSkinPickedUp = value; }
    /// The tried skin's identifier.
    int32_t SkinID() const { return _skinID; }
    void SetSkinID(int32_t value) { _skinID = value; }
    /// The tried skin's kind.
    Save::SkinType SkinType() const { return _skinType; }
    void SetSkinType(Save::SkinType value) { _skinType = value; }
    /// The tried skin's picture (a sprite key).
    const std::string& SkinIcon() const { return _skinIcon; }
    void SetSkinIcon(std::string value) { _skinIcon = std::move(value); }

private:
    Save::GameSaveManager* _gameSaveManager = nullptr;
    Core::GameStateManager* _gameStateManager = nullptr;
    Core::ContentLoader* _contentLoader = nullptr;
    Engine::Button* _nextLevelButton = nullptr;
    bool _isSkinPickedUp = false;
    int32_t _skinID = 0;
    Save::SkinType _skinType = Save::SkinType::Weapon;
    std::string _skinIcon;
};

}  // namespace DEV::Scripts::UI
