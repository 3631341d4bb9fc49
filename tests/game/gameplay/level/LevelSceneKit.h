// The level objects in the real game scene: the project services and the game scene as the game builds them
// (screens, currency bar and its flying icons, sounds, interstitial pacing, the shared routine host), plus a
// real Bullet world, the fighter on a floor, and pickups built from their prefabs with the scene's services.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/gameplay/level/LevelRegistration.h"
#include "game/presentation/AudioSourceManager.h"
#include "game/save/CatalogLoader.h"
#include "game/save/PreferenceKeys.h"
#include "tests/game/ui/UIFacadeScene.h"

namespace LevelTest {

using namespace Engine;
namespace Game = DEV::Scripts;

/// The game scene with physics.
class LevelScene : public screenstest::UIFacadeScene {
protected:
    void SetUp() override {
        UIFacadeScene::SetUp();
        physics = std::make_unique<PhysicsWorld>();
        loop.AddSystem(physics.get());
    }
    void TearDown() override {
        loop.RemoveSystem(physics.get());
        UIFacadeScene::TearDown();
        physics.reset();
    }

    /// Boots the game scene of this folder (the real cameras, sounds and canvas).
    void BootScene() {
        // Sound on, as a fresh install has it once the settings are first saved.
        PlayerPrefs::SetInt(Game::Save::PreferenceKeys::IsMusicEnabled, 1);
        // The game's sounds, synthesised once per test program as the game does at start-up.
        if (!SoundBank::Get("coin")) SoundBank::LoadFolder(std::string(JB_DATA_DIR) + "/sounds");
        // The shop's catalogue, so the save holds an ownership entry per weapon and body form.
        std::string error;
        ASSERT_TRUE(Game::Save::CatalogLoader::LoadShopCatalog(
            std::string(JB_DATA_DIR) + "/" + Game::Save::CatalogLoader::kShopCatalogFile, shop, &error))
            << error;
        BootWith("test/screens/LevelManager_Base", "test/level/ContentLoader");
    }

    /// Builds a prefab with the game scene's services at a world position.
    GameObject* Place(const std::string& key, const Vector3& at) {
        GameObject* go = Spawn(key, nullptr, {});
        if (go) go->transform()->SetPosition(at);
        return go;
    }

    /// The fighter standing on a floor at the origin, one frame run so every part has started.
    GameObject* Fighter() {
        GameObject* floor = GameObject::Create("Floor");
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->SetSize({40, 1, 6});
        GameObject* player = Place("prefabs/player/Player", {});
        loop.RunFrames(1);
        return player;
    }
    /// The fighter's hip.
    static Transform* Hip(GameObject* player) { return player->transform()->Find("Body/Hip"); }

    /// Enters play as the first touch does (raises LevelStart).
    void Play() { StateManager()->SetGameState(Korvel::GameState::Gameplay); }

    /// Moves an object so that its origin sits half a metre under the fighter's hip (pickups are authored
    /// with their volume half a metre up), and lets physics see it.
    void Touch(GameObject* pickup, GameObject* player) {
        pickup->transform()->SetPosition(Hip(player)->position() - Vector3(0, 0.5f, 0));
        loop.RunFrames(3);
    }
    /// Moves an object well away from the fighter.
    void Away(GameObject* pickup) {
        pickup->transform()->SetPosition({8, 0, 0});
        loop.RunFrames(3);
    }

    /// A sound of the scene's sound manager by its object name.
    AudioSource* Sound(const std::string& name) const {
        auto* audio = World::Current()->FindObjectOfType<Game::Presentation::AudioSourceManager>(true);
        Transform* t = audio ? audio->transform()->Find(name) : nullptr;
        return t ? t->gameObject()->GetComponent<AudioSource>() : nullptr;
    }

    double Soft() { return save->GetCurrency(Game::Save::CurrencyType::Soft); }
    double Hard() { return save->GetCurrency(Game::Save::CurrencyType::Hard); }

    std::unique_ptr<PhysicsWorld> physics;
};

}  // namespace LevelTest
