// The shared routine host and the SDK's single-instance accessor: first one wins, later ones go; an accessor
// asked too early returns nothing and finds the object once it exists.
#include <gtest/gtest.h>

#include "engine/assets/SceneManager.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/CoroutineRunner.h"
#include "game/core/Singleton.h"

using DEV::Scripts::Common::Infrastructure::CoroutineRunner;
using namespace Engine;

namespace {

class ReviewPrompt : public Korvel::Internal::Scripts::Singleton<ReviewPrompt> {
public:
    static bool Cached() { return static_cast<bool>(_instance); }
};

struct Counter : Component {
    int ticks = 0;
};

Routine CountFrames(Counter* c, int n) {
    for (int i = 0; i < n; ++i) {
        ++c->ticks;
        co_await NextFrame();
    }
}

class SharedHosts : public ::testing::Test {
protected:
    void SetUp() override { Log::SetConsole(false); }
    World world;
    FrameLoop loop{world};
};

TEST_F(SharedHosts, ASecondCoroutineRunnerDestroysItselfAndTheFirstStays) {
    GameObject* scene = GameObject::Create("Scene");
    GameObject* firstObject = GameObject::Create("Runner", scene->transform());
    auto* first = firstObject->AddComponent<CoroutineRunner>();
    EXPECT_EQ(CoroutineRunner::Instance.Get(), first);
    EXPECT_EQ(firstObject->transform()->parent(), nullptr);  // kept out of its scene so it survives unloads

    GameObject* secondObject = GameObject::Create("Runner 2");
    secondObject->AddComponent<CoroutineRunner>();
    loop.RunFrames(1);  // destruction takes effect at the end of the frame
    EXPECT_FALSE(Object::IsAlive(secondObject->Id()));
    EXPECT_EQ(CoroutineRunner::Instance.Get(), first);

    // Code without a component of its own runs routines on the shared host.
    auto* counter = GameObject::Create("Counter")->AddComponent<Counter>();
    CoroutineRunner::Instance->StartRoutine(CountFrames(counter, 3));
    loop.RunFrames(5);
    EXPECT_EQ(counter->ticks, 3);

    // Unloading the scene it came from leaves it alone.
    DestroyImmediate(scene);
    EXPECT_EQ(CoroutineRunner::Instance.Get(), first);
    DestroyImmediate(firstObject);
    EXPECT_FALSE(CoroutineRunner::Instance);
}

TEST_F(SharedHosts, SingletonAskedBeforeAnyExistsReturnsNothingAndFindsOneLater) {
    EXPECT_EQ(ReviewPrompt::instance(), nullptr);
    EXPECT_FALSE(ReviewPrompt::Cached());
    GameObject* go = GameObject::Create("Review");
    auto* prompt = go->AddComponent<ReviewPrompt>();
    EXPECT_EQ(ReviewPrompt::instance(), prompt);
    EXPECT_TRUE(ReviewPrompt::Cached());
    // A later one does not replace the stored instance.
    GameObject::Create("Review 2")->AddComponent<ReviewPrompt>();
    EXPECT_EQ(ReviewPrompt::instance(), prompt);
    DestroyImmediate(go);
    EXPECT_NE(ReviewPrompt::instance(), prompt);
}

}  // namespace
