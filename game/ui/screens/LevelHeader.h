// The main menu's level caption ("Level 8"), kept current across level loads and language changes.
#pragma once

#include "engine/core/Component.h"
#include "game/core/ServiceForward.h"

namespace Engine {
class Text;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::UI {

/// Writes the number of the level about to be played into its text.
class LevelHeader : public Engine::Behaviour {
public:
    /// Receives the save record's owner.
    void Construct(Save::GameSaveManager* gameSaveManager);
    /// Rewrites the caption from the current language and the save record.
    void UpdateLevelNumber();

    /// Follows level loads and language changes.
    void Awake() override;
    /// Writes the caption before the first frame.
    void Start() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Save::GameSaveManager* _gameSaveManager = nullptr;
    Engine::Text* _levelNumber = nullptr;
};

}  // namespace DEV::Scripts::UI
