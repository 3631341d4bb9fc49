// Virtual cameras through the real frame loop: priority decides the live camera, a switch blends between the
// two poses over the blend time, follow damping closes the gap, and noise with amplitude 0 holds still.
#include <gtest/gtest.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/VirtualCamera.h"

using namespace Engine;

namespace {

// Steps the frame loop by a counted number of frames and checks the pose and lens that CameraBrain
// gives the real camera. SetUp puts the Camera and the brain on one tagged object, while Make puts
// virtual cameras on objects of their own that nobody hands to the brain. Changes are made between
// RunFrames calls and show only after the next one. Time is counted in frames, 60 to the second,
// so frame counts stand for blend and damping times.
class VirtualCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::ResetClock();
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        camera = go->AddComponent<Camera>();
        brain = go->AddComponent<CameraBrain>();
        // With a linear blend the pose moves in proportion to the frames run, so the halfway
        // values can be worked out by hand.
        brain->SetDefaultBlend({CameraBlendStyle::Linear, 1.0f});
    }
    VirtualCamera* Make(const char* name, Vector3 pos, int priority, float fov = 60) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        auto* v = go->AddComponent<VirtualCamera>();
        v->SetPriority(priority);
        v->lens().fieldOfView = fov;
        return v;
    }
    Vector3 CameraPosition() const { return camera->transform()->position(); }

    // The loop is built on the world, so the world has to be declared first; it is then also
    // destroyed after the loop.
    World world;
    FrameLoop loop{world};
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(VirtualCameraTest, HighestPriorityIsLiveAndDrivesTheCamera) {
    VirtualCamera* low = Make("Low", {0, 0, 0}, 1, 40);
    VirtualCamera* high = Make("High", {5, 2, 0}, 10, 70);
    loop.RunFrames(2);
    EXPECT_EQ(brain->activeVirtualCamera(), high);
    // The first live camera is taken without a blend: a 1 s blend from the camera's starting pose
    // would be nowhere near (5, 2, 0) after two frames.
    EXPECT_EQ(CameraPosition(), Vector3(5, 2, 0));
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 70);
    // Raising the other above it makes that one live; disabling it hands back.
    low->SetPriority(20);
    loop.RunFrames(1);
    // The active camera is the target of a switch from its first frame. The position is not
    // checked here because the blend is still under way.
    EXPECT_EQ(brain->activeVirtualCamera(), low);
    low->SetEnabled(false);
    loop.RunFrames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), high);
}

TEST_F(VirtualCameraTest, SwitchBlendsBetweenThePosesOverTheBlendTime) {
    Make("A", {0, 0, 0}, 10, 40);
    VirtualCamera* b = Make("B", {6, 0, 0}, 1, 80);
    loop.RunFrames(3);
    ASSERT_EQ(CameraPosition(), Vector3(0, 0, 0));
    b->SetPriority(20);
    loop.RunFrames(1);  // the switch frame starts from A
    EXPECT_TRUE(brain->isBlending());
    loop.RunFrames(30);  // half of the 1 s blend at 60 frames per second
    // 30 of 60 frames give a weight of 0.5: x = 0 + 0.5 * 6 = 3, and the field of view is 40 + 0.5
    // * 40 = 60. One frame is worth 0.1 in x and about 0.67 in field of view, so both tolerances
    // catch a blend that is a frame off.
    EXPECT_NEAR(CameraPosition().x, 3.0f, 0.05f);
    EXPECT_NEAR(camera->fieldOfView(), 60.0f, 0.5f);
    loop.RunFrames(30);
    EXPECT_FALSE(brain->isBlending());
    EXPECT_NEAR(CameraPosition().x, 6.0f, 1e-4f);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 80.0f);
}

