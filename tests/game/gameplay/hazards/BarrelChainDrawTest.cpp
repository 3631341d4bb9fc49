// A chain of barrels on the meadow, drawn by the real GL backend under Xvfb: the blast must read at a glance
// (a big warm flash over the barrels), and the capture is what docs/screenshots/barrel_chain.png shows.
#include <cstdlib>
#include <filesystem>

#include "HazardTestKit.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
#include "engine/ui/CanvasSystem.h"
#include "game/gameplay/level/ExplosiveBarrel.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace HazardTest {
namespace {

using Game::Gameplay::Level::ExplosiveBarrel;

class BarrelChainDrawTest : public HazardFixture {
protected:
    void TearDown() override {
        if (render) loop->RemoveSystem(render.get());
        loop->RemoveSystem(&canvases);
        if (window) loop->RemoveSystem(window.get());
        HazardFixture::TearDown();
        render.reset();
        window.reset();
        RenderSettings::Reset();
    }

    /// Captures the next frame and counts its blast pixels: fiery (bright red over blue) or white-hot.
    int CaptureFire(const std::string& name) {
        const std::filesystem::path path = std::filesystem::path(RenderTest::TempDir("hazards")) / name;
        render->RequestScreenshot(path.string());
        loop->RunFrames(1);
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        std::string error;
        EXPECT_TRUE(ReadPng(path.string(), rgba, w, h, &error)) << error;
        int fire = 0;
        for (size_t i = 0; i + 3 < rgba.size(); i += 4)
            fire += (rgba[i] > 220 && rgba[i + 1] > 90 && rgba[i + 2] < 150) ||
                            (rgba[i] > 240 && rgba[i + 1] > 240 && rgba[i + 2] > 240)
                        ? 1
                        : 0;
        return fire;
    }

    CanvasSystem canvases;
    std::unique_ptr<Window> window;
    std::unique_ptr<RenderSystem> render;
};

TEST_F(BarrelChainDrawTest, TheBlastReadsAtAGlance) {
    JB_SKIP_WITHOUT_DISPLAY();
    std::string error;
    window = RenderTest::OpenTestWindow(&error);
    ASSERT_TRUE(window) << error;
    render = std::make_unique<RenderSystem>(window.get());
    ASSERT_FALSE(render->isNull());
    loop->AddSystem(window.get());
    loop->AddSystem(&canvases);  // the countdown over each barrel is a world-space canvas
    loop->AddSystem(render.get());

    ASSERT_TRUE(Build("prefabs/environments/Meadow"));
    std::string skyError;
    if (auto sky = db->Load<Material>("materials/SkyMeadow", skyError))
        RenderSettings::SetSkybox(std::const_pointer_cast<Material>(sky));
    player = Fighter();  // beside the chain, to be thrown by it
    ASSERT_TRUE(player);
    Play();
    std::vector<ExplosiveBarrel*> barrels;
    for (int i = 0; i < 4; ++i) {
        GameObject* go = Build("prefabs/hazards/ExplosiveBarrel", {1.2f + 0.9f * i, 0.45f, -0.6f});
        ASSERT_TRUE(go);
        barrels.push_back(go->GetComponent<ExplosiveBarrel>());
    }
    ASSERT_TRUE(Build("prefabs/hazards/DestBox", {4.6f, 0, -1.4f}));
    GameObject* eye = GameObject::Create("Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({1.7f, 2.4f, 7.4f});
    eye->transform()->LookAt(Vector3{1.7f, 0.9f, -0.5f});
    eye->AddComponent<Camera>()->SetFieldOfView(66);

    loop->RunFrames(10);
    const int calm = CaptureFire("barrel_calm.png");
    barrels[0]->Explode();
    loop->RunSeconds(3.0);
    loop->RunFrames(2);  // the first blast's flash at its brightest, the next barrel blinking
    const int blast = CaptureFire("barrel_chain.png");
    EXPECT_GT(blast, calm + 2000) << "calm " << calm << ", blast " << blast;
    EXPECT_TRUE(barrels[1]->IsExploded());
}

}  // namespace
}  // namespace HazardTest
