// Adverts through the local mediation: rewards paid only inside a finished video's callback, every fill
// mode, the overlay's countdown and close button, interstitial pacing on focused game time, the placement
// table, and the banner brought up by a connection probe against a loopback server.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <set>
#include <thread>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/ads/AdPlacements.h"
#include "game/services/ads/DisconnectionAdRequester.h"
#include "game/services/ads/InternetChecker.h"
#include "tests/game/services/ServicesTestKit.h"

namespace servicestest {
namespace {

using DEV::Scripts::Services::AdPlacements;
using DEV::Scripts::Services::DisconnectionAdRequester;
using DEV::Scripts::Services::InternetChecker;

TEST_F(ServicesWorld, RewardIsPaidOnlyWhenTheVideoIsWatchedToTheEndAndClosed) {
    StartAds(AdMode::Test);
    ASSERT_TRUE(ads->AdsInit());
    int paid = 0;
    // The clock is static, so a test can set it directly. 30 serves as a marker: it must survive
    // the skipped video and drop to 0 after the finished one.
    InterstitialShower::TimeSinceTheLastAdWasShown = 30;

    // Skipped half-way: the overlay goes, nothing is paid, the pacing clock keeps running.
    ads->ShowRewardVideo(std::string(AdPlacements::Revive), [&] { ++paid; });
    RunSeconds(2);
    ASSERT_TRUE(bridge->Overlay()->activeSelf());
    // The countdown shows what is left: two seconds into the video, three remain.
    EXPECT_EQ(bridge->CountdownText()->text(), "Reward in 3");
    bridge->CloseButton()->onClick.Invoke();
    EXPECT_FALSE(bridge->Overlay()->activeSelf());
    EXPECT_EQ(paid, 0);
    EXPECT_FLOAT_EQ(InterstitialShower::TimeSinceTheLastAdWasShown, 30.0f);

    // Watched to its end: the reward comes with the close, once, and the interstitial clock restarts.
    ads->ShowRewardVideo(std::string(AdPlacements::Revive), [&] { ++paid; });
    // A tenth of a second beyond the length puts the loop safely past the last step of the
    // countdown.
    RunSeconds(AdMediation::RewardedSeconds() + 0.1f);
    // The video has finished but is still open. The reward waits for the close button, so no
    // callback runs behind the overlay.
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(bridge->CountdownText()->text(), "Reward earned");
    bridge->CloseButton()->onClick.Invoke();
    EXPECT_EQ(paid, 1);
    EXPECT_FLOAT_EQ(InterstitialShower::TimeSinceTheLastAdWasShown, 0.0f);
    // A second press on the closed overlay must not run the callback again.
    bridge->CloseButton()->onClick.Invoke();
    RunSeconds(1);
    EXPECT_EQ(paid, 1);
}

TEST_F(ServicesWorld, EachFillModePaysOrNotAsItShould) {
    struct Case {
        AdMode mode;
        bool paid;
    };
    // Test comes last and is the mode that needs the overlay closed before it pays.
    for (const Case c : {Case{AdMode::Instant, true}, Case{AdMode::None, false}, Case{AdMode::Fail, false},
                         Case{AdMode::Test, true}}) {
        // Adds the mode's number to the failure text, as the checks below are the same for all
        // rounds.
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Starts the round with an empty world and a reset mediation, so an advert or callback
        // left from the previous mode cannot be counted in this one.
        world.Clear();
        AdMediation::ResetForTests();
        StartAds(c.mode);
        int paid = 0;
        ads->ShowRewardVideo(std::string(AdPlacements::RageMode), [&] { ++paid; });
        RunSeconds(AdMediation::RewardedSeconds() + 0.5f);
        // Modes that put no overlay up skip this press. In Test mode it is the step that releases
        // the reward.
        if (bridge->Overlay()->activeSelf()) bridge->CloseButton()->onClick.Invoke();
        EXPECT_EQ(paid, c.paid ? 1 : 0);
        EXPECT_FALSE(bridge->Overlay()->activeSelf());
    }
}

TEST_F(ServicesWorld, NothingHappensBeforeTheManagerHasStartedOrWhileAnotherVideoPlays) {
    // Set up by hand, so that no frame runs between adding the manager and the request. Instant
    // mode would pay at once if the request got through, which makes the 0 below meaningful.
    AdMediation::SetMode(AdMode::Instant);
    GameObject* go = GameObject::Create("Ads");
    auto* manager = go->AddComponent<ISAdManager>();
    go->AddComponent<AdMediationBridge>();
    int paid = 0;
    manager->ShowRewardVideo("REWARDED_Revive", [&] { ++paid; });  // before its first frame
    EXPECT_FALSE(manager->AdsInit());
    EXPECT_EQ(paid, 0);

    world.Clear();
    AdMediation::ResetForTests();
    StartAds(AdMode::Test);
    int first = 0, second = 0;
    ads->ShowRewardVideo("REWARDED_Revive", [&] { ++first; });
    // This request is not filled, yet it takes the place of the pending one. The first video plays
    // on, but its end no longer pays the first callback, nor does it pay the second for a video
    // that was not shown.
    ads->ShowRewardVideo("REWARDED_RageMode", [&] { ++second; });  // not filled: one advert at a time
    RunSeconds(AdMediation::RewardedSeconds() + 0.1f);
    bridge->CloseButton()->onClick.Invoke();
    EXPECT_EQ(first, 0) << "only the latest request may be rewarded";
    EXPECT_EQ(second, 0);
}

TEST_F(ServicesWorld, InterstitialsArePacedByFortySecondsOfFocusedPlay) {
    StartAds(AdMode::Test);
    auto* shower = GameObject::Create("Shower")->AddComponent<InterstitialShower>();
    LogCapture log;
    // One second short of the delay. The refused attempt must leave the clock as it is, or
    // repeated attempts would push the next advert further away.
    InterstitialShower::TimeSinceTheLastAdWasShown = 39.0f;
    shower->TryShowingInter("INTER_MedKit");
    EXPECT_TRUE(log.Contains("RESULT = False"));
    EXPECT_FALSE(bridge->Overlay()->activeSelf());
    EXPECT_FLOAT_EQ(InterstitialShower::TimeSinceTheLastAdWasShown, 39.0f);

    // The delay is inclusive: exactly 40 is enough.
    InterstitialShower::TimeSinceTheLastAdWasShown = 40.0f;
    shower->TryShowingInter("INTER_MedKit");
    EXPECT_TRUE(
        log.Contains("TryShowingInter INTER_MedKit: \n TimeSinceTheLastAdWasShown = 40;\n "
                     "IntersDelayValue = 40;\n RESULT = True"));
    EXPECT_TRUE(bridge->Overlay()->activeSelf());
    // Checked with the overlay still open, so the clock restarts when the advert is shown and not
    // when it is closed.
    EXPECT_FLOAT_EQ(InterstitialShower::TimeSinceTheLastAdWasShown, 0.0f);
    const auto events = Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back()["name"], "Interstitial");
    // Searches the whole event, so the check does not depend on which member carries the
    // placement.
    EXPECT_NE(events.back().dump().find("INTER_MedKit"), std::string::npos);
    RunSeconds(AdMediation::InterstitialSeconds() + 0.1f);
    bridge->CloseButton()->onClick.Invoke();

