// Boxes and chests in the real game scene: strikes strictly over the threshold wear the strength down, the
// break raises BoxesDestroyed and shows the debris instead of the model; a box sounds, a chest offers its
// coins half a second later with the game stopped. A real Bullet drop shows the impulse is what counts.
#include <vector>

#include "LevelSceneKit.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/gameplay/level/DestructibleObject.h"
#include "game/ui/gameplay/GameplayScreen.h"
#include "game/ui/screens/PopupRewardScreen.h"

namespace LevelTest {
namespace {

using Game::Gameplay::Level::Box;
using Game::Gameplay::Level::Chest;

class Destructibles : public LevelScene {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        BootScene();
        weapon = GameObject::Create("Weapon");
        weapon->SetLayer(9);
        enemy = GameObject::Create("EnemyPart");
        enemy->SetLayer(10);
        Korvel::EventManager::Subscribe(Korvel::EventName::BoxesDestroyed, [this] { ++broken; });
    }
    /// A strike of that impulse length from an object.
    static Collision Strike(GameObject* from, float impulse) {
        Collision c;
        c.gameObject = from;
        c.transform = from->transform();
        c.impulse = Vector3(0.6f, 0.8f, 0) * impulse;
        return c;
    }
    GameObject* weapon = nullptr;
    GameObject* enemy = nullptr;
    int broken = 0;
};

TEST_F(Destructibles, StrikesStrictlyOverTheThresholdWearTheBoxDown) {
    struct Case {
        std::vector<float> strikes;
        bool fromEnemy;
        float strengthLeft;
        bool breaks;
    };
    const Case cases[] = {
        {{10}, false, 50, false},                   // the threshold itself does nothing
        {{10.5f}, false, 39.5f, false},             // just over it counts in full
        {{30}, false, 20, false},                   // one strike of 30 leaves 20
        {{30, 30}, false, -10, true},               // the second breaks it
        {{25, 25}, false, 0, true},                 // reaching exactly zero breaks it too
        {{60}, true, 50, false},                    // what may not break it changes nothing
        {{9, 9, 9, 9, 9, 9, 9}, false, 50, false},  // many light taps never add up
    };
    for (const Case& c : cases) {
        GameObject* go = Place("prefabs/level/Box", {3, 0, 0});
        auto* box = go->GetComponent<Box>();
        const int brokenBefore = broken;
        for (float s : c.strikes)
            box->OnCollisionEnter(Strike(c.fromEnemy ? enemy : weapon, s));
        EXPECT_FLOAT_EQ(box->Strength(), c.strengthLeft)
            << c.strikes.size() << " strikes of " << c.strikes[0];
        EXPECT_EQ(box->IsDestroyed(), c.breaks) << c.strikes.size() << " strikes of " << c.strikes[0];
        EXPECT_EQ(broken - brokenBefore, c.breaks ? 1 : 0);
        Destroy(go);
        loop.RunFrames(1);
    }
}

TEST_F(Destructibles, ABrokenBoxShowsDebrisInsteadOfTheModelAndSounds) {
    GameObject* go = Place("prefabs/level/Box", {3, 0, 0});
    auto* box = go->GetComponent<Box>();
    GameObject* solid = go->transform()->Find("Solid")->gameObject();
    auto* splinters = go->transform()->Find("Splinters")->gameObject()->GetComponent<ParticleSystem>();
    EXPECT_TRUE(solid->activeSelf());
    EXPECT_FALSE(splinters->isPlaying());
    box->OnCollisionEnter(Strike(weapon, 30));
    box->OnCollisionEnter(Strike(weapon, 30));
    ASSERT_TRUE(box->IsDestroyed());
    EXPECT_FALSE(solid->activeSelf());
    EXPECT_TRUE(splinters->isPlaying());
    EXPECT_FALSE(go->GetComponent<BoxCollider>()->enabled()) << "nothing strikes a broken box";
    EXPECT_TRUE(Sound("boxDestroy")->isPlaying());
    box->OnCollisionEnter(Strike(weapon, 60));
    EXPECT_EQ(broken, 1) << "a box breaks once";
}

TEST_F(Destructibles, ABrokenChestOffersItsCoinsHalfASecondLaterWithTheGameStopped) {
    GameObject* go = Place("prefabs/level/Chest", {3, 0, 0});
    auto* chest = go->GetComponent<Chest>();
    auto* screen = dynamic_cast<Game::UI::GameplayScreen*>(facade->GameplayScreen());
    ASSERT_TRUE(screen && screen->PopupRewardScreen());
    chest->OnCollisionEnter(Strike(weapon, 30));
    chest->OnCollisionEnter(Strike(weapon, 30));
    ASSERT_TRUE(chest->IsDestroyed());
    EXPECT_EQ(broken, 1);
    RunSeconds(0.4);
    EXPECT_EQ(Time::timeScale(), 1) << "not yet";
    RunSeconds(0.2);
    EXPECT_EQ(Time::timeScale(), 0) << "the popup stops the game";
    EXPECT_EQ(screen->PopupRewardScreen()->AmountText()->text(), "150");
    EXPECT_EQ(Soft(), 0) << "the popup credits only for its advert";
}

TEST_F(Destructibles, AHeavyBodyDroppedOnABoxBreaksItAndALightOneDoesNot) {
    GameObject* floor = GameObject::Create("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({40, 1, 6});
    struct Case {
        float mass;
        float height;
        bool breaks;
    };
    for (const Case& c : {Case{0.3f, 1.3f, false}, Case{40, 3, true}}) {
        GameObject* go = Place("prefabs/level/Box", {0, 0, 0});
        auto* box = go->GetComponent<Box>();
        GameObject* weight = GameObject::Create("Weight");
        weight->SetLayer(9);
        weight->transform()->SetPosition({0, c.height, 0});
        weight->AddComponent<BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
        weight->AddComponent<Rigidbody>()->SetMass(c.mass);
        RunSeconds(1.5);
        EXPECT_EQ(box->IsDestroyed(), c.breaks) << c.mass << " kg from " << c.height << " m";
        EXPECT_LE(box->Strength(), 50);
        Destroy(go);
        Destroy(weight);
        loop.RunFrames(1);
    }
}

}  // namespace
}  // namespace LevelTest
