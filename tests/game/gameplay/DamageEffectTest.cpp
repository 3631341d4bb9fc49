// Damage flashes on real renderers built from data files, run by the headless frame loop: one flash per hit,
// the blink series, the barrel's countdown blinking, and shared materials left alone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetsRegistration.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Prefab.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "game/core/EventManager.h"
#include "game/gameplay/level/DamageEffectBarrel.h"
#include "game/gameplay/level/DamageEffectCharacter.h"
#include "game/gameplay/level/DamageEffectRegistration.h"

namespace {

using namespace Engine;
namespace Level = DEV::Scripts::Gameplay::Level;

// The torso comes first in the list, so its blue is the origin colour. The arm is green to tell a
// return to that origin apart from a return to its own material's colour; the leg shares the
// torso's material.
constexpr const char* kCharacter = R"({
 "name": "Dummy",
 "components": [{"type": "DamageEffectCharacter",
                 "_skinnedMeshRenderers": [{"ref": "Torso"}, {"ref": "Arm"}, {"ref": "Leg"}]}],
 "children": [
  {"name": "Torso", "components": [{"type": "MeshRenderer", "primitive": "Cube", "material": "materials/Blue"}]},
  {"name": "Arm", "components": [{"type": "MeshRenderer", "primitive": "Cube", "material": "materials/Green"}]},
  {"name": "Leg", "components": [{"type": "MeshRenderer", "primitive": "Cube", "material": "materials/Blue"}]}
 ]
})";

// Renderer and effect sit on one object, and no renderer list is given. The material is the one
// the dummy's arm uses, which makes the barrel a witness for changes to a shared material.
constexpr const char* kBarrel = R"({
 "name": "Barrel",
 "components": [{"type": "MeshRenderer", "primitive": "Cylinder", "material": "materials/Green"},
                {"type": "DamageEffectBarrel"}]
})";

// The same colours as in the material files, up to rounding: #334DE6 is 51, 77 and 230 out of 255,
// or about 0.2, 0.302 and 0.902.
const Color kBlue{0.2f, 0.3f, 0.9f, 1};
const Color kGreen{0.1f, 0.8f, 0.2f, 1};

/// How far a blink may run late after a number of half-blinks: a frame each, and the frame of the call.
double HalvesSlack(size_t halves) {
    return static_cast<double>(halves + 1) / 60.0 + 1e-4;
}

class DamageEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsole(false);
        // The clock and the event manager outlive a single test, so they are reset here and again
        // in TearDown; otherwise a test would start with what the previous one left.
        Time::ResetClock();
        Korvel::EventManager::ResetForTests();
        const char* base = std::getenv("JB_TEST_TMP");
        std::filesystem::path root = base && *base ? base : std::filesystem::temp_directory_path();
        std::filesystem::create_directories(root);
        std::string pattern = (root / "flash-XXXXXX").string();
        // mkdtemp replaces the X characters in the string itself, so the buffer must be writable,
        // and the path is usable only after the call.
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        dir = pattern;
        Write("materials/Blue.json", R"({"type": "Material", "name": "Blue", "color": "#334DE6"})");
        Write("materials/Green.json", R"({"type": "Material", "name": "Green", "color": "#1ACC33"})");
        Write("prefabs/Dummy.json", kCharacter);
        Write("prefabs/Barrel.json", kBarrel);

        RegisterAssetTypes(registry);
        RegisterRenderTypes(registry);
        Level::RegisterDamageEffectTypes(registry);
        db = std::make_unique<AssetDatabase>(dir.string(), &registry);
        world = std::make_unique<World>();
        loop = std::make_unique<FrameLoop>(*world);
    }

    void TearDown() override {
        // The objects go first, while the loop, database and registry still exist. The loop is
        // then released before the world it was built on, and the database last.
        world->Clear();
        loop.reset();
        world.reset();
        db.reset();
        Korvel::EventManager::ResetForTests();
        Time::ResetClock();
        std::error_code ec;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail the test.
        std::filesystem::remove_all(dir, ec);
    }

    void Write(const std::string& file, const std::string& text) {
        std::filesystem::create_directories((dir / file).parent_path());
        std::ofstream(dir / file) << text;
    }

    // Reports loading and instantiation separately, each with its own message, and returns null if
    // either fails.
    GameObject* Build(const std::string& key) {
        std::string error;
        auto prefab = db->Load<Prefab>(key, error);
        EXPECT_TRUE(prefab) << error;
        if (!prefab) return nullptr;
        InstantiateResult r = TryInstantiate(*prefab);
        EXPECT_TRUE(r.root) << r.error;
        return r.root;
    }

    static MeshRenderer* RendererAt(GameObject* root, const std::string& path) {
        // Looks among the children, and gives null when there is no object at the path. The
        // barrel's renderer is on the root and is fetched directly instead.
        Transform* t = root->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<MeshRenderer>() : nullptr;
    }

    /// The tint a renderer shows now (its override, else its material's colour).
    static Color Shown(const MeshRenderer* r) { return r->EffectiveColor(Shader::BaseColorId()); }

    /// Runs frames for a span of game time and notes, for each stretch of frames in which the renderer showed
    /// (nearly) the flash colour, the time of its last frame: the peak of one blink.
    std::vector<double> RunAndNoteBlinks(const MeshRenderer* r, float seconds, const Color& flash) {
        std::vector<double> peaks;
        bool atFlash = false;
        double lastAt = 0;
        const double end = Time::time() + seconds;
        while (Time::time() < end) {
            // One frame at a time, so that the colour is sampled after each of them and no short
            // peak is stepped over.
            loop->RunFrames(1);
            const Color c = Shown(r);
            const bool now = std::abs(c.r - flash.r) < 0.08f && std::abs(c.g - flash.g) < 0.08f &&
                             std::abs(c.b - flash.b) < 0.08f;
            // A peak is stored only once the colour has left the flash: if frames 29 and 30 are
            // near it and frame 31 is not, the time of frame 30 is noted during frame 31.
            if (atFlash && !now) peaks.push_back(lastAt);
            if (now) lastAt = Time::time();
            atFlash = now;
        }
        // A stretch still going on when the time runs out has no later frame to close it, so it is
        // added here.
        if (atFlash) peaks.push_back(lastAt);
        return peaks;
    }

    TypeRegistry registry;
    std::filesystem::path dir;
    std::unique_ptr<AssetDatabase> db;
    std::unique_ptr<World> world;
    std::unique_ptr<FrameLoop> loop;
};

