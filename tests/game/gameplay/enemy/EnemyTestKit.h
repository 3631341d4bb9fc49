// Shared set-up of the enemy tests: the fighter's fixture (real Bullet world, headless loop, game state and
// save) plus the enemy types, the sound and camera services enemies are injected with, a blood pool, and
// helpers that throw bodies at an enemy's segments.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../PlayerTestKit.h"
#include "engine/assets/ObjectPool.h"
#include "game/core/EventManager.h"
#include "game/gameplay/enemy/EnemyBodyPart.h"
#include "game/gameplay/enemy/EnemyBodyPartController.h"
#include "game/gameplay/enemy/EnemyFacade.h"
#include "game/gameplay/enemy/EnemyHealthController.h"
#include "game/gameplay/enemy/EnemyRagdollCollider.h"
#include "game/gameplay/enemy/EnemyRegistration.h"
#include "game/gameplay/level/DamageEffectRegistration.h"
#include "game/gameplay/level/HazardRegistration.h"
#include "game/gameplay/level/LevelRegistration.h"
#include "game/presentation/AudioSourceManager.h"
#include "game/presentation/CameraController.h"
#include "game/presentation/PresentationRegistration.h"

namespace EnemyTest {

using namespace Engine;
using namespace PlayerTest;
namespace Enemy = DEV::Scripts::Gameplay::Characters::Enemy;
using Korvel::EventManager;
using Korvel::EventName;

/// The fighter's layer: bodies on it strike for the player.
constexpr int kPlayerLayer = 9;

/// World, services and helpers of one enemy test.
class EnemyFixture : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        Game::Presentation::RegisterPresentationTypes(registry);
        Game::Gameplay::Level::RegisterLevelTypes(registry);
        Game::Gameplay::Level::RegisterDamageEffectTypes(registry);
        Game::Gameplay::Level::RegisterHazardTypes(registry);
        Enemy::RegisterEnemyTypes(registry);
        GameObject* presentation = GameObject::Create("Presentation");
        audio = presentation->AddComponent<Game::Presentation::AudioSourceManager>();
        audio->Construct(state);
        camera = presentation->AddComponent<Game::CameraService::CameraController>();
        scope.Bind<Game::Presentation::AudioSourceManager>(audio);
        scope.Bind<Game::CameraService::CameraController>(camera);
    }

    /// Counts an event from now on; read it with Seen.
    int Count(EventName name) {
        auto* n = new int(0);
        counters.emplace_back(n);
        EventManager::Subscribe(name, [n] { ++*n; });
        return static_cast<int>(counters.size() - 1);
    }
    int Seen(int counter) const { return *counters[static_cast<size_t>(counter)]; }

    /// The pool "BloodExplosion" filled from the game's burst prefab.
    ObjectPool* BloodPool(int size = 4) {
        std::string error;
        auto prefab = db->Load<Prefab>("prefabs/enemies/fx/BloodExplosion", error);
        EXPECT_TRUE(prefab) << error;
        ObjectPool* pool = ObjectPool::Create("BloodExplosion", prefab, size);
        loop->RunFrames(1);
        return pool;
    }

    /// A loose body of the given layer flying at a point: a 2 kg ball of 0.1 m without gravity.
    GameObject* Throw(const Vector3& target, const Vector3& from, float speed, int layer = kPlayerLayer) {
        GameObject* go = GameObject::Create("Striker");
        go->SetLayer(layer);
        go->transform()->SetPosition(from);
        go->AddComponent<SphereCollider>()->SetRadius(0.1f);
        auto* rb = go->AddComponent<Rigidbody>();
        rb->SetMass(2);
        rb->SetUseGravity(false);
        rb->SetVelocity((target - from).normalized() * speed);
        return go;
    }

    /// An enemy built from data, wired as its level would (no blocks, no player).
    Enemy::EnemyFacade* Spawn(const std::string& key, const Vector3& at = {}) {
        GameObject* root = Build(key, at);
        if (!root) return nullptr;
        auto* facade = root->GetComponent<Enemy::EnemyFacade>();
        EXPECT_TRUE(facade);
        if (facade) facade->Init(nullptr, nullptr);
        return facade;
    }

    /// A named body part of an enemy.
    static Enemy::EnemyBodyPart* PartOf(Enemy::EnemyFacade* enemy, const std::string& path) {
        return Part<Enemy::EnemyBodyPart>(enemy->gameObject(), path);
    }
    /// A named segment of an enemy.
    static Enemy::EnemyRagdollCollider* SegmentOf(Enemy::EnemyFacade* enemy, const std::string& path) {
        return Part<Enemy::EnemyRagdollCollider>(enemy->gameObject(), path);
    }
    /// How many of the enemy's parts have broken off.
    static int Broken(Enemy::EnemyFacade* enemy) {
        int n = 0;
        for (auto* part : enemy->BodyPartController()->EnemyBodyParts())
            n += part->IsDestroy() ? 1 : 0;
        return n;
    }

    Game::Presentation::AudioSourceManager* audio = nullptr;
    Game::CameraService::CameraController* camera = nullptr;
    std::vector<std::unique_ptr<int>> counters;
};

}  // namespace EnemyTest
