// The main menu's progress row: a block of cells for the levels around the current one, each showing what
// kind of level it is, and the picture of the zone that follows the block.
#pragma once

#include <cstdint>
#include <vector>

#include <string>
#include "engine/core/Component.h"
#include "game/core/ServiceForward.h"

namespace Engine {
class Image;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::UI {

class ProgressIndicator;

/// What a cell of the progress row shows (display only, not the level root's type).
enum class ProgressLevelType : int32_t {
    Default = 0,
    WithChest = 1,
    Archer = 2,
    Bomber = 3,
    BOOS_LEVEL = 4,
    Swordman = 5,
};

/// Fills the progress row from the save record on start and after every level load.
class ProgressController : public Engine::Behaviour {
public:
    using LevelType = ProgressLevelType;
    /// Sprites are named by their keys (see Engine::Sprite::Find).
    using SpriteRef = std::string;

    /// Receives the save record's owner.
    void Construct(Save::GameSaveManager* gameSaveManager);

    /// Lays the row out for the level about to be played.
    void UpdateProgressData();
    /// id reduced into 0 .. pattern length - 1 (an index into the pattern, not a kind).
    int GetLevelType(int id) const;
    /// The key of the zone picture shown after the block ending before level id (null when there are none).
    const SpriteRef* GetZoneImage(int id) const;

    /// Sprite keys of the special kinds' icons.
    SpriteRef ChestIcon, BossIcon, ArcherIcon, BomberIcon, SwordmanIcon;

    /// The cells, left to right.
    const std::vector<ProgressIndicator*>& ProgressIndicators() const { return _progressIndicators; }
    /// The picture of the next zone.
    Engine::Image* NextZoneImage() const { return _nextZoneImage; }

    /// Hands itself to the cells and follows level loads.
    void Awake() override;
    /// Fills the row before the first frame.
    void Start() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Save::GameSaveManager* _gameSaveManager = nullptr;
    std::vector<ProgressIndicator*> _progressIndicators;
    std::vector<LevelType> _levelTypes;
    std::vector<SpriteRef> _levelZonesSprites;
    Engine::Image* _nextZoneImage = nullptr;
};

}  // namespace DEV::Scripts::UI
