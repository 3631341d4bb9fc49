// The main menu over a freshly loaded base level: the level header, the progress row, the hint to touch and
// the buttons that lead away from the level. This is the menu's first form: the buttons light up together,
// without the level thresholds, tutorials and arena timer that come with the full menu.
#pragma once

#include <vector>

#include "game/core/ServiceForward.h"
#include "game/ui/framework/BaseMenuScreen.h"

namespace Engine {
class Button;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::UI {

class LoadingCanvas;
class UIFacade;
class UIFade;
class UIScale;

/// The menu shown before the first touch of a level.
class MainMenuScreen : public BaseMenuScreen {
public:
    using BaseMenuScreen::Close;

    /// Receives the services the menu and its arena launch use.
    void Construct(Save::GameSaveManager* gameSaveManager, Core::ContentLoader* contentLoader,
                   UIFacade* uiFacade, LoadingCanvas* loadingCanvas,
                   CameraService::CameraController* cameraController, Core::LevelManager* levelManager);

    /// Opens the menu, lights the buttons and pops the header and the hint in.
    void Open() override;
    /// Closes the menu with its buttons switched off and the header and the hint going out.
    void Close() override;
    /// Makes the menu's buttons clickable.
    void EnableButtons();
    /// Makes the menu's buttons unclickable (the meta base switches them off while it opens).
    void DisableButtons();
    /// Puts every element back to its start and switches the menu off (at each level load).
    void ResetAllUIElements();
    /// The arena button: behind the curtain, the menu gives way to the arena lobby.
    void LaunchTheArena();

    /// Follows level loads.
    void Awake() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Routine LaunchTheArenaCoroutine();

    Save::GameSaveManager* _gameSaveManager = nullptr;
    Core::ContentLoader* _contentLoader = nullptr;
    UIFacade* _uiFacade = nullptr;
    LoadingCanvas* _loadingCanvas = nullptr;
    CameraService::CameraController* _cameraController = nullptr;
    Core::LevelManager* _levelManager = nullptr;
    UIScale* _levelHeaderUIScale = nullptr;
    UIFade* _moveTutorialUIFade = nullptr;
    std::vector<Engine::Button*> _buttons;
};

}  // namespace DEV::Scripts::UI
