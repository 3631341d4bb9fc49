// Shared set-up of the level-object tests: the fighter fixture (real Bullet world, headless frame loop, the
// game's services) with the level folder's types registered, and helpers to run game time.
#pragma once

#include <cmath>

#include "../PlayerTestKit.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenSystem.h"
#include "game/gameplay/level/LevelRegistration.h"
#include "game/presentation/PresentationRegistration.h"

namespace LevelTest {

using namespace Engine;
namespace Game = DEV::Scripts;

/// The fighter fixture plus the level types.
class LevelFixture : public PlayerTest::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        Game::Presentation::RegisterPresentationTypes(registry);
        Game::Gameplay::Level::RegisterLevelTypes(registry);
        loop->AddSystem(&tweens);
    }
    void TearDown() override {
        loop->RemoveSystem(&tweens);
        Tweens::KillAll();
        PlayerFixture::TearDown();
    }

    /// Runs headless frames covering at least seconds of game time.
    void RunSeconds(float seconds) { loop->RunFrames(static_cast<int>(std::ceil(seconds * 60.0f)) + 1); }

    /// The hard currency balance.
    double Hard() { return save->GetCurrency(Game::Save::CurrencyType::Hard); }
    /// The soft currency balance.
    double Soft() { return save->GetCurrency(Game::Save::CurrencyType::Soft); }

    TweenSystem tweens;
};

}  // namespace LevelTest
