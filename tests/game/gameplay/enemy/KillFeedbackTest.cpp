// Real kills in the shipped game scene, each through an enemy's own death sequence: kills closer than the
// combo's reset delay count up on the gameplay screen and a quiet spell starts it again from one, while every
// kill fills the rage meter by a fifth until it is full.
#include <string>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Text.h"
#include "game/gameplay/enemy/EnemyBodyPart.h"
#include "game/gameplay/enemy/EnemyFacade.h"
#include "game/gameplay/enemy/EnemyHealthController.h"
#include "game/gameplay/enemy/EnemyRagdollCollider.h"
#include "game/save/PreferenceKeys.h"
#include "game/ui/gameplay/ComboText.h"
#include "game/ui/gameplay/GameplayScreen.h"
#include "game/ui/gameplay/RageModeButton.h"
#include "tests/game/ui/UIFacadeScene.h"

namespace screenstest {
namespace {

namespace Enemy = DEV::Scripts::Gameplay::Characters::Enemy;
using DEV::Scripts::UI::GameplayScreenOf;

class KillFeedbackTest : public UIFacadeFightScene {
protected:
    /// Builds a shipped enemy away from the level's own things, arms it as a revive would, and kills it with
    /// one blow on its hip.
    void KillAnEnemy() {
        InstantiateParams params;
        params.services = ServiceContainer::Current();
        GameObject* root = Spawn("prefabs/enemies/EnemyNeutral", nullptr, params);
        ASSERT_TRUE(root);
        root->transform()->SetPosition({30.0f + 3.0f * static_cast<float>(spawned++), 0, 0});
        auto* enemy = root->GetComponent<Enemy::EnemyFacade>();
        enemy->Init(nullptr, nullptr);
        EventManager::Raise(EventName::LevelStart);
        loop.RunFrames(1);
        root->transform()
            ->Find("Body/Hip")
            ->gameObject()
            ->GetComponent<Enemy::EnemyRagdollCollider>()
            ->ApplyDamage(enemy->HealthController()->MaxHealth());
        ASSERT_TRUE(enemy->IsDeath);
    }
    std::string ComboLabel() const { return Get<Text>("Gameplay/Combo/Content/Label")->text(); }

    int spawned = 0;
};

TEST_F(KillFeedbackTest, KillsCountUpTheComboUntilAQuietSpellAndFillTheRageMeterByFifths) {
    // Rage used before, so a full meter lights up without its first lesson slowing time.
    PlayerPrefs::SetInt(DEV::Scripts::Save::PreferenceKeys::IsRageModeUsed, 1);
    BootWith("test/screens/LevelManager_Base", "test/screens/ContentLoader_Game");  // the shipped game scene
    Tap(OpenSpot());
    ASSERT_EQ(State(), GameState::Gameplay);
    auto* combo = GameplayScreenOf(facade)->ComboText();
    auto* rage = GameplayScreenOf(facade)->RageModeButton();
    ASSERT_TRUE(combo && rage);
    ASSERT_FLOAT_EQ(rage->FillAmount(), 0);

    struct Kill {
        double waitBefore;  // seconds since the previous kill
        const char* label;
        float fill;
    } kills[] = {{0, "Combo x1", 0.2f},
                 {2, "Combo x2", 0.4f},
                 {2, "Combo x3", 0.6f},
                 {6, "Combo x1", 0.8f},
                 {1, "Combo x2", 1.0f}};
    for (const Kill& k : kills) {
        RunSeconds(k.waitBefore);
        KillAnEnemy();
        EXPECT_EQ(ComboLabel(), k.label) << "after a wait of " << k.waitBefore << " s";
        EXPECT_TRUE(Shown("Gameplay/Combo/Content"));
        RunSeconds(0.4);  // the meter's fill takes 0.3 s
        EXPECT_NEAR(rage->FillAmount(), k.fill, 1e-4f) << k.label;
    }
    EXPECT_TRUE(rage->IsFull());
    RunSeconds(5.1);
    EXPECT_FALSE(Shown("Gameplay/Combo/Content")) << "quiet for the reset delay";
    EXPECT_EQ(combo->ComboCount(), 0);
}

}  // namespace
}  // namespace screenstest