    // Game time counts only with focus and a running clock.
    InterstitialShower::TimeSinceTheLastAdWasShown = 0;
    RunSeconds(10);
    // The clock adds up frame steps, so a small tolerance is needed.
    EXPECT_NEAR(InterstitialShower::TimeSinceTheLastAdWasShown, 10.0f, 0.05f);
    // The two conditions are tested one after the other, with the time scale back at 1 before the
    // pause. Counting either stretch would take the clock from 10 to 20.
    Time::SetTimeScale(0);
    RunSeconds(10);
    Time::SetTimeScale(1);
    AppLifecycle::SetPaused(true);
    RunSeconds(10);
    AppLifecycle::SetPaused(false);
    EXPECT_NEAR(InterstitialShower::TimeSinceTheLastAdWasShown, 10.0f, 0.05f);

    // A rewarded video restarts the clock: 30 s later an interstitial is still refused.
    AdMediation::SetMode(AdMode::Instant);
    ads->ShowRewardVideo("REWARDED_Revive", [] {});
    // No frame runs between the request and this check, so an instant video restarts the clock
    // within the call itself.
    EXPECT_FLOAT_EQ(InterstitialShower::TimeSinceTheLastAdWasShown, 0.0f);
    RunSeconds(30);
    shower->TryShowingInter("INTER_LevelFailed");
    ASSERT_TRUE(log.Contains("TryShowingInter INTER_LevelFailed: "));
    // The log also holds the allowed INTER_MedKit attempt with its True, so the check is limited
    // to lines naming this placement.
    for (const auto& line : log.Lines())
        if (line.second.find("INTER_LevelFailed") != std::string::npos) {
            EXPECT_NE(line.second.find("RESULT = False"), std::string::npos) << line.second;
        }
    // The refusal did not restart the clock: it still shows the 30 seconds just played, less a
    // margin for frame steps.
    EXPECT_GT(InterstitialShower::TimeSinceTheLastAdWasShown, 29.0f);

