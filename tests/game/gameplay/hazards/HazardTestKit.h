// Shared set-up of the hazard tests: the fighter's fixture (real Bullet world, headless loop, game registry
// on the real data folder) plus the hazards' types and the camera and audio services blasts are injected
// with.
#pragma once

#include <string>
#include <vector>

#include "../PlayerTestKit.h"
#include "game/gameplay/enemy/EnemyAttackRegistration.h"
#include "game/gameplay/enemy/EnemyFacade.h"
#include "game/gameplay/enemy/EnemyRegistration.h"
#include "game/gameplay/level/DamageEffectRegistration.h"
#include "game/gameplay/level/HazardRegistration.h"
#include "game/gameplay/level/LevelRegistration.h"
#include "game/gameplay/player/PlayerHealthController.h"
#include "game/gameplay/player/PlayerRagdollController.h"
#include "game/presentation/AudioSourceManager.h"
#include "game/presentation/CameraController.h"
#include "game/presentation/PresentationRegistration.h"

namespace HazardTest {

using namespace PlayerTest;
using Game::Gameplay::Characters::Player::PlayerHealthController;
using Game::Gameplay::Characters::Player::PlayerRagdollCollider;
using Game::Gameplay::Characters::Player::PlayerRagdollController;

/// The fighter's fixture with everything a hazard needs.
class HazardFixture : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        Game::Presentation::RegisterPresentationTypes(registry);
        Game::Gameplay::Level::RegisterLevelTypes(registry);
        Game::Gameplay::Level::RegisterDamageEffectTypes(registry);
        Game::Gameplay::Level::RegisterHazardTypes(registry);
        Game::Gameplay::Characters::Enemy::RegisterEnemyTypes(registry);
        Game::Gameplay::Characters::Enemy::RegisterEnemyAttackTypes(registry);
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

    /// A loose segment of the fighter's body (made by Fighter() first), owned by the fighter's controller.
    PlayerRagdollCollider* Segment(const Vector3& at, bool lava = false, bool gravity = true) {
        GameObject* go = Build(lava ? "test/player/LavaFlaggedSegment" : "test/player/PlainSegment", at);
        auto* segment = go->GetComponent<PlayerRagdollCollider>();
        segment->_playerRagdollController = player->GetComponent<PlayerRagdollController>();
        segment->Rigidbody()->SetUseGravity(gravity);
        return segment;
    }

    /// The fighter's health.
    PlayerHealthController* Health() const { return player->GetComponent<PlayerHealthController>(); }

    /// An enemy built from data and wired to a target as its level would (no blocks).
    Game::Gameplay::Characters::Enemy::EnemyFacade* Spawn(const std::string& key, const Vector3& at,
                                                          Transform* target) {
        GameObject* root = Build(key, at);
        auto* facade = root ? root->GetComponent<Game::Gameplay::Characters::Enemy::EnemyFacade>() : nullptr;
        EXPECT_TRUE(facade);
        if (facade) facade->Init(nullptr, target);
        return facade;
    }

    /// A collision message as the physics would deliver it, of a given impulse strength.
    static Collision Hit(GameObject* other, float strength) {
        Collision c;
        c.gameObject = other;
        c.transform = other ? other->transform() : nullptr;
        c.impulse = Vector3(0, strength, 0);
        return c;
    }

    GameObject* player = nullptr;
    Game::CameraService::CameraController* camera = nullptr;
    Game::Presentation::AudioSourceManager* audio = nullptr;
};

}  // namespace HazardTest