// The margin of 0.01 is needed because the material files hold 8-bit channels: 0x4D / 255 is
// 0.302, not 0.3.
void ExpectColorNear(const Color& actual, const Color& expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 0.01f) << what;
    EXPECT_NEAR(actual.g, expected.g, 0.01f) << what;
    EXPECT_NEAR(actual.b, expected.b, 0.01f) << what;
    EXPECT_NEAR(actual.a, expected.a, 0.01f) << what;
}

TEST_F(DamageEffectTest, HitsDuringAFlashGiveOneFlash) {
    GameObject* dummy = Build("prefabs/Dummy");
    auto* effect = dummy->GetComponent<Level::DamageEffectCharacter>();
    ASSERT_TRUE(effect);
    ASSERT_EQ(effect->SkinnedMeshRenderers().size(), 3u);
    MeshRenderer* torso = RendererAt(dummy, "Torso");
    loop->RunFrames(1);

    const double start = Time::time();
    // The returned time is half of the flash: the 0.3 s measured below covers the way to red and
    // the way back.
    EXPECT_FLOAT_EQ(effect->Play(), 0.15f);
    EXPECT_TRUE(effect->IsDamageEffectPlay());
    loop->RunFrames(6);  // 0.1 s later
    EXPECT_FLOAT_EQ(effect->Play(), 0.0f) << "a flash is running";
    double ended = 0;
    // The limit of 2 s of game time ends the loop even if the effect never reports that it has
    // finished.
    while (effect->IsDamageEffectPlay() && Time::time() - start < 2) {
        loop->RunFrames(1);
        ended = Time::time();
    }
    // A flash restarted by the second hit at 0.1 s would end near 0.4 s, outside the margin of
    // about 0.05 s around 0.3 s.
    EXPECT_NEAR(ended - start, 0.3, HalvesSlack(2)) << "the second hit did not restart the flash";
    const std::vector<double> blinks = RunAndNoteBlinks(torso, 1.0f, Color::red());
    EXPECT_TRUE(blinks.empty()) << "nor queued another one";
    // Once idle, a hit flashes again.
    EXPECT_FLOAT_EQ(effect->Play(), 0.15f);
}

TEST_F(DamageEffectTest, EveryRendererReturnsToTheFirstMaterialColourAndSharedMaterialsStay) {
    GameObject* dummy = Build("prefabs/Dummy");
    GameObject* other = Build("prefabs/Barrel");  // shares the green material, never flashed
    auto* effect = dummy->GetComponent<Level::DamageEffectCharacter>();
    MeshRenderer* torso = RendererAt(dummy, "Torso");
    MeshRenderer* arm = RendererAt(dummy, "Arm");
    MeshRenderer* bystander = other->GetComponent<MeshRenderer>();
    ASSERT_TRUE(torso && arm && bystander);
    // The test depends on this: if the two did not share one material, the barrel could not show
    // whether the flash had changed it.
    ASSERT_EQ(arm->sharedMaterial(), bystander->sharedMaterial());
    ExpectColorNear(effect->OriginColor, kBlue, "origin = first renderer's material colour");
    loop->RunFrames(1);

    effect->Play();
    loop->RunFrames(9);  // mid-way toward red
    EXPECT_NE(Shown(arm), kGreen);
    ExpectColorNear(arm->sharedMaterial()->color(), kGreen, "the shared material during the flash");
    // The flash is an override on each flashed renderer, so one that merely uses the same material
    // must have none.
    EXPECT_FALSE(bystander->HasPropertyBlock());
    EXPECT_EQ(Shown(bystander), arm->sharedMaterial()->color());
    // 60 frames are one second, well past the end of the 0.3 s flash.
    loop->RunFrames(60);

    // This includes the arm, whose material is green: it ends on blue because the whole body
    // returns to the first renderer's colour.
    for (const char* path : {"Torso", "Arm", "Leg"})
        ExpectColorNear(Shown(RendererAt(dummy, path)), kBlue, path);
    EXPECT_TRUE(arm->HasPropertyBlock()) << "the tint stays on as an override";
    ExpectColorNear(arm->sharedMaterial()->color(), kGreen, "the shared material after the flash");
    ExpectColorNear(torso->sharedMaterial()->color(), kBlue, "the torso's shared material");
    EXPECT_FALSE(bystander->HasPropertyBlock());
}

