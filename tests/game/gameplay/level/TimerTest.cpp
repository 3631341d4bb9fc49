// The countdown display: hidden until started, drains its fill, turns toward red from a third of its time
// left and hides itself at zero.
#include <vector>

#include "LevelTestKit.h"
#include "engine/ui/Image.h"
#include "game/gameplay/level/Timer.h"

namespace LevelTest {
namespace {

using Game::Gameplay::Level::Timer;

/// The owner of a countdown, as a barrel or a bomber would be.
class CountdownOwner : public Behaviour {};

class Countdown : public LevelFixture {
protected:
    struct Frame {
        bool shown;
        float fill;
        Color color;
    };
};

TEST_F(Countdown, ThreeSecondsTurnRedFromOneSecondLeftAndHideAtZero) {
    GameObject* root = Build("prefabs/level/Timer");
    ASSERT_TRUE(root);
    Timer* timer = root->GetComponent<Timer>();
    ASSERT_TRUE(timer && timer->Content() && timer->Fill());
    loop->RunFrames(1);
    EXPECT_FALSE(timer->Content()->activeSelf()) << "a timer starts hidden";
    const Color start = timer->Fill()->color();
    ASSERT_NE(start, Color::red());

    CountdownOwner* owner = GameObject::Create("Barrel")->AddComponent<CountdownOwner>();
    owner->StartRoutine(timer->SetTimeAndStart(3.0f));
    EXPECT_TRUE(timer->Content()->activeSelf());
    EXPECT_FLOAT_EQ(timer->Fill()->fillAmount(), 1.0f);

    std::vector<Frame> frames;
    for (int i = 0; i < 200; ++i) {
        loop->RunFrames(1);
        frames.push_back(
            {timer->Content()->activeSelf(), timer->Fill()->fillAmount(), timer->Fill()->color()});
    }
    size_t hiddenAt = frames.size();
    for (size_t i = 0; i < frames.size(); ++i)
        if (!frames[i].shown) {
            hiddenAt = i;
            break;
        }
    // 3 s at 60 frames a second, give or take the frame the count started in.
    EXPECT_GE(hiddenAt, 178u);
    EXPECT_LE(hiddenAt, 182u);
    bool reddening = false;
    for (size_t i = 0; i < frames.size(); ++i) {
        if (i > 0 && i < hiddenAt) {
            EXPECT_LE(frames[i].fill, frames[i - 1].fill) << "frame " << i;
        }
        if (i >= hiddenAt) {
            EXPECT_FALSE(frames[i].shown) << "frame " << i;
        }
        if (i < hiddenAt && frames[i].fill > 0.36f) {
            EXPECT_EQ(frames[i].color, start) << "frame " << i;
        }
        if (i < hiddenAt && frames[i].fill < 0.34f && frames[i].color != start) reddening = true;
    }
    EXPECT_TRUE(reddening) << "the fill turns toward red in the last second";
    const Color end = timer->Fill()->color();
    EXPECT_GT(end.r, 0.95f);
    EXPECT_LT(end.g, 0.05f);
    EXPECT_LT(end.b, 0.05f);
}

TEST_F(Countdown, ACountdownOfNoTimeHidesAtOnce) {
    GameObject* root = Build("prefabs/level/Timer");
    ASSERT_TRUE(root);
    Timer* timer = root->GetComponent<Timer>();
    CountdownOwner* owner = GameObject::Create("Bomber")->AddComponent<CountdownOwner>();
    for (float time : {0.0f, -1.0f}) {
        owner->StartRoutine(timer->SetTimeAndStart(time));
        EXPECT_FALSE(timer->Content()->activeSelf()) << time;
    }
}

}  // namespace
}  // namespace LevelTest
