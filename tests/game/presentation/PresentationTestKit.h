// Shared set-up of the camera and audio tests: a world with its real frame loop (tweens included), a
// temporary data folder holding scene files written by the test, and a registry with the presentation types
// and the engine components those scenes name, so scenes are built from data the way the game builds them.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/anim/TweenSystem.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetsRegistration.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ServiceContainer.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/VirtualCamera.h"
#include "game/core/EventManager.h"
#include "game/presentation/BillboardUI.h"
#include "game/presentation/CameraController.h"
#include "game/presentation/CustomVirtualCameras.h"

namespace PresentationTest {

/// The engine components the test scenes use, by the names game data gives them. The engine does not yet let
/// data set a virtual camera's lens or add a brain or a noise, so those few are registered here first.
inline void RegisterEngineParts(Engine::TypeRegistry& r) {
    Engine::RegisterAssetTypes(r);
    r.Component<Engine::CameraBrain>("CameraBrain");
    r.Component<Engine::CameraNoise>("CameraNoise");
    r.Component<Engine::VirtualCamera>("VirtualCamera")
        .Property("priority", &Engine::VirtualCamera::priority, &Engine::VirtualCamera::SetPriority)
        .Property(
            "fieldOfView", [](const Engine::VirtualCamera& v) { return v.lens().fieldOfView; },
            [](Engine::VirtualCamera& v, float f) { v.lens().fieldOfView = f; });
    Engine::RegisterRenderTypes(r);
    Engine::RegisterAudioTypes(r);
}

/// The camera types (registered on their own so camera tests need nothing of the audio side).
inline void RegisterCameraTypes(Engine::TypeRegistry& r) {
    DEV::Scripts::CameraService::CameraController::RegisterType(r);
    DEV::Scripts::CameraService::CustomVirtualCameras::RegisterType(r);
    DEV::Scripts::CameraService::BillboardUI::RegisterType(r);
}

/// World, loop, data folder, registry and scope of one test; fixtures register the game types they need.
class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsole(false);
        Engine::Time::ResetClock();
        Engine::Tweens::KillAll();
        Korvel::EventManager::ResetForTests();
        RegisterEngineParts(registry);
        const char* base = std::getenv("JB_TEST_TMP");
        std::filesystem::path root = base && *base ? base : std::filesystem::temp_directory_path();
        std::filesystem::create_directories(root);
        std::string pattern = (root / "presentation-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        dir = pattern;
        db = std::make_unique<Engine::AssetDatabase>(dir.string(), &registry);
        world = std::make_unique<Engine::World>();
        loop = std::make_unique<Engine::FrameLoop>(*world);
        loop->AddSystem(&tweens);
        scope.Activate();
    }
    void TearDown() override {
        Engine::Time::SetTimeScale(1.0f);
        Engine::Time::SetFixedDeltaTime(0.02f);
        Engine::Tweens::KillAll();
        loop.reset();
        world.reset();
        db.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    /// Writes a data file under the temporary folder.
    void Write(const std::string& relative, const std::string& text) const {
        const auto path = dir / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    /// Writes and instantiates a prefab, failing the test with the loader's message when it does not build.
    Engine::GameObject* Build(const std::string& key, const std::string& text) {
        Write(key + ".json", text);
        std::string error;
        auto prefab = db->Load<Engine::Prefab>(key, error);
        EXPECT_TRUE(prefab) << error;
        if (!prefab) return nullptr;
        Engine::InstantiateParams params;
        params.services = &scope;
        Engine::InstantiateResult r = Engine::TryInstantiate(*prefab, nullptr, params);
        EXPECT_TRUE(r.root) << r.error;
        return r.root;
    }
    /// A component on a named descendant of root.
    template <typename T>
    static T* Find(Engine::GameObject* root, const std::string& path) {
        Engine::Transform* t = root->transform()->Find(path);
        EXPECT_TRUE(t) << "no object " << path;
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
    /// Runs the virtual clock for about the given real seconds.
    void Run(double seconds) { loop->RunSeconds(seconds); }

    Engine::TypeRegistry registry;
    std::filesystem::path dir;
    std::unique_ptr<Engine::AssetDatabase> db;
    std::unique_ptr<Engine::World> world;
    std::unique_ptr<Engine::FrameLoop> loop;
    Engine::TweenSystem tweens;
    Engine::ServiceContainer scope{"game-scene scope"};
};

}  // namespace PresentationTest
