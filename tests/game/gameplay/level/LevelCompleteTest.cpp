// The level-end counter on the real state machine: a level without enemies completes at its first
// LevelStart; one with enemies completes once, when the last of them dies, and not at a start before that.
#include "LevelTestKit.h"
#include "game/gameplay/enemy/EnemyFacade.h"
#include "game/gameplay/level/LevelCompleteController.h"

namespace LevelTest {
namespace {

using Game::Gameplay::Characters::Enemy::EnemyFacade;
using Game::Gameplay::Level::LevelCompleteController;
using Korvel::EventManager;
using Korvel::EventName;
using Korvel::GameState;

class LevelEnd : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        EventManager::Subscribe(EventName::LevelComplete, [this] { ++completions; });
    }
    /// A level root holding `enemies` enemies and the counter, built as one batch like a loaded level.
    LevelCompleteController* Level(int enemies) {
        ConstructionScope batch;
        GameObject* root = GameObject::Create("Level");
        for (int i = 0; i < enemies; ++i) {
            GameObject* e = GameObject::Create("Enemy_" + std::to_string(i), root->transform());
            e->AddComponent<EnemyFacade>();
        }
        auto* counter = root->AddComponent<LevelCompleteController>();
        counter->Construct(state);
        return counter;
    }
    int completions = 0;
};

TEST_F(LevelEnd, ALevelWithoutEnemiesCompletesAtItsFirstStart) {
    LevelCompleteController* counter = Level(0);
    EXPECT_EQ(counter->EnemyCount(), 0);
    EXPECT_EQ(completions, 0) << "nothing before the level starts";
    Play();
    EXPECT_EQ(state->CurrentGameState(), GameState::LevelComplete);
    EXPECT_EQ(completions, 1);
}

TEST_F(LevelEnd, TheLastOfNDeathsCompletesOnce) {
    for (int n : {1, 3}) {
        SCOPED_TRACE(n);
        completions = 0;
        LevelCompleteController* counter = Level(n);
        EXPECT_EQ(counter->EnemyCount(), n);
        Play();
        EXPECT_EQ(state->CurrentGameState(), GameState::Gameplay) << "enemies are still alive at the start";
        for (int i = 1; i < n; ++i) {
            EventManager::Raise(EventName::EnemyDeath);
            EXPECT_EQ(completions, 0) << i << " of " << n << " dead";
        }
        EventManager::Raise(EventName::EnemyDeath);
        EXPECT_EQ(state->CurrentGameState(), GameState::LevelComplete);
        EXPECT_EQ(completions, 1);
        EventManager::Raise(EventName::EnemyDeath);  // a stray death later asks for nothing more
        EXPECT_EQ(completions, 1);
        Destroy(counter->gameObject());
        loop->RunFrames(1);
        state->SetGameState(GameState::MainMenu);
    }
}

}  // namespace
}  // namespace LevelTest
