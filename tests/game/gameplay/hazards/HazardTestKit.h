// Shared set-up of the hazard tests: the fighter's fixture (real Bullet world, headless loop, game registry
// on the real data folder) plus the hazards' types and the camera and audio services blasts are injected
// with.
#pragma once

#include <string>
#include <vector>

#include "../PlayerTestKit.h"
#include "game/gameplay/level/HazardRegistration.h"
#include "game/presentation/AudioSourceManager.h"
#include "game/presentation/CameraController.h"

namespace HazardTest {

using namespace PlayerTest;

/// The fighter's fixture with everything a hazard needs.
class HazardFixture : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        Game::Gameplay::Level::RegisterHazardTypes(registry);
        GameObject* presentation = GameObject::Create("Presentation");
        camera = presentation->AddComponent<Game::CameraService::CameraController>();
        audio = presentation->AddComponent<Game::Presentation::AudioSourceManager>();
        audio->Construct(state);
        scope.Bind<Game::CameraService::CameraController>(camera);
        scope.Bind<Game::Presentation::AudioSourceManager>(audio);
    }

    /// A free body of the given mass: a cube of edge size at a point, optionally without gravity.
    GameObject* Crate(const std::string& name, const Vector3& at, float mass = 1, float size = 0.4f,
                      bool gravity = true) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<BoxCollider>()->SetSize({size, size, size});
        auto* rb = go->AddComponent<Rigidbody>();
        rb->SetMass(mass);
        rb->SetUseGravity(gravity);
        return go;
    }

    /// A collision message as the physics would deliver it, of a given impulse strength.
    static Collision Hit(GameObject* other, float strength) {
        Collision c;
        c.gameObject = other;
        c.transform = other ? other->transform() : nullptr;
        c.impulse = Vector3(0, strength, 0);
        return c;
    }

    Game::CameraService::CameraController* camera = nullptr;
    Game::Presentation::AudioSourceManager* audio = nullptr;
};

}  // namespace HazardTest
