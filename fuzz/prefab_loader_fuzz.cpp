// Fuzz target for the prefab loader: any bytes go through the bounded JSON reader, the prefab reader (with a
// nested prefab to refer to) and, when they read as a prefab, instantiation and destruction in a live world.
// Nothing may crash, leak past the limits or trip a sanitizer.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/assets/Instantiate.h"
#include "engine/assets/JsonFile.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/TypeRegistration.h"

namespace {

enum class Mood { Calm = 0, Angry = 3 };

// A component with one field of every kind the loader reads.
struct Everything : Engine::Component {
    bool flag = false;
    int count = 0;
    float speed = 1;
    std::string label;
    Engine::Vector3 offset;
    Engine::Color tint;
    Engine::Quaternion turn;
    Mood mood = Mood::Calm;
    std::vector<float> steps;
    Everything* other = nullptr;
    Engine::GameObject* target = nullptr;
    Engine::Handle<Engine::Transform> anchor;
    std::vector<Everything*> group;
    Engine::EventList onHit;
    Engine::AssetRef<Engine::Prefab> spawn;
    Engine::AssetKey level;
    void Ping() { ++count; }
    void Set(bool v) { flag = v; }
};

// Resolves one nested prefab by key; every other key fails, as a missing file would.
class FuzzAssets : public Engine::AssetResolver {
public:
    std::shared_ptr<const void> nested;
    std::shared_ptr<const void> ResolveAsset(std::type_index type, const std::string& key,
                                             std::string& error) override {
        if (type == typeid(Engine::Prefab) && key == "prefabs/Part" && nested) return nested;
        error = "file not found";
        return nullptr;
    }
    bool AssetExists(const std::string& key) const override { return key == "levels/Level_01"; }
};

struct Setup {
    Engine::DataLimits limits;
    FuzzAssets assets;
    Engine::World world;
    Setup() {
        Engine::Log::SetConsole(false);
        limits.maxFileBytes = 1 << 20;
        limits.maxObjects = 2000;
        auto& r = Engine::TypeRegistry::Global();
        DEV::Scripts::RegisterGameTypes(r);
        r.Enum<Mood>("Mood", {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
        r.Component<Everything>("Everything")
            .Field("flag", &Everything::flag)
            .Field("count", &Everything::count)
            .Field("speed", &Everything::speed)
            .Field("label", &Everything::label)
            .Field("offset", &Everything::offset)
            .Field("tint", &Everything::tint)
            .Field("turn", &Everything::turn)
            .Field("mood", &Everything::mood)
            .Field("steps", &Everything::steps)
            .Field("other", &Everything::other)
            .Field("target", &Everything::target)
            .Field("anchor", &Everything::anchor)
            .Field("group", &Everything::group)
            .Field("onHit", &Everything::onHit)
            .Field("spawn", &Everything::spawn)
            .Field("level", &Everything::level)
            .Method("Ping", &Everything::Ping)
            .Method("Set", &Everything::Set);
        const char* part = R"({"name": "Part", "components": [{"type": "Everything", "count": 2}],
                               "children": [{"name": "Tip", "components": [{"type": "Everything"}]}]})";
        assets.nested = Read(part);
    }
    std::shared_ptr<const Engine::Prefab> Read(std::string_view text) {
        nlohmann::json json;
        std::string error;
        if (!Engine::ParseJsonText(text, limits, json, error)) return nullptr;
        std::vector<Engine::DataError> errors;
        Engine::ParseContext ctx(Engine::TypeRegistry::Global(), "fuzz.json", errors);
        ctx.SetAssets(&assets);
        auto prefab = Engine::Prefab::Read(json, "prefabs/Fuzz", "fuzz.json", ctx, limits);
        for (const auto& e : errors)
            (void)e.ToString();
        return prefab;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Setup* setup = new Setup();  // kept for the whole run: the world and registry are process-wide
    auto prefab = setup->Read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!prefab) return 0;
    Engine::GameObject* root = Engine::Instantiate(*prefab);
    if (root) {
        for (Everything* e : root->GetComponentsInChildren<Everything>(true))
            e->onHit.Invoke();
        if (Engine::GameObject* copy = Engine::Instantiate(*root)) Engine::DestroyImmediate(copy);
        Engine::DestroyImmediate(root);
    }
    setup->world.Clear();
    return 0;
}
