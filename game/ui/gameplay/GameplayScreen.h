// The screen shown while a level is played: the combat feedback widgets, the rage button, the reward popup
// of a chest, and the arena title on arena levels.
#pragma once

#include "game/core/ServiceForward.h"
#include "game/ui/framework/BaseMenuScreen.h"

namespace Engine {
class Text;
class Transform;
}  // namespace Engine

namespace DEV::Scripts::Save {
struct GameSaveData;
}

namespace DEV::Scripts::UI {

class ComboText;
class SlowMoText;
class Vignette;
class PopupRewardScreen;
class RageModeButton;

/// The gameplay HUD screen.
class GameplayScreen : public BaseMenuScreen {
public:
    using BaseMenuScreen::Close;

    /// Receives the loader (which level is loaded) and the save record (the arena level).
    void Construct(Core::ContentLoader* contentLoader, Save::GameSaveManager* gameSaveManager);

    /// Opens as every screen does, then shows the arena title where it belongs and clears the feedback.
    void Open() override;
    /// A level reset closes the screen.
    void Reset() override;
    /// Writes "Arena N" (the next arena fight) and shows it only on an arena level.
    void TryToShowArenaTitle();

    /// The kill-combo counter.
    UI::ComboText* ComboText() const { return _comboText; }
    /// The slow-motion praise.
    UI::SlowMoText* SlowMoText() const { return _slowMoText; }
    /// The damage, heal and low-health vignette.
    UI::Vignette* Vignette() const { return _vignette; }
    /// The reward popup shown in play (a chest's coins).
    UI::PopupRewardScreen* PopupRewardScreen() const { return _popupRewardScreen; }
    /// The rage button.
    UI::RageModeButton* RageModeButton() const { return _rageModeButton; }
    /// Where the rage button normally sits.
    Engine::Transform* RageModeButtonParent() const { return _rageModeButtonParent; }

    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Core::ContentLoader* _contentLoader = nullptr;
    Save::GameSaveData* _gameSaveData = nullptr;
    UI::ComboText* _comboText = nullptr;
    UI::SlowMoText* _slowMoText = nullptr;
    UI::Vignette* _vignette = nullptr;
    UI::PopupRewardScreen* _popupRewardScreen = nullptr;
    UI::RageModeButton* _rageModeButton = nullptr;
    Engine::Transform* _rageModeButtonParent = nullptr;
    Engine::Text* _arenaTitle = nullptr;
};

/// The facade's gameplay screen as the HUD type (null when it is missing or of another type): what enemies,
/// the fighter and pickups use to reach the combo text, the praise, the vignette and the reward popup.
GameplayScreen* GameplayScreenOf(const UIFacade* uiFacade);

}  // namespace DEV::Scripts::UI
