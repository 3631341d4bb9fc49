// Billboards leave their labels alone while nothing they turn by has moved, and turn again, to the bit as a
// fresh turn would, as soon as the camera, the label, its parent or its own rotation changes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/presentation/BillboardUI.h"

using namespace Engine;
using DEV::Scripts::CameraService::BillboardUI;

namespace {

class BillboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::ResetClock();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>();
        camera = cam->transform();
        camera->SetPositionAndRotation({0, 6, -9}, Quaternion::Euler(28, 3, 0));
        holder = GameObject::Create("Enemy")->transform();
        holder->SetPositionAndRotation({2, 0, 4}, Quaternion::Euler(0, 40, 0));
        label = GameObject::Create("HealthBar", holder)->transform();
        label->SetLocalPosition({0.3f, 1.2f, -0.1f});
        label->gameObject()->AddComponent<BillboardUI>();
        child = GameObject::Create("Fill", label)->transform();
        loop.RunFrames(2);
    }

    /// The local rotation a turn worked out afresh gives: a stand-in at the label's place looks the camera's
    /// way.
    Quaternion FreshTurn() const {
        Transform* standIn = GameObject::Create("StandIn", label->parent())->transform();
        standIn->SetLocalPosition(label->localPosition());
        standIn->SetLocalScale(label->localScale());
        standIn->LookAt(standIn->position() + camera->forward());
        const Quaternion q = standIn->localRotation();
        DestroyImmediate(standIn->gameObject());
        return q;
    }

    World world;
    FrameLoop loop{world};
    Transform* camera = nullptr;
    Transform* holder = nullptr;
    Transform* label = nullptr;
    Transform* child = nullptr;
};

TEST_F(BillboardTest, AStillLabelUnderAStillCameraIsLeftAlone) {
    const uint64_t before = child->version();
    loop.RunFrames(3);
    EXPECT_EQ(child->version(), before) << "the label was turned again although nothing moved";
    EXPECT_TRUE(BitwiseEqual(label->localRotation(), FreshTurn()));
    // The label faces the camera's way, not its position: a camera that only moves changes nothing.
    camera->SetPosition({4, 9, -12});
    loop.RunFrames(2);
    EXPECT_EQ(child->version(), before) << "the label was turned again although only the camera moved";
}

TEST_F(BillboardTest, AnyChangeOfWhatTheTurnDependsOnTurnsTheLabelAgain) {
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"camera turns", [this] { camera->SetRotation(Quaternion::Euler(10, -70, 5)); }},
        {"label moves",
         [this] {
             label->SetLocalPosition({-2.7f, 0.4f, 3.3f});
         }},
        {"parent turns", [this] { holder->SetRotation(Quaternion::Euler(0, -95, 12)); }},
        {"parent moves",
         [this] {
             holder->SetPosition({-8.5f, 0.25f, 1});
         }},
        {"parent turns about the label (which stays where it is)",
         [this] {
             label->SetLocalPosition({0, 0, 0});
             loop.RunFrames(1);
             holder->SetRotation(Quaternion::Euler(15, 170, 0));
         }},
        {"label turned by someone else", [this] { label->SetLocalRotation(Quaternion::Euler(0, 0, 77)); }},
        {"camera's rig turns (the camera itself untouched)",
         [this] {
             Transform* rig = GameObject::Create("Rig")->transform();
             camera->SetParent(rig, true);
             loop.RunFrames(2);  // the label settles on the re-parented camera
             rig->SetRotation(Quaternion::Euler(-12, 35, 0));
         }},
        {"camera replaced by a new main camera",
         [this] {
             GameObject* old = camera->gameObject();
             old->SetTag("Untagged");
             DestroyImmediate(old);
             GameObject* cam = GameObject::Create("Main Camera 2");
             cam->SetTag("MainCamera");
             cam->AddComponent<Camera>();
             camera = cam->transform();
             camera->SetPositionAndRotation({1, 3, -5}, Quaternion::Euler(5, -40, 0));
         }},
        {"label re-parented",
         [this] {
             Transform* other = GameObject::Create("Other")->transform();
             other->SetRotation(Quaternion::Euler(33, 0, 0));
             label->SetParent(other, true);
         }},
    };
    for (const auto& [name, change] : cases) {
        // The stand-in of the last check changed the hierarchy; let the label settle on the new one first so
        // that only the change itself can make it turn.
        loop.RunFrames(2);
        change();
        loop.RunFrames(1);
        EXPECT_TRUE(BitwiseEqual(label->localRotation(), FreshTurn())) << name;
        const Vector3 facing = label->forward();
        const Vector3 looking = camera->forward();
        EXPECT_NEAR(Vector3::Dot(facing, looking), 1.0f, 1e-4f) << name;
    }
}

}  // namespace
