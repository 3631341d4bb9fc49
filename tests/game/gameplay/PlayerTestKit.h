// Shared set-up of the fighter tests: a real Bullet world on the headless frame loop, the game's registry
// with the engine parts the fighter's prefab names, the services it is injected with (a real game state and
// save manager, a screen facade holding a joystick the test can hold), and the fighter built from its data.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetsRegistration.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/ServiceContainer.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderRegistration.h"
#include "engine/services/DataDir.h"
#include "engine/services/PreferenceStore.h"
#include "engine/ui/UiRegistration.h"
#include "game/core/EventManager.h"
#include "game/core/GameStateManager.h"
#include "game/gameplay/level/DamageEffectRegistration.h"
#include "game/gameplay/player/PlayerRagdollCollider.h"
#include "game/gameplay/player/PlayerRegistration.h"
#include "game/save/GameSaveManager.h"
#include "game/services/InterstitialShower.h"
#include "game/ui/framework/UIFacade.h"
#include "game/ui/gameplay/FloatingJoystick.h"

namespace PlayerTest {

using namespace Engine;
namespace Game = DEV::Scripts;

/// A joystick the test holds at a chosen deflection, as a finger would.
class HeldJoystick : public Game::UI::FloatingJoystick {
public:
    void Hold(float h, float v) { input = {h, v}; }
    void Release() { input = {}; }
};

/// Remembers the strongest impulse its object received in any collision.
class ImpactMeter : public Behaviour {
public:
    float strongest = 0;
    int hits = 0;
    void OnCollisionEnter(const Collision& c) override { Note(c); }
    void OnCollisionStay(const Collision& c) override { Note(c); }

private:
    void Note(const Collision& c) {
        ++hits;
        strongest = std::max(strongest, c.impulse.magnitude());
    }
};

/// World, loop, physics, services and registry of one fighter test.
class PlayerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsole(false);
        Time::ResetClock();
        Time::SetFixedDeltaTime(0.02f);
        Physics::ResetSettings();
        Korvel::EventManager::ResetForTests();
        Game::Gameplay::Characters::Player::PlayerRagdollCollider::ClearDamageReaders();
        const char* base = std::getenv("JB_TEST_TMP");
        std::filesystem::path root = base && *base ? base : std::filesystem::temp_directory_path();
        std::filesystem::create_directories(root);
        std::string pattern = (root / "player-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        dir = pattern;
        DataDir::SetPath(dir.string());
        PreferenceStore::CloseShared();

        RegisterAssetTypes(registry);
        RegisterPhysicsTypes(registry);
        RegisterRenderTypes(registry);
        RegisterUiTypes(registry);
        Game::Gameplay::Characters::Player::RegisterPlayerTypes(registry);
        Game::Gameplay::Level::RegisterDamageEffectTypes(registry);
        db = std::make_unique<AssetDatabase>(std::string(JB_DATA_DIR), &registry);
        world = std::make_unique<World>();
        loop = std::make_unique<FrameLoop>(*world);
        physics = std::make_unique<PhysicsWorld>();
        loop->AddSystem(physics.get());

        save = std::make_unique<Game::Save::GameSaveManager>();
        GameObject* services = GameObject::Create("Services");
        state = services->AddComponent<Game::Core::GameStateManager>();
        state->Construct(save.get(), nullptr, nullptr, nullptr, nullptr);
        interstitials = services->AddComponent<Game::Services::InterstitialShower>();
        GameObject* ui = GameObject::Create("UI");
        ui->SetActive(false);  // the facade's screens are not part of these tests
        facade = ui->AddComponent<Game::UI::UIFacade>();
        joystick = ui->AddComponent<HeldJoystick>();
        facade->Joystick = joystick;
        scope.Bind<Game::Core::GameStateManager>(state);
        scope.Bind<Game::UI::UIFacade>(facade);
        scope.Bind<Game::Save::GameSaveManager>(save.get());
        scope.Bind<Game::Services::InterstitialShower>(interstitials);
        scope.Activate();
    }

    void TearDown() override {
        loop->RemoveSystem(physics.get());
        world->Clear();
        physics.reset();
        loop.reset();
        world.reset();
        db.reset();
        Korvel::EventManager::ResetForTests();
        Game::Gameplay::Characters::Player::PlayerRagdollCollider::ClearDamageReaders();
        PreferenceStore::CloseShared();
        Physics::ResetSettings();
        Time::ResetClock();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    /// Instantiates a prefab of the game's data (or of this folder's fixtures), failing on bad data.
    GameObject* Build(const std::string& key, const Vector3& at = {}) {
        std::string error;
        auto prefab = db->Load<Prefab>(key, error);
        EXPECT_TRUE(prefab) << error;
        if (!prefab) return nullptr;
        InstantiateParams params;
        params.services = &scope;
        InstantiateResult r = TryInstantiate(*prefab, nullptr, params);
        EXPECT_TRUE(r.root) << r.error;
        if (r.root) r.root->transform()->SetPosition(at);
        return r.root;
    }

    /// The fighter on the play platform, one frame run so every part has started.
    GameObject* Fighter() {
        Floor();
        GameObject* player = Build("prefabs/player/Player");
        loop->RunFrames(1);
        return player;
    }

    /// A static floor whose top is at y = 0.
    GameObject* Floor(const std::string& name = "Floor", const Vector3& centre = {0, -0.5f, 0},
                      const Vector3& size = {40, 1, 6}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(centre);
        go->AddComponent<BoxCollider>()->SetSize(size);
        return go;
    }

    /// A component on a named descendant.
    template <typename T>
    static T* Part(GameObject* root, const std::string& path) {
        Transform* t = root->transform()->Find(path);
        EXPECT_TRUE(t) << "no object " << path;
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }

    /// Enters play the way the first touch does.
    void Play() { state->SetGameState(Korvel::GameState::Gameplay); }

    static constexpr const char* kWeapon = "Body/Hip/Spine/Chest/UpperArm_R/LowerArm_R/Hand_R/Weapon";
    static constexpr const char* kHip = "Body/Hip";

    TypeRegistry registry;
    std::filesystem::path dir;
    std::unique_ptr<AssetDatabase> db;
    std::unique_ptr<World> world;
    std::unique_ptr<FrameLoop> loop;
    std::unique_ptr<PhysicsWorld> physics;
    std::unique_ptr<Game::Save::GameSaveManager> save;
    Game::Core::GameStateManager* state = nullptr;
    Game::UI::UIFacade* facade = nullptr;
    HeldJoystick* joystick = nullptr;
    Game::Services::InterstitialShower* interstitials = nullptr;
    ServiceContainer scope{"game-scene scope"};
};

}  // namespace PlayerTest
