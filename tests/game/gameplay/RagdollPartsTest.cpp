// The ragdoll's helpers on the fighter's own body: limbs pulled toward the animated skeleton, the idle
// breathing of that skeleton, the equipped weapon shown by id, and the follower that carries the health bar.
#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "PlayerTestKit.h"
#include "game/gameplay/player/CopyLimb.h"
#include "game/gameplay/player/PlayerSkinController.h"
#include "game/gameplay/player/PoseSway.h"
#include "game/gameplay/player/SetupPhysicalBody.h"
#include "game/gameplay/player/TransfomCopier.h"

namespace PlayerTest {
namespace {

using Game::Gameplay::Characters::CopyLimb;
using Game::Gameplay::Characters::PoseSway;
using Game::Gameplay::Characters::SetupPhysicalBody;
using Game::Gameplay::Characters::TransfomCopier;
using Game::Gameplay::Characters::Player::PlayerSkinController;

class RagdollPartsTest : public PlayerFixture {};

float AngleBetween(const Quaternion& a, const Quaternion& b) {
    const float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return 2 * std::acos(std::min(1.0f, d)) * Mathf::Rad2Deg;
}

TEST_F(RagdollPartsTest, ALimbFollowsItsAnimatedTwinThroughItsJointDrive) {
    GameObject* player = Fighter();
    ASSERT_TRUE(player);
    const std::string arm = "Hip/Spine/Chest/UpperArm_L/LowerArm_L";
    auto* limb = Part<CopyLimb>(player, "Body/" + arm);
    ASSERT_TRUE(limb);
    EXPECT_EQ(limb->TargetLimb, player->transform()->Find("AnimatedBody/" + arm));
    EXPECT_EQ(limb->ConfigurableJoint, Part<ConfigurableJoint>(player, "Body/" + arm));
    // Bend the animated forearm; the physical one bends after it.
    Transform* twin = limb->TargetLimb;
    if (auto* sway = twin->gameObject()->GetComponent<PoseSway>()) sway->SetEnabled(false);  // hold the bend
    const Quaternion bent = twin->localRotation() * Quaternion::Euler(0, 0, 70);
    twin->SetLocalRotation(bent);
    Physics::SetGravity({0, 0, 0});
    const float before = AngleBetween(limb->transform()->localRotation(), bent);
    loop->RunFrames(90);
    const float after = AngleBetween(limb->transform()->localRotation(), bent);
    EXPECT_GT(before, 60);
    EXPECT_LT(after, 20);
}

TEST_F(RagdollPartsTest, TheAnimatedSkeletonBreathesAboutItsPose) {
    GameObject* player = Fighter();
    auto* chest = Part<PoseSway>(player, "AnimatedBody/Hip/Spine/Chest");
    ASSERT_TRUE(chest);
    const float quarter = 3.2f / 4;
    EXPECT_LT(AngleBetween(chest->PoseAt(0), chest->PoseAt(3.2f)), 0.01f);  // periodic
    const float swing = AngleBetween(chest->PoseAt(0), chest->PoseAt(quarter));
    EXPECT_GT(swing, 0.5f);  // a visible sway
    EXPECT_LT(swing, 5.0f);  // but slight
}

// The sway works its pose out its own way (one sine shared by the bones of a clock, no sine asked for an axis
// it leaves still); every pose must still be bit for bit the plain formula's, whatever order bones of other
// periods, phases and times ask in.
TEST_F(RagdollPartsTest, ASwayPoseIsThePlainFormulaBitForBitInAnyOrderOfAsking) {
    GameObject* root = Build("test/player/Sways");
    ASSERT_TRUE(root);
    struct Sway {
        const char* name;
        Vector3 amplitude;
        float period, phase;
        PoseSway* sway = nullptr;
        Quaternion rest;
    };
    std::vector<Sway> sways = {
        {"A", {2.5f, 0, 0}, 3.2f, 0, nullptr, {}},  {"B", {0, 0, -3.0f}, 3.2f, 0, nullptr, {}},
        {"D", {1.5f, 0, 0}, 2.0f, 0, nullptr, {}},  {"C", {4.0f, -1.0f, 2.0f}, 3.2f, 0.25f, nullptr, {}},
        {"E", {0, 0, 0}, 1e-4f, 0.5f, nullptr, {}}, {"F", {1e-44f, 3.0f, 0}, 3.2f, 0, nullptr, {}},
        {"G", {-2.0f, 0, 0}, 3.2f, 0, nullptr, {}}, {"H", {0.1f, 0, 0}, 3.2f, 0, nullptr, {}},
    };
    for (Sway& s : sways) {
        Transform* t = root->transform()->Find(s.name);
        ASSERT_TRUE(t) << s.name;
        s.sway = t->gameObject()->GetComponent<PoseSway>();
        ASSERT_TRUE(s.sway) << s.name;
        s.rest = t->localRotation();  // woken, not yet updated
    }
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float times[] = {0.0f, -0.0f, 0.8f, 1.6f, 3.2f, 2.0f, 400.37f, -1.3f, 1e7f, nan, 0.8f};
    auto expect = [](const Sway& s, float t) {
        const float sine = std::sin(2 * Mathf::PI * (t / s.period + s.phase));
        const Quaternion want =
            s.rest * Quaternion::Euler(s.amplitude.x * sine, s.amplitude.y * sine, s.amplitude.z * sine);
        const Quaternion got = s.sway->PoseAt(t);
        EXPECT_TRUE(BitwiseEqual(got, want))
            << s.name << " at " << t << ": " << got.x << " " << got.y << " " << got.z << " " << got.w
            << " for " << want.x << " " << want.y << " " << want.z << " " << want.w;
    };
    for (float t : times)  // every bone at one time, then the next time
        for (const Sway& s : sways)
            expect(s, t);
    for (const Sway& s : sways)  // one bone through every time, then the next bone
        for (float t : times)
            expect(s, t);
}

TEST_F(RagdollPartsTest, OnlyTheEquippedWeaponIsShown) {
    GameObject* player = Fighter();
    auto* skins = player->GetComponent<PlayerSkinController>();
    GameObject* blade = player->transform()->Find(std::string(kWeapon) + "/Blade")->gameObject();
    ASSERT_TRUE(skins && blade);
    EXPECT_TRUE(blade->activeSelf());
    save->GameSaveData().CurrentWeaponID = 5;  // not among the fighter's weapons
    Korvel::EventManager::Raise(Korvel::EventName::UpdateWeaponSkin);
    EXPECT_FALSE(blade->activeSelf());
    save->GameSaveData().CurrentWeaponID = 0;
    skins->UpdateWeaponSkin();
    EXPECT_TRUE(blade->activeSelf());
}

TEST_F(RagdollPartsTest, TheFollowerClosesAFifthOfTheGapPerStepAtSpeedTen) {
    GameObject* player = Fighter();
    ASSERT_TRUE(Part<TransfomCopier>(player, "HealthBar"));  // the bar rides along with the hip
    GameObject* fromData = Build("test/player/Follower");
    ASSERT_TRUE(fromData);
    Transform* target = fromData->transform()->Find("Target");
    Transform* rider = fromData->transform()->Find("Rider");
    target->SetPosition({10, -5, 2.5f});
    rider->SetPosition({0, 0, 0});
    rider->GetComponent<TransfomCopier>()->CopyMovement(0.02f);
    const Vector3 p = rider->position();
    EXPECT_NEAR(p.x, 2.0f, 1e-4f);
    EXPECT_NEAR(p.y, -1.0f, 1e-4f);
    EXPECT_NEAR(p.z, 0.5f, 1e-4f);
}

// Each follow mode is carried by one message and sits out the other; the frame loop must still move it.
TEST_F(RagdollPartsTest, AFollowerFollowsOnTheMessageOfItsModeAndSitsOutTheOther) {
    struct ModeCase {
        const char* prefab;
        Engine::ComponentMessage follows, sitsOut;
    };
    const std::vector<ModeCase> cases = {
        {"test/player/Follower", Engine::kMessageUpdate, Engine::kMessageFixedUpdate},
        {"test/player/StepFollower", Engine::kMessageFixedUpdate, Engine::kMessageUpdate},
    };
    for (const ModeCase& c : cases) {
        GameObject* tree = Build(c.prefab);
        ASSERT_TRUE(tree) << c.prefab;
        Transform* rider = tree->transform()->Find("Rider");
        auto* copier = rider->GetComponent<TransfomCopier>();
        EXPECT_TRUE(World::Current()->IsQuiet(copier, c.sitsOut)) << c.prefab;
        EXPECT_FALSE(World::Current()->IsQuiet(copier, c.follows)) << c.prefab;
        tree->transform()->Find("Target")->SetPosition({10, -5, 2.5f});
        rider->SetPosition({0, 0, 0});
        loop->RunFrames(600);
        EXPECT_LT(Vector3::Distance(rider->position(), Vector3{10, -5, 2.5f}), 1e-3f) << c.prefab;
        DestroyImmediate(tree);
    }
}

TEST_F(RagdollPartsTest, AFollowerUnderATurnedParentLandsWhereSetPositionPutsItAndRestsOnceCaughtUp) {
    GameObject* fromData = Build("test/player/Follower");
    ASSERT_TRUE(fromData);
    fromData->transform()->SetPositionAndRotation({1.5f, 2, -3}, Quaternion::Euler(20, 75, -10));
    fromData->transform()->SetLocalScale({1.3f, 0.8f, 1.1f});
    Transform* target = fromData->transform()->Find("Target");
    Transform* rider = fromData->transform()->Find("Rider");
    auto* copier = rider->GetComponent<TransfomCopier>();
    Transform* standIn = GameObject::Create("StandIn", fromData->transform())->transform();
    // Each step must leave the rider exactly where SetPosition of the closed gap puts a stand-in.
    auto stepAndCompare = [&](const char* what) {
        const Vector3 from = rider->position(), to = target->position();
        standIn->SetLocalPosition(rider->localPosition());
        standIn->SetPosition(from + (to - from) * (10.0f * 0.02f));  // speed 10, one step
        copier->CopyMovement(0.02f);
        EXPECT_TRUE(BitwiseEqual(rider->localPosition(), standIn->localPosition())) << what;
    };
    target->SetPosition({10, -5, 2.5f});
    stepAndCompare("first step");
    for (int i = 0; i < 400; ++i)
        copier->CopyMovement(0.02f);
    // Caught up: the gap no longer moves it, so its transform is left untouched.
    const uint64_t rested = rider->version();
    stepAndCompare("caught up");
    EXPECT_EQ(rider->version(), rested);
    // The parent moves while the target stays: the rider is off its mark again and follows.
    fromData->transform()->SetPosition({-4, 0, 6});
    const uint64_t moved = rider->version();
    stepAndCompare("parent moved");
    EXPECT_NE(rider->version(), moved);
    // The target moves: the rider follows from its resting place.
    for (int i = 0; i < 400; ++i)
        copier->CopyMovement(0.02f);
    target->SetPosition({0, 4, -1});
    const uint64_t resting = rider->version();
    stepAndCompare("target moved");
    EXPECT_NE(rider->version(), resting);
}

TEST_F(RagdollPartsTest, ARestingFollowerFollowsAgainOnceAnythingItFollowsByChanges) {
    struct Case {
        const char* name;
        float restStep;                                       // the step it rests at
        std::function<void(GameObject*, Transform*)> change;  // (the follower's tree, the target's mount)
        float nextStep;
    };
    const std::vector<Case> cases = {
        {"target moves", 0.02f,
         [](GameObject* tree, Transform*) {
             tree->transform()->Find("Mount/Target")->SetPosition({0, 4, -1});
         },
         0.02f},
        {"target's mount moves", 0.02f,
         [](GameObject*, Transform* mount) {
             mount->SetPosition({3, 1, 7});
         },
         0.02f},
        {"target's mount turns", 0.02f,
         [](GameObject*, Transform* mount) { mount->SetRotation(Quaternion::Euler(0, 50, 0)); }, 0.02f},
        {"rider's parent moves", 0.02f,
         [](GameObject* tree, Transform*) {
             tree->transform()->SetPosition({-4, 0, 6});
         },
         0.02f},
        {"rider moved by someone else", 0.02f,
         [](GameObject* tree, Transform*) {
             tree->transform()->Find("Rider")->SetLocalPosition({1, 1, 1});
         },
         0.02f},
        // At a zero step the gap closes by nothing, so the rider rests far from its target.
        {"the step grows", 0.0f, [](GameObject*, Transform*) {}, 0.02f},
    };
    for (const Case& c : cases) {
        GameObject* tree = Build("test/player/Follower");
        ASSERT_TRUE(tree);
        tree->transform()->SetPositionAndRotation({1.5f, 2, -3}, Quaternion::Euler(20, 75, -10));
        Transform* mount = GameObject::Create("Mount", tree->transform())->transform();
        Transform* target = tree->transform()->Find("Target");
        target->SetParent(mount, true);
        target->SetPosition({10, -5, 2.5f});
        Transform* rider = tree->transform()->Find("Rider");
        auto* copier = rider->GetComponent<TransfomCopier>();
        // Made before resting: a new object changes the hierarchy, which alone would wake the follower.
        Transform* standIn = GameObject::Create("StandIn", tree->transform())->transform();
        for (int i = 0; i < 400; ++i)
            copier->CopyMovement(c.restStep);
        const uint64_t rested = rider->version();
        copier->CopyMovement(c.restStep);
        ASSERT_EQ(rider->version(), rested) << c.name << ": not at rest";
        c.change(tree, mount);
        // Where a fresh follow puts it: SetPosition of the gap closed by speed 10 over the next step.
        const Vector3 from = rider->position(), to = target->position();
        standIn->SetLocalPosition(rider->localPosition());
        standIn->SetPosition(from + (to - from) * std::clamp(10.0f * c.nextStep, 0.0f, 1.0f));
        const uint64_t before = rider->version();
        copier->CopyMovement(c.nextStep);
        EXPECT_TRUE(BitwiseEqual(rider->localPosition(), standIn->localPosition())) << c.name;
        EXPECT_NE(rider->version(), before) << c.name << ": left where it rested";
        DestroyImmediate(tree);
    }
}

TEST_F(RagdollPartsTest, ALimbWhoseTwinHoldsStillKeepsItsPullUntilTheTwinOrTheJointChanges) {
    GameObject* player = Fighter();
    auto* limb = Part<CopyLimb>(player, "Body/Hip/UpperLeg_L");  // its twin does not sway
    ASSERT_TRUE(limb);
    Transform* twin = limb->TargetLimb;
    ConfigurableJoint* joint = limb->ConfigurableJoint;
    auto pull = [&] {
        return (Quaternion::Inverse(twin->localRotation()) * limb->StartRotation()).normalized();
    };
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"twin holds still", [] {}},
        {"twin turns", [&] { twin->SetLocalRotation(twin->localRotation() * Quaternion::Euler(0, 0, 40)); }},
        {"twin turns back",
         [&] { twin->SetLocalRotation(twin->localRotation() * Quaternion::Euler(0, 0, -40)); }},
        {"joint aimed elsewhere", [&] { joint->SetTargetRotation(Quaternion::Euler(30, 10, 0)); }},
        {"joint aimed elsewhere and twin turned",
         [&] {
             joint->SetTargetRotation(Quaternion::Euler(-20, 0, 5));
             twin->SetLocalRotation(twin->localRotation() * Quaternion::Euler(15, 0, 0));
         }},
    };
    for (const auto& [name, change] : cases) {
        loop->RunFrames(3);
        change();
        loop->RunFrames(3);  // frames are shorter than physics steps: at least one step runs
        EXPECT_TRUE(BitwiseEqual(joint->targetRotation(), pull())) << name;
    }
}