    // An allowed attempt with nothing to show still restarts the clock and reports itself.
    AdMediation::SetMode(AdMode::None);
    // Above the delay, so the attempt is allowed; mode None then has no advert for it.
    InterstitialShower::TimeSinceTheLastAdWasShown = 41.0f;
    shower->TryShowingInter("INTER_OPEN_MAIN_MENU");
    EXPECT_FLOAT_EQ(InterstitialShower::TimeSinceTheLastAdWasShown, 0.0f);
    EXPECT_EQ(EventNames().back(), "Interstitial");
}

TEST(AdPlacementsTable, EveryPlacementIsKnownDistinctAndNamedByItsKind) {
    std::set<std::string_view> seen;
    for (auto name : AdPlacements::All) {
        // rfind with start position 0 looks at the beginning of the name alone, which makes it a
        // prefix test.
        EXPECT_TRUE(name.rfind("REWARDED_", 0) == 0 || name.rfind("INTER_", 0) == 0) << name;
        // The second part of insert's result is false when the name was already in the set, which
        // exposes a duplicate.
        EXPECT_TRUE(seen.insert(name).second) << name;
    }
    // The names are spelled out here instead of being taken from the table, so renaming or
    // dropping an entry there fails the test.
    for (const char* name : {"REWARDED_ChestsScreen_FreeKeys",
                             "REWARDED_ClaimAccumulatedIncome",
                             "REWARDED_Daily_MultiplyCoins",
                             "REWARDED_Gameplay_GetFreeCoins",
                             "REWARDED_LevelComplete_FreeSkin",
                             "REWARDED_LevelComplete_FreeWeapon",
                             "REWARDED_LevelComplete_MultiplyBlocks",
                             "REWARDED_LevelComplete_MultiplyCoins",
                             "REWARDED_Meta_PremiumMetaBuilding",
                             "REWARDED_QuestsReward",
                             "REWARDED_RageMode",
                             "REWARDED_Revive",
                             "REWARDED_Shop_RandomSkin",
                             "REWARDED_Upgrade_Coins",
                             "REWARDED_Upgrade_Damage",
                             "REWARDED_Upgrade_Health",
                             "INTER_LevelFailed",
                             "INTER_MedKit",
                             "INTER_OPEN_MAIN_MENU",
                             "INTER_OPEN_SKIN_SHOP",
                             "INTER_UI_UIFade",
                             "INTER_OnDeathEnemy",
                             "INTER_OnBoxesDestroyed",
                             "INTER_Quest_Popup_Show",
                             "INTER_Quest_Popup_Hide"})
        EXPECT_TRUE(AdPlacements::IsKnown(name)) << name;
    // The right prefix is not enough; the name has to be in the table.
    EXPECT_FALSE(AdPlacements::IsKnown("REWARDED_Unknown"));
}

// A loopback HTTP server that answers every connection with 204 while it runs.
class LoopbackServer {
public:
    // The address is zeroed, so its port is 0 and the system picks a free one; getsockname then
    // reads which, because Url needs it. The thread starts last, when the socket is already
    // listening.
    LoopbackServer() {
        _fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        int one = 1;
        setsockopt(_fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
        bind(_fd, reinterpret_cast<sockaddr*>(&a), sizeof(a));
        socklen_t len = sizeof(a);
        getsockname(_fd, reinterpret_cast<sockaddr*>(&a), &len);
        _port = ntohs(a.sin_port);
        listen(_fd, 8);
        _thread = std::thread([this] {
            for (;;) {
                const int c = accept(_fd, nullptr, nullptr);
                // accept fails once Stop has shut the socket down, and that is how the thread
                // ends.
                if (c < 0) return;
                // The request is read and dropped, so any path gets the same answer.
                char buf[512];
                (void)!recv(c, buf, sizeof(buf), 0);
                // The length sent leaves out the terminating zero. MSG_NOSIGNAL turns a client
                // that has already gone into an error return instead of a signal that would end
                // the test process.
                const char reply[] = "HTTP/1.0 204 No Content\r\n\r\n";
                (void)!send(c, reply, sizeof(reply) - 1, MSG_NOSIGNAL);
                close(c);
            }
        });
    }
    ~LoopbackServer() { Stop(); }
    void Stop() {
        if (_fd >= 0) {
            // On Linux, shutdown wakes a thread blocked in accept, which close alone does not do;
            // without it the join below could wait forever.
            shutdown(_fd, SHUT_RDWR);
            close(_fd);
            _fd = -1;
        }
        // After the join the thread is no longer joinable and _fd is -1, so the destructor may
        // call Stop again with no effect.
        if (_thread.joinable()) _thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/generate_204"; }

private:
    int _fd = -1;
    int _port = 0;
    std::thread _thread;
};

TEST_F(ServicesWorld, TheBannerComesUpOncePerRegainedConnection) {
    auto server = std::make_unique<LoopbackServer>();
    const std::string url = server->Url();
    AdMediation::SetMode(AdMode::Test);
    GameObject* go = GameObject::Create("Ads");
    ads = go->AddComponent<ISAdManager>();
    bridge = go->AddComponent<AdMediationBridge>();
    auto* checker = go->AddComponent<InternetChecker>();
    // Set before the first frame, so the first probe already goes to the local server.
    checker->SetProbeUrl(url);
    auto* requester = go->AddComponent<DisconnectionAdRequester>();
    LogCapture log;
    // The probe answers on a worker in real time while the loop runs on its virtual clock: frames are
    // paced by a millisecond so the answers can arrive.
    auto runUntil = [&](auto pred) {
        // The limit is in real time, unlike the loop's virtual clock, so an answer that does not
        // come fails the test after ten seconds instead of hanging it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!pred() && std::chrono::steady_clock::now() < deadline) {
            loop.RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more after the loop, so success in the last frame before the deadline still
        // counts.
        return pred();
    };
    RunSeconds(4);
    EXPECT_FALSE(AdMediation::BannerVisible()) << "no probe has answered yet";
    ASSERT_TRUE(runUntil([&] { return requester->IsAdWasRequestedAfterDisconnect(); }));
    EXPECT_TRUE(AdMediation::BannerVisible());
    EXPECT_TRUE(bridge->Banner()->activeSelf());
    RunSeconds(12);  // more answers from the same connection ask for nothing more
    // Counts whole lines that match exactly. The capture covers the entire test, so the number
    // keeps adding up across both connections.
    auto requests = [&] {
        int n = 0;
        for (const auto& line : log.Lines())
            if (line.second == "Ads was requested after network connect") ++n;
        return n;
    };
    EXPECT_EQ(requests(), 1);

    // Offline is a normal answer; the next answer after it asks again.
    server->Stop();
    ASSERT_TRUE(runUntil([&] { return !checker->IsInternetAvilable(); }));
    loop.RunFrames(2);  // the requester reads the answer on the next physics step (a frame may run none)
    EXPECT_FALSE(requester->IsAdWasRequestedAfterDisconnect());
    // The system chooses this server's port as well, so the checker has to be given the new
    // address before it can see the connection return.
    LoopbackServer again;
    checker->SetProbeUrl(again.Url());
    ASSERT_TRUE(runUntil([&] { return requester->IsAdWasRequestedAfterDisconnect(); }));
    // One request for each of the two connections: the outage in between is what allowed the
    // second.
    EXPECT_EQ(requests(), 2);
}

}  // namespace
}  // namespace servicestest