TEST_F(VirtualCameraTest, CutStyleSwitchesAtOnce) {
    // The time stays at 1 s on purpose of the check: with Cut the style alone decides, and the
    // time must have no effect.
    brain->SetDefaultBlend({CameraBlendStyle::Cut, 1.0f});
    Make("A", {0, 0, 0}, 10);
    VirtualCamera* b = Make("B", {6, 0, 0}, 1);
    loop.RunFrames(2);
    b->SetPriority(20);
    loop.RunFrames(1);
    EXPECT_FALSE(brain->isBlending());
    EXPECT_EQ(CameraPosition(), Vector3(6, 0, 0));
}

TEST_F(VirtualCameraTest, FollowWithDampingLagsThenArrivesAndLooksAtTarget) {
    GameObject* target = GameObject::Create("Target");
    VirtualCamera* v = Make("Follow", {0, 0, 0}, 10);
    v->SetFollow(target->transform());
    v->SetLookAt(target->transform());
    v->SetFollowOffset({0, 2, -10});
    v->SetDamping({0.5f, 0.5f, 0.5f});
    loop.RunFrames(1);
    EXPECT_EQ(CameraPosition(), Vector3(0, 2, -10));  // the first update snaps
    target->transform()->SetPosition({10, 0, 0});
    loop.RunFrames(1);
    // The wanted x jumps from 0 to 10. Above 0 shows that the follow reacts in the same frame;
    // below 5 shows that one frame closes less than half of the gap.
    const float afterOne = CameraPosition().x;
    EXPECT_GT(afterOne, 0.0f);
    EXPECT_LT(afterOne, 5.0f);  // damped, not rigid
    loop.RunFrames(60);         // one second: twice the damping time
    EXPECT_NEAR(CameraPosition().x, 10.0f, 0.01f);
    const Vector3 toTarget = (target->transform()->position() - CameraPosition()).normalized();
    // Both vectors have length 1, so the dot product is the cosine of the angle between them;
    // 0.9999 allows about 0.8 degrees.
    EXPECT_GT(Vector3::Dot(camera->transform()->forward(), toTarget), 0.9999f);
}

TEST_F(VirtualCameraTest, NoiseGainZeroHoldsStillAndGainShakes) {
    VirtualCamera* v = Make("Shaky", {1, 2, 3}, 10);
    auto* noise = v->gameObject()->AddComponent<CameraNoise>();
    noise->SetAmplitudeGain(0);
    loop.RunFrames(1);
    const Vector3 rest = CameraPosition();
    const Quaternion restRot = camera->transform()->rotation();
    for (int i = 0; i < 30; ++i) {
        loop.RunFrames(1);
        // Compared exactly and on every frame, so even a tiny drift from noise with zero gain
        // fails.
        EXPECT_EQ(CameraPosition(), rest);
        EXPECT_EQ(camera->transform()->rotation(), restRot);
    }
    noise->SetAmplitudeGain(5);
    float moved = 0, turned = 0;
    for (int i = 0; i < 30; ++i) {
        loop.RunFrames(1);
        // The largest offset over 30 frames is kept, because noise can pass close to zero on any
        // single frame.
        moved = std::max(moved, Vector3::Distance(CameraPosition(), rest));
        turned = std::max(turned, Quaternion::Angle(camera->transform()->rotation(), restRot));
    }
    EXPECT_GT(moved, 0.01f);
    EXPECT_GT(turned, 0.5f);
    EXPECT_LT(turned, 15.0f);
    // Back to 0: still again, and the virtual camera's own transform never carried the shake.
    noise->SetAmplitudeGain(0);
    loop.RunFrames(1);
    EXPECT_EQ(CameraPosition(), rest);
    EXPECT_EQ(v->transform()->position(), rest);
}

