// Forward declarations of the game's services, the one list headers include instead of repeating their own
// namespace blocks for the collaborators their Construct receives.
#pragma once

namespace DEV::Scripts::Core {
class ContentLoader;
class GameStateManager;
class LevelManager;
}  // namespace DEV::Scripts::Core
namespace DEV::Scripts::Save {
class GameSaveManager;
class SettingsSaveManager;
class ShopService;
}  // namespace DEV::Scripts::Save
namespace DEV::Scripts::UI {
class CurrencyAnimator;
class LoadingCanvas;
class UIFacade;
}  // namespace DEV::Scripts::UI
namespace DEV::Scripts::CameraService {
class CameraController;
}
namespace DEV::Scripts::Presentation {
class AudioSourceManager;
}
namespace DEV::Scripts::Services {
class InterstitialShower;
}
namespace DEV::Scripts::Meta {
class MetaManager;
}
