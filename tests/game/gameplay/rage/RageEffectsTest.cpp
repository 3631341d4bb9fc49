// The fighter's rage look on the booted game scene: each level load hands the controller the new level's
// fighter, rage shows the cape and plays the glow, its end hides them, and the confetti plays on demand.
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "game/gameplay/level/LevelFacade.h"
#include "game/gameplay/player/PlayerEffectsController.h"
#include "tests/game/gameplay/rage/RageTestKit.h"

namespace ragetest {
namespace {

using DEV::Scripts::Gameplay::Characters::Player::PlayerEffectsController;

class RageEffects : public RageScene {
protected:
    void BootFighter() {
        levelManagerKey = "test/rage/LevelManager";
        BootRage();
    }
    /// Loads the next level and returns its fighter's effects.
    PlayerEffectsController* LoadLevel() {
        const int before = loadsCompleted;
        contentLoader->LoadNextLevel();
        EXPECT_TRUE(RunUntil([&] { return loadsCompleted == before + 1; }));
        GameObject* level =
            contentLoader->LoadedLevel() ? contentLoader->LoadedLevel()->gameObject() : nullptr;
        EXPECT_TRUE(level);
        return level ? level->GetComponentInChildren<PlayerEffectsController>(true) : nullptr;
    }
    static bool AllPlaying(const PlayerEffectsController* fx) {
        for (const ParticleSystem* ps : fx->RageModeFX())
            if (!ps->isPlaying()) return false;
        return !fx->RageModeFX().empty();
    }
    static bool NonePlaying(const PlayerEffectsController* fx) {
        for (const ParticleSystem* ps : fx->RageModeFX())
            if (ps->isPlaying()) return false;
        return true;
    }
};

TEST_F(RageEffects, RageDressesTheCurrentLevelsFighterAndItsEndUndressesIt) {
    BootFighter();
    PlayerEffectsController* first = LoadLevel();
    ASSERT_TRUE(first);
    EXPECT_EQ(controller->Effects(), first);
    EXPECT_EQ(first->RageModeFX().size(), 3u);
    ASSERT_TRUE(first->Cape());
    EXPECT_FALSE(first->Cape()->activeSelf()) << "the fighter starts without the rage look";
    EXPECT_TRUE(NonePlaying(first));

    Kills(5);
    button->OnClick();
    EXPECT_TRUE(first->Cape()->activeInHierarchy());
    EXPECT_TRUE(AllPlaying(first));
    RunSeconds(controller->Duration() + 0.1);
    EXPECT_FALSE(first->Cape()->activeSelf());
    EXPECT_TRUE(NonePlaying(first));

    // Rage on while the next level loads: the old fighter goes, the new one is found and stays plain.
    Kills(5);
    button->OnClick();
    PlayerEffectsController* second = LoadLevel();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(controller->Effects(), second);
    EXPECT_FALSE(second->Cape()->activeSelf());
    loop.RunFrames(1);
    EXPECT_EQ(controller->Effects(), second) << "the controller's fighter survives the old level's removal";
    Kills(5);
    button->OnClick();
    EXPECT_TRUE(AllPlaying(second));
}

TEST_F(RageEffects, ConfettiPlaysOnDemand) {
    BootFighter();
    PlayerEffectsController* fx = LoadLevel();
    ASSERT_TRUE(fx && fx->ConfettiFX());
    EXPECT_FALSE(fx->ConfettiFX()->isPlaying());
    fx->PlayConfettiFX();
    EXPECT_TRUE(fx->ConfettiFX()->isPlaying());
}

}  // namespace
}  // namespace ragetest