TEST_F(VirtualCameraTest, PosesChangedOutsideTheBrainShowTheNextFrame) {
    // The brain leaves a transform alone while it already holds the pose; each of these changes it behind
    // the brain's back, and the next frame must show the change all the same.
    struct Case {
        const char* name;
        // A plain function pointer takes only lambdas without captures, so everything a case may
        // touch comes in as a parameter.
        void (*change)(Transform& live, Transform& rig, Transform& camera);
        Vector3 cameraAt;
    };
    // Each case starts with the rig at the origin and the virtual camera at local (1, 0, 0).
    // Moving the rig to (0, 3, 0) therefore gives (1, 3, 0), although the camera's local position
    // never changed. Moving the real camera gives (1, 0, 0) again, because the brain writes the
    // virtual camera's pose back over it.
    const Case cases[] = {
        {"the live virtual camera moved by game code",
         [](Transform& live, Transform&, Transform&) {
             live.SetPosition({4, 0, 0});
         },
         {4, 0, 0}},
        {"the live virtual camera's parent moved",
         [](Transform&, Transform& rig, Transform&) {
             rig.SetPosition({0, 3, 0});
         },
         {1, 3, 0}},
        {"the real camera moved by game code",
         [](Transform&, Transform&, Transform& camera) {
             camera.SetPosition({9, 9, 9});
         },
         {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* rig = GameObject::Create("Rig")->transform();
        VirtualCamera* live = Make("Live", {}, 50);
        live->transform()->SetParent(rig, false);
        live->transform()->SetLocalPosition({1, 0, 0});
        loop.RunFrames(2);
        // In later rounds the real camera starts where the previous case left it, yet it must
        // arrive within two frames, far less than the 1 s blend.
        ASSERT_EQ(CameraPosition(), Vector3(1, 0, 0));
        c.change(*live->transform(), *rig, *camera->transform());
        loop.RunFrames(1);
        EXPECT_EQ(CameraPosition(), c.cameraAt);
        // The next case makes another camera with priority 50, so this one has to be gone before
        // then.
        Destroy(rig->gameObject());
        loop.RunFrames(1);
    }
}

TEST_F(VirtualCameraTest, NoiseAddedSwitchedOrDestroyedLaterShowsTheNextFrame) {
    VirtualCamera* v = Make("Shaky", {1, 2, 3}, 10);
    loop.RunFrames(3);
    // This camera follows nothing, so noise is the only thing that can part the brain's output
    // from the virtual camera's own position; any difference counts.
    auto shaking = [&] { return brain->outputState().position != v->transform()->position(); };
    EXPECT_FALSE(shaking());
    auto* noise = v->gameObject()->AddComponent<CameraNoise>();
    noise->SetAmplitudeGain(5);
    loop.RunFrames(1);
    EXPECT_TRUE(shaking()) << "noise added after the camera was running";
    noise->SetEnabled(false);
    loop.RunFrames(1);
    EXPECT_FALSE(shaking()) << "noise switched off";
    noise->SetEnabled(true);
    loop.RunFrames(1);
    EXPECT_TRUE(shaking()) << "noise switched on again";
    Destroy(noise);
    // Destruction has to show by the second frame, while the switches above have to show after
    // one.
    loop.RunFrames(2);
    EXPECT_FALSE(shaking()) << "noise destroyed";
    auto* second = v->gameObject()->AddComponent<CameraNoise>();
    second->SetAmplitudeGain(5);
    loop.RunFrames(1);
    EXPECT_TRUE(shaking()) << "another noise added";
}

TEST_F(VirtualCameraTest, ACameraAddedUnderARunningBrainGetsTheLens) {
    GameObject* go = GameObject::Create("Late Camera");
    auto* lateBrain = go->AddComponent<CameraBrain>();
    Make("Wide", {0, 1, 0}, 10, 90);
    // The late brain has no Camera beside it yet, and must still pick a live virtual camera.
    loop.RunFrames(2);
    EXPECT_EQ(lateBrain->activeVirtualCamera()->lens().fieldOfView, 90.0f);
    Camera* late = go->AddComponent<Camera>();
    // Neither the priority nor the lens changed since the last frame, so the brain has to notice
    // the new Camera itself and not wait for a switch.
    loop.RunFrames(1);
    EXPECT_FLOAT_EQ(late->fieldOfView(), 90.0f);
}

}  // namespace
