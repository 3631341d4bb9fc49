// The level and environment roots as data authors them: the level root names its kind, its fighter and its
// advert surfaces and is the Instance while it lives; the shipped environments name their main light.
#include "LevelTestKit.h"
#include "engine/render/Light.h"
#include "game/core/FlowRegistration.h"
#include "game/gameplay/level/EnviromentFacade.h"
#include "game/gameplay/level/LevelFacade.h"
#include "game/gameplay/player/PlayerMovementController.h"

namespace LevelTest {
namespace {

using Game::Gameplay::Level::EnviromentFacade;
using Game::Gameplay::Level::LevelFacade;

/// The level fixture with the game flow's names, so a root can say what kind of level it is.
class LevelRoot : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        Game::Core::RegisterFlowTypes(registry);
    }
};

TEST_F(LevelRoot, TheRootNamesItsKindItsFighterAndItsAdvertsAndIsTheInstanceWhileItLives) {
    Floor();
    GameObject* first = Build("test/level/LevelRoot");
    ASSERT_TRUE(first);
    auto* level = first->GetComponent<LevelFacade>();
    EXPECT_EQ(LevelFacade::Instance(), level);
    EXPECT_EQ(level->LevelType(), Korvel::LevelType::Bonus);
    ASSERT_TRUE(level->PlayerMovementController());
    EXPECT_EQ(level->PlayerMovementController()->gameObject(),
              first->transform()->Find("PlayerSpawn/Player")->gameObject());
    EXPECT_EQ(level->AdsPlacementParent(), first->transform()->Find("Adverts")->gameObject());
    EXPECT_TRUE(level->ArenaCharacters.empty());

    GameObject* second = Build("test/level/LevelRoot");
    EXPECT_EQ(LevelFacade::Instance(), second->GetComponent<LevelFacade>()) << "the root created last";
    Destroy(second);
    loop->RunFrames(1);
    EXPECT_EQ(LevelFacade::Instance(), nullptr) << "a replaced level leaves no dangling root";
}

TEST_F(LevelRoot, EveryShippedEnvironmentNamesItsMainLight) {
    for (const char* key :
         {"prefabs/environments/Desert", "prefabs/environments/Meadow", "prefabs/environments/Snow"}) {
        GameObject* env = Build(key);
        ASSERT_TRUE(env) << key;
        auto* facade = env->GetComponent<EnviromentFacade>();
        ASSERT_TRUE(facade) << key;
        ASSERT_TRUE(facade->BaseDirectionalLight()) << key;
        EXPECT_EQ(facade->BaseDirectionalLight()->type(), LightType::Directional) << key;
    }
}

}  // namespace
}  // namespace LevelTest
