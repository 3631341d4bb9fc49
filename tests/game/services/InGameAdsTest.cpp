// In-game advertising: the mediation's start passes the stored consent to the in-game service and starts
// it; billboards show creatives only then, turn them on game time, and stay neutral without consent.
#include "engine/render/Renderer.h"
#include "game/services/ads/InGameAdSurface.h"
#include "game/services/ads/InGameAdsBridge.h"
#include "game/services/analytics/OpenEventScript.h"
#include "tests/game/services/ServicesTestKit.h"

namespace servicestest {
namespace {

using DEV::Scripts::Services::InGameAdsBridge;
using DEV::Scripts::Services::InGameAdSurface;

// Reads the colour from the renderer's own property block, so what is compared is this billboard's
// override and not a colour of the material.
Color BaseColor(Renderer* r) {
    return r->propertyBlock().GetColor("_BaseColor");
}

TEST_F(ServicesWorld, BillboardsServeOnceInGameAdvertisingHasStartedWithConsent) {
    struct Case {
        AdConsent consent;
        int given;
        bool serves;
    };
    // Consent reaches the in-game service as 1, 0 or -1. An undecided player is still served; an
    // explicit refusal is what keeps the billboard on its placeholder.
    for (const Case c : {Case{AdConsent::Accepted, 1, true}, Case{AdConsent::Denied, 0, false},
                         Case{AdConsent::Undecided, -1, true}}) {
        SCOPED_TRACE(static_cast<int>(c.consent));
        // The cases share one fixture, so each pass starts from nothing. Without the wipe of the
        // preferences, the undecided case would find the refusal stored by the case before it.
        world.Clear();
        AdMediation::ResetForTests();
        PlayerPrefs::DeleteAll();
        if (c.consent != AdConsent::Undecided) AdMediation::SetConsent(c.consent);
        // The bridge and the billboard exist before StartAds, so the checks can show the same
        // surface idle first and serving afterwards.
        auto* inGame = GameObject::Create("InGame")->AddComponent<InGameAdsBridge>();
        GameObject* board = GameObject::Create("Billboard");
        auto* renderer = board->AddComponent<MeshRenderer>();
        auto* surface = board->AddComponent<InGameAdSurface>();
        loop.RunFrames(1);
        EXPECT_FALSE(surface->Serving()) << "nothing before the service starts";
        // Taken after a frame without adverts; it is the neutral colour that a refused billboard
        // must keep.
        const Color placeholder = BaseColor(renderer);
        StartAds(AdMode::Test);
        EXPECT_TRUE(inGame->Initialized());
        EXPECT_EQ(inGame->ConsentValue(), c.given);
        loop.RunFrames(1);
        EXPECT_EQ(surface->Serving(), c.serves);
        if (!c.serves) {
            EXPECT_EQ(BaseColor(renderer), placeholder);
            // Without consent there is no first creative, so the rotation checks below do not
            // apply.
            continue;
        }
        const Color first = BaseColor(renderer);
        EXPECT_NE(first, placeholder);
        // 8.1 seconds is 486 frames, enough for one change of creative, from index 0 to 1, and too
        // few for a second.
        RunSeconds(8.1f);
        EXPECT_EQ(surface->CreativeIndex(), 1);
        EXPECT_NE(BaseColor(renderer), first);
    }
}

TEST_F(ServicesWorld, TheRetentionLineComesOnTheDayAfterTheFirstLaunch) {
    // 36 hours is more than one full day and less than two, so the elapsed time counts as one day
    // at whatever hour the test runs.
    const std::time_t yesterday = std::time(nullptr) - 36 * 3600;
    std::tm local{};
    localtime_r(&yesterday, &local);
    char text[32];
    // The stored form is local time, 19 characters and a terminator, which fits the buffer.
    std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &local);
    PlayerPrefs::SetString("LaunchDate", text);
    LogCapture log;
    GameObject::Create("Open")->AddComponent<Korvel::Internal::Scripts::OpenEventScript>();
    loop.RunFrames(1);
    EXPECT_TRUE(log.Has("[Korvel SDK] Retention event tracked"));
    EXPECT_EQ(PlayerPrefs::GetString("LaunchDate"), text) << "the first launch is kept";
}

}  // namespace
}  // namespace servicestest