TEST_F(DamageEffectTest, BarrelBlinksThreeTimesOverThreeSeconds) {
    GameObject* barrel = Build("prefabs/Barrel");
    auto* effect = barrel->GetComponent<Level::DamageEffectBarrel>();
    MeshRenderer* mesh = barrel->GetComponent<MeshRenderer>();
    ASSERT_TRUE(effect && mesh);
    ExpectColorNear(effect->OriginColor, kGreen, "origin");
    loop->RunFrames(1);
    const double start = Time::time();

    // With no arguments the barrel plays its whole series and returns the full length, whereas the
    // character's Play gives a single flash and returns 0.15.
    EXPECT_FLOAT_EQ(effect->Play(), 3.0f);
    EXPECT_FLOAT_EQ(effect->Duration(), 3.0f);
    // Watches one second longer than the series lasts, so that a fourth blink would be counted
    // too.
    const std::vector<double> reds = RunAndNoteBlinks(mesh, 4.0f, Color::red());
    ASSERT_EQ(reds.size(), 3u);
    for (size_t i = 0; i < reds.size(); ++i) {
        // Red is reached at the end of each 0.5 s half; a half may run one frame over.
        EXPECT_NEAR(reds[i] - start, 0.5 + static_cast<double>(i), HalvesSlack(2 * i + 1)) << "blink " << i;
    }
    ExpectColorNear(Shown(mesh), kGreen, "back at the origin colour");
}

TEST_F(DamageEffectTest, BlinkSeriesCutsOffARunningFlash) {
    GameObject* dummy = Build("prefabs/Dummy");
    auto* effect = dummy->GetComponent<Level::DamageEffectCharacter>();
    MeshRenderer* leg = RendererAt(dummy, "Leg");
    loop->RunFrames(1);
    const double start = Time::time();

    effect->Play();
    loop->RunFrames(3);  // the single flash is on its way to red
    // Play with arguments, a number of blinks and a length in seconds, takes over from a running
    // flash. Play without arguments gives way to one and returns 0, as the next line shows.
    EXPECT_FLOAT_EQ(effect->Play(3, 3), 3.0f);
    EXPECT_FLOAT_EQ(effect->Play(), 0.0f) << "the series counts as a running flash";
    const std::vector<double> reds = RunAndNoteBlinks(leg, 3.6f, Color::red());
    ASSERT_EQ(reds.size(), 3u) << "the cut-off flash never reached red";
    // The 0.05 s are the three frames that ran before the series began; half a blink of 0.5 s
    // follows. The third peak comes after five halves, so 2.5 s.
    EXPECT_NEAR(reds[0] - start, 0.05 + 0.5, HalvesSlack(1));
    EXPECT_NEAR(reds[2] - start, 0.05 + 2.5, HalvesSlack(5));
    EXPECT_FALSE(effect->IsDamageEffectPlay());
    ExpectColorNear(Shown(leg), kBlue, "the series ends on the origin colour");
}

TEST_F(DamageEffectTest, ARendererDestroyedMidFlashIsSkipped) {
    GameObject* dummy = Build("prefabs/Dummy");
    auto* effect = dummy->GetComponent<Level::DamageEffectCharacter>();
    loop->RunFrames(1);
    effect->Play();
    loop->RunFrames(4);
    // The arm is the middle one of the three listed renderers, so the leg, which comes after it,
    // shows that the effect goes on past the missing entry.
    Destroy(RendererAt(dummy, "Arm")->gameObject());  // a limb cut off during the flash
    loop->RunFrames(60);
    EXPECT_FALSE(effect->IsDamageEffectPlay());
    ExpectColorNear(Shown(RendererAt(dummy, "Leg")), kBlue, "the rest of the body finished the flash");
    // Starts a new series after the loss, so a later Play must cope with the destroyed renderer as
    // well. The 120 frames that follow are 2 s, enough for its 1.5 s.
    EXPECT_FLOAT_EQ(effect->Play(3, 1.5f), 1.5f);
    loop->RunFrames(120);
    EXPECT_FALSE(effect->IsDamageEffectPlay());
}

}  // namespace
