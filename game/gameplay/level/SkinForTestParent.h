// The skin try-on pickup: it shows a skin the player does not own yet (or removes itself when none is left),
// and when the fighter walks into it the fighter wears that skin for the rest of the level.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/core/ServiceForward.h"

namespace Engine {
class ParticleSystem;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::Gameplay::Level {

class SkinForTestUnit;

/// A try-on pickup with one unit per skin it can show.
class SkinForTestParent : public Engine::Behaviour {
public:
    /// Injection: the ownership records.
    void Construct(Save::GameSaveManager* gameSaveManager);

    /// Taken by the fighter: the burst plays where it stood and the pickup shrinks away over 0.3 s, then
    /// goes.
    void Pickup();
    /// Keeps a locked skin on show; one already owned is swapped for a random locked skin of the same kind,
    /// and with none left the whole pickup goes.
    void UpdateRewardWeaponState();
    /// A skin that was locked got equipped: a weapon on show goes (it may be the very one), a body form
    /// stays.
    void OnBuyNewWeapon();
    /// The unit on show.
    SkinForTestUnit* CurrentSkinForTestUnit() const { return _currentSkinForTestUnit; }
    /// Whether it has been taken.
    bool PickedUp() const { return _pickedUp; }

    /// Chooses what to show and listens to new skins being equipped.
    void Awake() override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void Remove();

    Save::GameSaveManager* _gameSaveManager = nullptr;
    SkinForTestUnit* _currentSkinForTestUnit = nullptr;
    Engine::ParticleSystem* _pickupFX = nullptr;
    std::vector<SkinForTestUnit*> _allWeaponUnits;
    std::vector<SkinForTestUnit*> _allBodyUnits;
    bool _pickedUp = false;
};

}  // namespace DEV::Scripts::Gameplay::Level
