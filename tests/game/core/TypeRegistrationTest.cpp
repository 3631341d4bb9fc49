// The engine modules' types as data names them: a prefab using bodies, colliders, renderers with a shared
// material, particle modules authored in layers, cameras, lights and sound sources gets every value, and a
// clone copies them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/VirtualCamera.h"
#include "game/core/TypeRegistration.h"

using namespace Engine;

namespace {

// Uses the real engine components, not fakes. The database is built without a registry argument,
// and RegisterGameTypes takes none either, unlike the fixtures that fill a registry of their own.
class ModuleTypes : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsole(false);
        // Runs before every test of the fixture, so it has to bear being called repeatedly in one
        // process.
        DEV::Scripts::RegisterGameTypes();
        const char* base = std::getenv("JB_TEST_TMP");
        dir = std::filesystem::path(base && *base ? base : "/tmp") /
              ("module-types-" + std::to_string(::getpid()));
        db = std::make_unique<AssetDatabase>(dir.string());
    }
    void TearDown() override {
        world.Clear();
        std::filesystem::remove_all(dir);
    }
    void Write(const std::string& rel, const std::string& text) {
        std::filesystem::create_directories((dir / rel).parent_path());
        std::ofstream(dir / rel) << text;
    }
    // Gives null when the prefab does not load, after reporting the database's message. The prefab
    // handle is local, so the instance must not depend on it after the return.
    GameObject* Make(const std::string& key) {
        std::string error;
        auto prefab = db->Load<Prefab>(key, error);
        EXPECT_TRUE(prefab) << error;
        return prefab ? Instantiate(*prefab) : nullptr;
    }
    std::filesystem::path dir;
    std::unique_ptr<AssetDatabase> db;
    World world;
};

TEST_F(ModuleTypes, APrefabOfEngineComponentsGetsEveryValue) {
    Write("materials/Blood.json", R"({"type": "Material", "color": "#C81E1E", "shading": "Unlit"})");
    // Covers the different shapes a value can have: flags as a list of names, a range as a pair or
    // as a single number, a record with only some fields, an asset key, and a "ref" to another
    // object of the same prefab. Values left out on purpose are checked against defaults below.
    Write("prefabs/Barrel.json", R"({"name": "Barrel", "components": [
        {"type": "Rigidbody", "mass": 12.5, "drag": 0.5, "useGravity": false,
         "constraints": ["FreezePositionY", "FreezeRotation"]},
        {"type": "BoxCollider", "size": [1, 2, 1], "isTrigger": true, "material": {"bounciness": 0.4}},
        {"type": "MeshRenderer", "primitive": "Cylinder", "material": "materials/Blood", "castShadows": false},
        {"type": "ParticleSystem", "main": {"duration": 2, "startLifetime": [0.5, 1.5], "startSize": 0.3},
         "emission": {"rateOverTime": 0, "bursts": [{"count": 40}]}},
        {"type": "AudioSource", "clip": "explosion", "volume": 0.6, "loop": true}],
      "children": [{"name": "Eye", "components": [{"type": "Camera", "fieldOfView": 50, "clearFlags": "SolidColor"},
                                                 {"type": "Light", "lightType": "Directional"}]},
                   {"name": "Cam", "components": [{"type": "VirtualCamera", "priority": 20, "follow": {"ref": "Eye"},
                                                   "followOffset": [0, 3, -6]}]}]})");
    GameObject* barrel = Make("prefabs/Barrel");
    ASSERT_TRUE(barrel);
    auto* body = barrel->GetComponent<Rigidbody>();
    EXPECT_FLOAT_EQ(body->mass(), 12.5f);
    EXPECT_FALSE(body->useGravity());
    // The two flags named in the data are combined into one value, 4 | 112 = 116; losing either
    // name would change it.
    EXPECT_EQ(body->constraints(), static_cast<RigidbodyConstraints>(4 | 112));
    // Compared with a freshly made Rigidbody and not with a literal, so the test holds even if the
    // default is changed.
    EXPECT_FLOAT_EQ(body->angularDrag(), Rigidbody().angularDrag());  // not authored: the default
    auto* box = barrel->GetComponent<BoxCollider>();
    EXPECT_TRUE(box->isTrigger());
    EXPECT_FLOAT_EQ(box->size().y, 2);
    EXPECT_FLOAT_EQ(box->material().bounciness, 0.4f);
    // The data gives only the bounciness of this material. The friction shows that a partly
    // written record keeps the defaults of its other fields.
    EXPECT_FLOAT_EQ(box->material().dynamicFriction, 0.6f);
    auto* renderer = barrel->GetComponent<MeshRenderer>();
    // Both must exist before the next lines use them: the material comes from its own file, the
    // mesh from the primitive's name.
    ASSERT_TRUE(renderer->sharedMaterial() && renderer->mesh());
    EXPECT_EQ(renderer->sharedMaterial()->shadingModel(), ShadingModel::Unlit);
    // The hex pair C8 is 200, so the red channel is 200 / 255, about 0.784. The tolerance allows
    // for float rounding.
    EXPECT_NEAR(renderer->sharedMaterial()->color().r, 200.0f / 255.0f, 1e-4);
    EXPECT_FALSE(renderer->castShadows());
    auto* ps = barrel->GetComponent<ParticleSystem>();
    EXPECT_FLOAT_EQ(ps->main().duration, 2);
    // Written as the pair [0.5, 1.5], of which the second number is the maximum. The size on the
    // next line is a single 0.3 and must still fill the range's minimum.
    EXPECT_FLOAT_EQ(ps->main().startLifetime.max, 1.5f);
    EXPECT_FLOAT_EQ(ps->main().startSize.min, 0.3f);
    EXPECT_TRUE(ps->main().looping);
    // Fatal on a wrong size, because the next line indexes the list.
    ASSERT_EQ(ps->emission().bursts.size(), 1u);
    EXPECT_EQ(ps->emission().bursts[0].count, 40);
    auto* audio = barrel->GetComponent<AudioSource>();
    EXPECT_FLOAT_EQ(audio->volume(), 0.6f);
    EXPECT_TRUE(audio->loop());
    Transform* eye = barrel->transform()->Find("Eye");
    EXPECT_FLOAT_EQ(eye->gameObject()->GetComponent<Camera>()->fieldOfView(), 50);
    EXPECT_EQ(eye->gameObject()->GetComponent<Light>()->type(), LightType::Directional);
    auto* vcam = barrel->transform()->Find("Cam")->gameObject()->GetComponent<VirtualCamera>();
    EXPECT_EQ(vcam->priority(), 20);
    // The "ref" in the data is an object's name; after loading it must have become a pointer to
    // that object's Transform.
    EXPECT_EQ(vcam->follow(), eye);

    // A clone keeps every value, shares the material and follows its own eye.
    GameObject* copy = Instantiate(*barrel);
    ASSERT_TRUE(copy);
    EXPECT_FLOAT_EQ(copy->GetComponent<Rigidbody>()->mass(), 12.5f);
    // Equal addresses are wanted here: material and mesh are shared assets, so a clone points at
    // the same ones and does not get copies.
    EXPECT_EQ(copy->GetComponent<MeshRenderer>()->sharedMaterial(), renderer->sharedMaterial());
    EXPECT_EQ(copy->GetComponent<MeshRenderer>()->mesh(), renderer->mesh());
    EXPECT_EQ(copy->GetComponent<ParticleSystem>()->emission().bursts.size(), 1u);
    // A reference inside the cloned hierarchy has to be redirected to the clone's own child.
    // Copied as it stands, it would make the new camera follow the first barrel's eye.
    EXPECT_EQ(copy->transform()->Find("Cam")->gameObject()->GetComponent<VirtualCamera>()->follow(),
              copy->transform()->Find("Eye"));
}

