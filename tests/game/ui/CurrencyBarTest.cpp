// The currency bar in the real game scene: balances through the short number form, gains flying from
// pooled icons into the bar and landing with the icon's pulse, the burst sizes, and the key slots; under
// Xvfb the flight and a rewarded-video overlay are drawn and captured (docs/screenshots).
#include <cstdlib>
#include <filesystem>

#include "engine/assets/ObjectPool.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
#include "engine/services/AdMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Text.h"
#include "game/services/ads/AdMediationBridge.h"
#include "game/services/ads/ISAdManager.h"
#include "game/ui/screens/ConstantScreen.h"
#include "game/ui/screens/CurrencyAnimator.h"
#include "game/util/TextFormattingExtensions.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/game/ui/UIFacadeScene.h"

namespace screenstest {
namespace {

using DEV::Scripts::Save::CurrencyType;
using DEV::Scripts::UI::ConstantScreen;
using DEV::Scripts::UI::CurrencyAnimator;
using DEV::Scripts::Utils::TextFormattingExtensions;

// Runs the bar and its animator inside the booted game scene, so a change made to the save travels
// the same way as in play: through the currency call, to the bar's text or a flight of icons.
class CurrencyBar : public UIFacadeScene {
protected:
    void BootBar() {
        Boot();
        bar = dynamic_cast<ConstantScreen*>(facade->ConstantScreen());
        // The search includes inactive objects, since the animator need not be active yet when the
        // scene has just booted.
        animator = World::Current()->FindObjectOfType<CurrencyAnimator>(true);
        ASSERT_TRUE(bar && animator);
        bar->Open();
        // Half a second lets the opening finish, so that it does not disturb the scales and texts
        // measured later.
        RunSeconds(0.5);
    }
    void SetSoft(double balance) {
        // Adds the difference instead of writing the balance, so the bar is notified as for any
        // gain or loss. Going from 999999 to 25000 adds -974999.
        save->AddCurrency(CurrencyType::Soft, balance - save->GetCurrency(CurrencyType::Soft));
    }
    ConstantScreen* bar = nullptr;
    CurrencyAnimator* animator = nullptr;
};

TEST_F(CurrencyBar, BalancesAreShownRoundedThroughTheShortNumberForm) {
    BootBar();
    struct Case {
        double balance;
        float shown;
    };
    // Halves go to the even neighbour, 1234.5 to 1234 and 1235.5 to 1236, and the rounding comes
    // before the short form is made.
    for (const Case c : {Case{1234.5, 1234}, Case{1235.5, 1236}, Case{999999, 999999}, Case{25000, 25000}}) {
        SetSoft(c.balance);
        EXPECT_EQ(bar->CoinsAmountText()->text(), TextFormattingExtensions::GetNumberWithSuffix(c.shown))
            << c.balance;
    }
    save->AddCurrency(CurrencyType::Hard, 12.5 - save->GetCurrency(CurrencyType::Hard));
    EXPECT_EQ(bar->BlocksAmountText()->text(), "12");
}

TEST_F(CurrencyBar, BurstSizesFollowTheAmount) {
    struct Case {
        double amount;
        int icons;
        float scale;
    };
    // In these cases the count is nine plus the leading digit: 999 gives 18, 25000 gives 11 and 0
    // gives 9. A negative amount gives no icons. The scale grows with the size of the amount
    // instead, which is why 1000 has fewer icons than 999 but larger ones.
    for (const Case c : {Case{100, 10, 1.0f}, Case{999, 18, 1.0f}, Case{1000, 10, 1.2f},
                         Case{25000, 11, 1.4f}, Case{0, 9, 1.0f}, Case{-5, 0, 1.0f}}) {
        EXPECT_EQ(CurrencyAnimator::IconCountFor(c.amount), c.icons) << c.amount;
        EXPECT_FLOAT_EQ(CurrencyAnimator::CoinIconScaleFor(c.amount), c.scale) << c.amount;
    }
    // A count of 80 is cut to 50, which bounds the number of icons in the air.
    EXPECT_EQ(CurrencyAnimator::IconCountForCount(80), 50);
}

TEST_F(CurrencyBar, AGainFliesIntoTheBarAndLandsWithItsPulse) {
    BootBar();
    Transform* coin = bar->CoinIcon();
    // The scale at rest is the base for measuring the pulse and for checking that the icon returns
    // to it.
    const Vector3 rest = coin->localScale();
    const Vector3 start{270, 400, 0};
    animator->AnimateCollected(start, 100.0, CurrencyType::Soft);
    // A gain of 100 makes 10 icons, and they count as flying before any frame has run.
    EXPECT_EQ(animator->FlyingCount(), 10);
    ObjectPool* pool = ObjectPool::Find("CoinIcons");
    ASSERT_TRUE(pool);
    // The difference is the number of icons now out of the pool.
    EXPECT_GE(pool->CountAll() - pool->CountInactive(), 10);
    animator->AnimateCollected(start, 5.0, CurrencyType::Hard);  // blocks never fly
    EXPECT_EQ(animator->FlyingCount(), 10);

    float biggest = 0;
    bool leftTheStart = false;
    // Stops at the tenth landing, or after 180 frames, so a flight that never lands fails the
    // checks below and does not hang the test.
    for (int frame = 0; frame < 60 * 3 && animator->LandedCount() < 10; ++frame) {
        loop.RunFrames(1);
        // Taken as a ratio to the resting scale, so the peak of 1.2 holds whatever size the scene
        // gives the icon.
        biggest = std::max(biggest, coin->localScale().x / rest.x);
        // The flying icons are children of the bar and share the coin icon's name, so the coin
        // itself has to be left out. More than 3 units from the start counts as having moved.
        for (Transform* child : bar->transform()->children())
            if (child->gameObject()->activeSelf() && child != coin &&
                (child->position() - start).magnitude() > 3.0f &&
                child->gameObject()->name() == coin->gameObject()->name())
                leftTheStart = true;
    }
    EXPECT_EQ(animator->LandedCount(), 10);
    EXPECT_EQ(animator->FlyingCount(), 0);
    EXPECT_TRUE(leftTheStart);
    EXPECT_NEAR(biggest, 1.2f, 0.05f) << "each landing pulses the bar's coin icon";
    RunSeconds(0.3);
    EXPECT_NEAR(coin->localScale().x, rest.x, 1e-3f);
    EXPECT_EQ(pool->CountInactive(), pool->CountAll()) << "every icon went back to its pool";
}

TEST_F(CurrencyBar, DrawnUnderXvfb) {
    JB_SKIP_WITHOUT_DISPLAY();
    BootBar();
    std::string error;
    auto win = RenderTest::OpenTestWindow(&error);
    ASSERT_TRUE(win) << error;
    RenderSystem render(win.get());
    CanvasSystem canvases;
    // The canvases are added before the renderer, so a frame's interface is ready when it is
    // drawn.
    loop.AddSystem(win.get());
    loop.AddSystem(&canvases);
    loop.AddSystem(&render);
    const std::filesystem::path dir = RenderTest::TempDir("ui");
    auto capture = [&](const std::string& name, std::vector<uint8_t>& rgba) {
        const std::string path = (dir / name).string();
        // The request is served by the next frame drawn, so one frame has to run before the file
        // can be read.
        render.RequestScreenshot(path);
        loop.RunFrames(1);
        int w = 0, h = 0;
        std::string readError;
        EXPECT_TRUE(ReadPng(path, rgba, w, h, &readError)) << readError;
        // The pixel offset worked out later relies on this width.
        EXPECT_EQ(w, 540);
    };

    SetSoft(24000);
    animator->AnimateCollected(Vector3{270, 420, 0}, 25000.0, CurrencyType::Soft);
    // 1.3 seconds is in the middle of the flight: the 11 icons for 25000 are all still in the air
    // after the capture.
    RunSeconds(1.3);
    std::vector<uint8_t> flight;
    capture("currency_flight.png", flight);
    EXPECT_EQ(animator->FlyingCount(), 11);
    // Leaves time for the icons to land, so none are flying when the advert covers the screen.
    RunSeconds(2.5);

    // A rewarded video in the game's test mode: the overlay covers the game with its countdown.
    AdMediation::ResetForTests();
    AdMediation::SetMode(AdMode::Test);
    GameObject* ads = GameObject::Create("Ads");
    auto* manager = ads->AddComponent<DEV::Scripts::Services::ISAdManager>();
    auto* bridge = ads->AddComponent<DEV::Scripts::Services::AdMediationBridge>();
    loop.RunFrames(1);
    int paid = 0;
    // The callback counts payments; it must still be 0 while the video is showing.
    manager->ShowRewardVideo("REWARDED_Revive", [&] { ++paid; });
    RunSeconds(1.2);
    std::vector<uint8_t> overlay;
    capture("ad_rewarded_overlay.png", overlay);
    ASSERT_FALSE(overlay.empty());
    // The middle of the screen is the overlay's blue panel.
    const size_t mid = (static_cast<size_t>(960 / 2) * 540 + 270) * 4;
    EXPECT_GT(overlay[mid + 2], 150);
    EXPECT_LT(overlay[mid], 120);
    EXPECT_EQ(paid, 0);
    bridge->CloseButton()->onClick.Invoke();
    // The window, canvases and renderer are locals of this test while the loop belongs to the
    // fixture, so they are taken out before they are destroyed, in the reverse of the order they
    // were added.
    loop.RemoveSystem(&render);
    loop.RemoveSystem(&canvases);
    loop.RemoveSystem(win.get());
    AdMediation::ResetForTests();
}

}  // namespace
}  // namespace screenstest

