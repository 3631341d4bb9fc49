// Shared fixture for the asset tests: a world with its frame loop, a temporary data folder, a database over
// it, and a few component and record types registered the way game types register.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetsRegistration.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace AssetsTest {

/// Messages in the order they happened (Construct, Awake, OnEnable of every test type).
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

enum class Kind { Melee = 0, Shooter = 1, Bomber = 2 };

struct Health : Engine::Component {
    float _max = 100;
    int _hits = 0;
    void Hit() { ++_hits; }
    void AddHits(int n) { _hits += n; }
    void Awake() override { Journal().push_back("Awake Health " + name()); }
};

struct Facade : Engine::Component {
    int _bounty = 10;
    std::string _label = "none";
    Kind _kind = Kind::Melee;
    Engine::Color _tint = Engine::Color::white();
    Engine::Vector3 _offset;
    Health* _health = nullptr;
    Engine::GameObject* _blade = nullptr;
    Engine::Handle<Engine::Transform> _tip;
    std::vector<Health*> _parts;
    Engine::EventList _onDeath;
    Engine::AssetRef<Engine::Prefab> _projectile;
    Engine::AssetKey _level;
    Health* _outside = nullptr;  // set by code in clone tests
    void Awake() override { Journal().push_back("Awake Facade " + name()); }
};

/// A derived type: inherits Facade's fields through Base<Facade>().
struct BossFacade : Facade {
    float _rage = 1;
};

struct ServiceA {
    int id = 0;
};
struct ServiceB {
    int id = 0;
};
struct MissingService {};

struct NeedsServices : Engine::Behaviour {
    ServiceA* _a = nullptr;
    ServiceB* _b = nullptr;
    int _enables = 0;
    void Construct(ServiceA* a, ServiceB* b) {
        _a = a;
        _b = b;
        Journal().push_back("Construct " + name());
    }
    void Awake() override {
        Journal().push_back(std::string("Awake NeedsServices ") + (_a && _b ? "served" : "empty"));
    }
    void OnEnable() override { ++_enables; }
};

struct NeedsMissing : Engine::Component {
    void Construct(MissingService*) {}
};

struct EnvRecord {
    std::string name;
    float fog = 1;
    Engine::AssetKey prefab;
    std::vector<int> waves;
};

inline void RegisterTestTypes() {
    auto& r = Engine::TypeRegistry::Global();
    Engine::RegisterAssetTypes(r);
    r.Enum<Kind>("Kind", {{"Melee", Kind::Melee}, {"Shooter", Kind::Shooter}, {"Bomber", Kind::Bomber}});
    r.Component<Health>("Health")
        .Field("_max", &Health::_max)
        .Field("_hits", &Health::_hits)
        .Method("Hit", &Health::Hit)
        .Method("AddHits", &Health::AddHits);
    r.Component<Facade>("Facade")
        .Field("_bounty", &Facade::_bounty)
        .Field("_label", &Facade::_label)
        .Field("_kind", &Facade::_kind)
        .Field("_tint", &Facade::_tint)
        .Field("_offset", &Facade::_offset)
        .Field("_health", &Facade::_health)
        .Field("_blade", &Facade::_blade)
        .Field("_tip", &Facade::_tip)
        .Field("_parts", &Facade::_parts)
        .Field("_onDeath", &Facade::_onDeath)
        .Field("_projectile", &Facade::_projectile)
        .Field("_level", &Facade::_level)
        .Field("_outside", &Facade::_outside);
    r.Component<BossFacade>("BossFacade").Base<Facade>().Field("_rage", &BossFacade::_rage);
    r.Component<NeedsServices>("NeedsServices").Construct(&NeedsServices::Construct);
    r.Component<NeedsMissing>("NeedsMissing").Construct(&NeedsMissing::Construct);
    r.Record<EnvRecord>("EnvRecord")
        .Field("name", &EnvRecord::name)
        .Field("fog", &EnvRecord::fog)
        .Field("prefab", &EnvRecord::prefab)
        .Field("waves", &EnvRecord::waves);
}

/// A fresh temporary folder under JB_TEST_TMP (or the system's temp dir).
inline std::filesystem::path MakeTempDir() {
    const char* base = std::getenv("JB_TEST_TMP");
    std::filesystem::path root = base && *base ? base : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(root);
    std::string templ = (root / "assets-XXXXXX").string();
    char* made = ::mkdtemp(templ.data());
    return made ? std::filesystem::path(made) : root;
}

class Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes();
        Journal().clear();
        Engine::Log::SetConsole(false);
        Engine::Time::ResetClock();
        dir = MakeTempDir();
        db = std::make_unique<Engine::AssetDatabase>(dir.string());
        world = std::make_unique<Engine::World>();
        loop = std::make_unique<Engine::FrameLoop>(*world);
    }
    void TearDown() override {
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
    /// Loads a prefab synchronously, failing the test with the loader's message when it does not load.
    std::shared_ptr<const Engine::Prefab> Load(const std::string& key) {
        std::string error;
        auto p = db->Load<Engine::Prefab>(key, error);
        EXPECT_TRUE(p) << error;
        return p;
    }
    /// Runs frames until pred holds; background loads take real time, so frames are spaced by a millisecond
    /// and the wait gives up after 20 real seconds (a hung load, not a slow one).
    template <typename Pred>
    bool RunUntil(Pred pred) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < giveUp) {
            if (pred()) return true;
            loop->RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return pred();
    }

    std::filesystem::path dir;
    std::unique_ptr<Engine::AssetDatabase> db;
    std::unique_ptr<Engine::World> world;
    std::unique_ptr<Engine::FrameLoop> loop;
};

}  // namespace AssetsTest