TEST_F(ModuleTypes, ARecordOverriddenInANestedInstanceKeepsTheTemplatesOtherValues) {
    // Looping is set to false because the default is true, as the test above shows. If the
    // override replaced the whole record, the value would jump back and be noticed.
    Write("prefabs/Burst.json", R"({"name": "Burst", "components": [
        {"type": "ParticleSystem", "main": {"duration": 2, "looping": false}}]})");
    // The override names one field inside "main", so the records must be merged field by field:
    // startSize becomes 4, while duration 2 and looping false stay as the template has them.
    Write("prefabs/BigBurst.json", R"({"name": "BigBurst", "children": [{"prefab": "prefabs/Burst",
        "overrides": {"": {"components": {"ParticleSystem": {"main": {"startSize": 4}}}}}}]})");
    GameObject* big = Make("prefabs/BigBurst");
    ASSERT_TRUE(big);
    // Searched for in the children, since the nested instance is a child of BigBurst and the root
    // has no particle system of its own.
    auto* ps = big->GetComponentInChildren<ParticleSystem>();
    EXPECT_FLOAT_EQ(ps->main().startSize.min, 4);
    EXPECT_FLOAT_EQ(ps->main().duration, 2);
    EXPECT_FALSE(ps->main().looping);
}

TEST_F(ModuleTypes, BadModuleValuesAreRefusedWithTheirField) {
    // A whole prefab as text, with a part of the message that refusing it must produce.
    struct Case {
        const char* text;
        const char* message;
    };
    // One case for each kind of mistake: an unknown flag name, a number with a bit that no flag
    // uses, an unknown enum name, an asset that does not exist, and a type that data may name but
    // not create.
    const Case cases[] = {
        {R"({"components": [{"type": "Rigidbody", "constraints": ["FreezeSideways"]}]})", "not a flag of"},
        {R"({"components": [{"type": "Rigidbody", "constraints": 1}]})", "bits that are not flags"},
        {R"({"components": [{"type": "MeshRenderer", "primitive": "Torus"}]})",
         "'Torus' is not a PrimitiveType"},
        {R"({"components": [{"type": "MeshRenderer", "material": "materials/None"}]})",
         "asset 'materials/None'"},
        {R"({"components": [{"type": "Collider"}]})", "cannot be created from data"},
    };
    for (const Case& c : cases) {
        // Adds the case's JSON to any failure inside the loop, which would otherwise not tell
        // which case it was.
        SCOPED_TRACE(c.text);
        Write("prefabs/Bad.json", c.text);
        // Every case is written to the same key, so whatever the database holds from the previous
        // one is dropped before the file is read again.
        db->UnloadAll();
        std::string error;
        EXPECT_FALSE(db->Load<Prefab>("prefabs/Bad", error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

}  // namespace