TEST_F(RagdollPartsTest, TheSetUpStepReproducesTheFightersAuthoredLinks) {
    GameObject* player = Fighter();
    auto* setup = Part<SetupPhysicalBody>(player, "Body");
    ASSERT_TRUE(setup);
    struct Link {
        CopyLimb* limb;
        Transform* target;
        ConfigurableJoint* joint;
        Rigidbody* connected;
    };
    std::vector<Link> authored;
    for (CopyLimb* limb : player->GetComponentsInChildren<CopyLimb>(true)) {
        authored.push_back(
            {limb, limb->TargetLimb, limb->ConfigurableJoint, limb->ConfigurableJoint->connectedBody()});
        limb->TargetLimb = nullptr;
        limb->ConfigurableJoint = nullptr;
    }
    ASSERT_GE(authored.size(), 10u);
    LogCapture log;
    setup->Setup();
    for (const Link& l : authored) {
        EXPECT_EQ(l.limb->TargetLimb, l.target) << l.limb->gameObject()->name();
        EXPECT_EQ(l.limb->ConfigurableJoint, l.joint) << l.limb->gameObject()->name();
        EXPECT_EQ(l.joint->connectedBody(), l.connected) << l.limb->gameObject()->name();
        EXPECT_TRUE(log.Has(l.target->gameObject()->name()));
    }
}

TEST_F(RagdollPartsTest, TwinsAreFoundDepthFirstInChildOrder) {
    GameObject* root = GameObject::Create("Root");
    GameObject* first = GameObject::Create("First", root->transform());
    GameObject* deep = GameObject::Create("Twin", first->transform());
    GameObject::Create("Twin", root->transform());  // a later sibling of First
    EXPECT_EQ(SetupPhysicalBody::FindInChild(root->transform(), "Twin"), deep->transform());
    EXPECT_EQ(SetupPhysicalBody::FindInChild(root->transform(), "Nobody"), nullptr);
    EXPECT_EQ(SetupPhysicalBody::FindInChild(root->transform(), "Root"), nullptr);  // descendants only
    // The nearest body above, the start itself first.
    first->AddComponent<Rigidbody>();
    EXPECT_EQ(SetupPhysicalBody::FindRigidbodyInParent(deep->transform()), first->GetComponent<Rigidbody>());
    EXPECT_EQ(SetupPhysicalBody::FindRigidbodyInParent(first->transform()), first->GetComponent<Rigidbody>());
    EXPECT_EQ(SetupPhysicalBody::FindRigidbodyInParent(root->transform()), nullptr);
}

}  // namespace
}  // namespace PlayerTest