namespace screenstest {
namespace {

// Checks the key animation at points along its length: panel in at 0.45 s with the third slot
// still empty, slot full at 1.05 s, panel still up at 2.85 s and gone at 3.45 s.
TEST_F(CurrencyBar, AThirdKeyFadesThePanelInGrowsItsSlotAndFadesOut) {
    // Set before booting, so the bar opens with two keys already held: their slots are full size,
    // the third is at zero and the panel is invisible.
    prepareSave = [](GameSaveManager& s) { s.GameSaveData().KeysForChests = 2; };
    BootBar();
    ASSERT_TRUE(bar->KeyIcon());
    Transform* slot2 = bar->KeyIcon()->Find("Slot2");
    Transform* slot3 = bar->KeyIcon()->Find("Slot3");
    auto* panel = bar->KeyIcon()->gameObject()->GetComponent<CanvasGroup>();
    ASSERT_TRUE(slot2 && slot3 && panel);
    EXPECT_FLOAT_EQ(slot2->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(slot3->localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(panel->alpha(), 0.0f);

    // The count goes up before the routine starts, so the third slot is the one it grows.
    save->GameSaveData().KeysForChests = 3;
    bar->StartRoutine(bar->PlayCollectKeyAnim());
    RunSeconds(0.45);
    EXPECT_GT(panel->alpha(), 0.9f);
    // The slot waits for the panel; growing it during the fade would hide part of the effect.
    EXPECT_FLOAT_EQ(slot3->localScale().x, 0.0f);
    RunSeconds(0.6);
    EXPECT_NEAR(slot3->localScale().x, 1.0f, 1e-3f);
    RunSeconds(1.8);  // 2.85 s in: still shown
    EXPECT_GT(panel->alpha(), 0.9f);
    RunSeconds(0.6);
    EXPECT_LT(panel->alpha(), 0.05f);
}

}  // namespace
}  // namespace screenstest
