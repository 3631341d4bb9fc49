// The sandbox loader: the shipped scene builds without a complaint, and broken input is reported by file,
// object path and field while the rest still builds.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SandboxScene.h"
#include "engine/render/VirtualCamera.h"

using namespace Engine;

namespace {

// Loads scenes through SandboxScene::Load and LoadText, then checks the returned roots, the
// complaint lines and the objects that now exist. Most of the built scene is read back through
// static lookups such as Camera::main() and Renderer::All(), or through the fixture's world, and
// not through the returned roots. RenderSettings is static and outlives the world, so TearDown
// resets it to keep a loaded skybox out of the next test.
class SandboxSceneTest : public ::testing::Test {
protected:
    void TearDown() override { RenderSettings::Reset(); }
    LogCapture quiet;
    World world;
};

TEST_F(SandboxSceneTest, ShippedSceneHasEverythingItShows) {
    std::vector<std::string> errors;
    const auto roots = SandboxScene::Load(std::string(JB_DATA_DIR) + "/scenes/sandbox.json", &errors);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // vector.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_GT(roots.size(), 10u);
    EXPECT_NE(Camera::main(), nullptr);
    EXPECT_NE(Camera::main()->GetComponent<CameraBrain>(), nullptr);
    EXPECT_NE(Light::Sun(), nullptr);
    // ASSERT stops the test here, because the next line dereferences the skybox.
    ASSERT_NE(RenderSettings::skybox(), nullptr);
    EXPECT_EQ(RenderSettings::skybox()->shadingModel(), ShadingModel::Sky);
    EXPECT_GE(Renderer::All().size(), 8u);
    EXPECT_EQ(ParticleSystem::All().size(), 1u);
    ASSERT_EQ(VirtualCamera::All().size(), 1u);
    EXPECT_NE(VirtualCamera::All()[0]->follow(), nullptr);
    EXPECT_NE(VirtualCamera::All()[0]->lookAt(), nullptr);
}

TEST_F(SandboxSceneTest, BadDataIsReportedByPathAndFieldAndTheRestBuilds) {
    const std::string text = R"({
      "materials": {"m": {"color": "red"}},
      "objects": [
        {"name": "A", "mesh": "teapot"},
        {"name": "B", "mesh": "box", "material": "nope", "position": [1, 2]},
        {"name": "C", "wobble": 3, "children": [{"name": "D", "light": {"intensity": "bright"}}]},
        {"name": "Cam", "virtualCamera": {"follow": "Nobody"}},
        {"name": "Fine", "mesh": "sphere"}
      ]})";
    std::vector<std::string> errors;
    const auto roots = SandboxScene::LoadText(text, "bad.json", &errors);
    EXPECT_EQ(roots.size(), 5u);
    const char* expected[] = {"bad.json: materials/m: color",
                              "bad.json: A: mesh",
                              "bad.json: B: material",
                              "bad.json: B: position",
                              "bad.json: C: wobble",
                              "bad.json: C/D/light: intensity",
                              "bad.json: Cam/virtualCamera: follow"};
    for (const char* e : expected) {
        bool found = false;
        // rfind with start position 0 can match only at the beginning of the line, so this is a
        // prefix test and the wording after the field name stays free.
        for (const auto& line : errors)
            found = found || line.rfind(e, 0) == 0;
        EXPECT_TRUE(found) << "missing: " << e;
    }
    // No expected prefix begins another, so each needs a line of its own; seven lines in total
    // then rule out an extra complaint, for example about Fine.
    EXPECT_EQ(errors.size(), std::size(expected));
    EXPECT_NE(world.Find("Fine")->GetComponent<MeshRenderer>(), nullptr);

    // In turn: no JSON at all, a root that is not an object, "objects" that is not a list, and an
    // entry that is not an object.
    for (const char* broken : {"", "[1, 2]", "{\"objects\": 3}", "{\"objects\": [[]]}"}) {
        errors.clear();
        SandboxScene::LoadText(broken, "broken.json", &errors);
        EXPECT_FALSE(errors.empty()) << broken;
    }
    // Runaway nesting stops at a depth limit instead of exhausting the stack.
    std::string deep = "{\"name\": \"n\"}";
    // Each pass wraps the text in one more parent, so 40 passes give 41 nested objects.
    for (int i = 0; i < 40; ++i)
        deep = "{\"name\": \"n\", \"children\": [" + deep + "]}";
    errors.clear();
    SandboxScene::LoadText("{\"objects\": [" + deep + "]}", "deep.json", &errors);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("too deep"), std::string::npos);
}

}  // namespace
