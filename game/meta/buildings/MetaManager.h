// The meta base's bookkeeping: the passive income the built buildings pay while the game runs, its
// withdrawal, and the purchase rules that raise buildings one after another. The buildings themselves (scene
// objects with their blocks) and their purchase buttons come with the meta base; until then the scene holds
// no building, nothing can be selected, and the operations on the selected building do nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/ServiceForward.h"
#include "game/save/SaveEnums.h"

namespace Engine {
class TypeRegistry;
}
namespace DEV::Scripts::Save {
class GameSaveManager;
class MetaConfig;
}  // namespace DEV::Scripts::Save

namespace DEV::Scripts::Meta {

class MetaBuilding;

/// Which of the two purchase buttons was pressed (the buttons' own type will carry it as its nested name).
enum class MetaBuildingButtonType : int32_t { BaseBuilding = 0, PremiumBuilding = 1 };

/// The game-scene service for the meta base.
class MetaManager : public Engine::Behaviour {
public:
    /// Receives the save manager and the facade.
    void Construct(Save::GameSaveManager* gameSaveManager, UI::UIFacade* uiFacade);

    /// Coins per minute of every built form together (stored preference "IncomePerMinute").
    float IncomePerMinute() const;
    /// Stores a new income; a negative value is ignored.
    void SetIncomePerMinute(float value);
    /// Coins earned and not yet withdrawn (stored preference "AccumulatedIncome").
    float AccumulatedIncome() const;
    /// Stores a new waiting amount; a negative value is ignored.
    void SetAccumulatedIncome(float value);
    /// Buildings in the scene.
    int MetaBuildingsCount() const { return static_cast<int>(_metaBuildings.size()); }
    /// The building configuration (held by the save manager).
    const Save::MetaConfig* MetaConfig() const;
    /// The save manager.
    Save::GameSaveManager* GameSaveManager() const { return _gameSaveManager; }
    /// The building the purchase buttons act on, or null.
    MetaBuilding* SelectedMetaBuilding() const { return _selectedMetaBuilding; }

    /// Selects a tapped building when the one before it is built (buildings rise in ID order).
    void SelectMetaBuilding(MetaBuilding* metaBuilding);
    /// A purchase button on the selected building. Throws std::out_of_range naming "metaBuildingButtonType"
    /// for a value that is not a button.
    void TrySetMetaBuilding(MetaBuildingButtonType metaBuildingButtonType);
    /// Buys a form of the selected building if the blocks suffice.
    void CheckBuyPossibility(MetaBuildingButtonType metaBuildingButtonType);
    /// The reward of the premium form's advert.
    void BuyPremiumMetaBuilding();
    /// Moves the selected building to a built state and adjusts the income.
    void SetMetaBuildingState(Save::MetaBuildingState metaBuildingState);
    /// Adds the waiting income to the coins and empties it.
    void WithdrawAccumulatedIncome();
    /// Adds twice the waiting income to the coins and empties it (the advert-paid claim).
    void WithdrawAccumulatedIncomeX2();
    /// Adds one frame's share of the income per minute to the waiting amount (scaled game time).
    void CalculateMetaBuildingsIncome();
    /// Copies each building's saved state onto it.
    void InitMetaBuildingsState();
    /// Shows each built building and hides the others.
    void ShowMetaBuildings();
    /// Marks the next site to build.
    void UpdateBuildingZone();

    /// Copies the saved building states onto the buildings.
    void Awake() override;
    /// Shows the built buildings and marks the next site.
    void Start() override;
    /// Accrues the passive income, in every game state.
    void Update() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void Withdraw(double factor);

    Save::GameSaveManager* _gameSaveManager = nullptr;
    UI::UIFacade* _uiFacade = nullptr;
    std::vector<MetaBuilding*> _metaBuildings;
    MetaBuilding* _selectedMetaBuilding = nullptr;
    // The income as last read and the store's change count it was read at: the income is asked for every
    // frame and changes only with a purchase, so the key is looked up again only after the store changed.
    mutable float _incomeRead = 0.0f;
    mutable uint64_t _incomeReadAt = 0;
};

}  // namespace DEV::Scripts::Meta
