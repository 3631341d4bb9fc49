// The fighter's health driving the HUD in the real game scene: a hit flashes the body (not the weapon) and
// the vignette, low health darkens the screen while in play, and a heal flashes green even outside play.
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/Image.h"
#include "game/gameplay/level/DamageEffectCharacter.h"
#include "game/gameplay/player/PlayerHealthController.h"
#include "game/ui/gameplay/GameplayScreen.h"
#include "game/ui/gameplay/Vignette.h"
#include "tests/game/ui/UIFacadeScene.h"

namespace screenstest {
namespace {

using DEV::Scripts::Gameplay::Characters::Player::PlayerHealthController;
using DEV::Scripts::Gameplay::Level::DamageEffectCharacter;
using DEV::Scripts::UI::GameplayScreenOf;
using DEV::Scripts::UI::Vignette;

constexpr const char* kChest = "Body/Hip/Spine/Chest/Mesh";
constexpr const char* kBlade = "Body/Hip/Spine/Chest/UpperArm_R/LowerArm_R/Hand_R/Weapon/Blade/Edge";

class GameplayHudFighterTest : public UIFacadeFightScene {
protected:
    /// The fighter built into the game scene with the scene's services.
    void SpawnFighter() {
        InstantiateParams params;
        params.services = ServiceContainer::Current();
        fighter = Spawn("prefabs/player/Player", nullptr, params);
        ASSERT_TRUE(fighter);
        health = fighter->GetComponent<PlayerHealthController>();
        flash = fighter->GetComponent<DamageEffectCharacter>();
        ASSERT_TRUE(health && flash);
        vignette = GameplayScreenOf(facade)->Vignette();
        ASSERT_TRUE(vignette);
        loop.RunFrames(2);
    }
    MeshRenderer* Mesh(const char* path) const {
        Transform* t = fighter->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<MeshRenderer>() : nullptr;
    }

    GameObject* fighter = nullptr;
    PlayerHealthController* health = nullptr;
    DamageEffectCharacter* flash = nullptr;
    Vignette* vignette = nullptr;
};

TEST_F(GameplayHudFighterTest, AHitFlashesTheBodyAndTheScreenAndLowHealthDarkensIt) {
    Boot("Base");
    SpawnFighter();
    Tap(OpenSpot());
    ASSERT_EQ(State(), GameState::Gameplay);
    EXPECT_EQ(flash->SkinnedMeshRenderers().size(), 12u) << "every body mesh but the head";

    health->ApplyDamage(10);
    EXPECT_TRUE(flash->IsDamageEffectPlay());
    EXPECT_TRUE(vignette->IsDamageEffectPlay());
    RunSeconds(0.1);
    MeshRenderer* chest = Mesh(kChest);
    ASSERT_TRUE(chest);
    EXPECT_NE(chest->EffectiveColor(Shader::BaseColorId()), chest->sharedMaterial()->color()) << "tinted";
    EXPECT_FALSE(Mesh(kBlade)->HasPropertyBlock()) << "the weapon does not flash";
    EXPECT_FLOAT_EQ(vignette->LowHealthLayer()->color().a, 0.0f) << "90 % health leaves the layer alone";

    health->ApplyDamage(health->CurrentHealth() - 0.3f * health->MaxHealth());  // down to 30 %
    loop.RunFrames(1);
    EXPECT_NEAR(vignette->LowHealthLayer()->color().a, 0.4f, 1e-4f);
    RunSeconds(1.2);
    EXPECT_FALSE(flash->IsDamageEffectPlay());
    EXPECT_FALSE(vignette->IsDamageEffectPlay());
}

// The layer follows the health share each frame below half and keeps its alpha from half up, whichever way
// the health went: a frame that skips the effect must skip only what it would not have changed.
TEST_F(GameplayHudFighterTest, TheLowHealthLayerFollowsTheShareBelowHalfAndHoldsFromHalfUp) {
    Boot("Base");
    SpawnFighter();
    Tap(OpenSpot());
    ASSERT_EQ(State(), GameState::Gameplay);
    struct Step {
        float share;  // health / max after the change
        float alpha;  // the layer's alpha a frame later
    };
    const Step steps[] = {
        {0.9f, 0.0f}, {0.5f, 0.0f}, {0.45f, 0.1f}, {0.3f, 0.4f}, {0.4f, 0.2f},
        {0.7f, 0.2f}, {0.5f, 0.2f}, {0.2f, 0.6f},  {0.6f, 0.6f}, {0.05f, 0.9f},
    };
    for (const Step& step : steps) {
        const float target = step.share * health->MaxHealth();
        if (target < health->CurrentHealth())
            health->ApplyDamage(health->CurrentHealth() - target);
        else
            health->ApplyHealth(target - health->CurrentHealth());
        ASSERT_EQ(State(), GameState::Gameplay);
        loop.RunFrames(1);
        EXPECT_NEAR(vignette->LowHealthLayer()->color().a, step.alpha, 1e-4f) << "at share " << step.share;
    }
}

TEST_F(GameplayHudFighterTest, AHealFlashesGreenEvenOutsidePlay) {
    Boot("Base");
    SpawnFighter();
    ASSERT_EQ(State(), GameState::MainMenu);
    const float before = health->CurrentHealth();
    health->ApplyHealth(5);
    EXPECT_TRUE(vignette->IsHealEffectPlay());
    EXPECT_FLOAT_EQ(health->CurrentHealth(), before) << "no healing outside play";
    health->ApplyDamage(5);
    EXPECT_FALSE(vignette->IsDamageEffectPlay()) << "hits outside play are dropped whole";
    EXPECT_FALSE(flash->IsDamageEffectPlay());
}

}  // namespace
}  // namespace screenstest
