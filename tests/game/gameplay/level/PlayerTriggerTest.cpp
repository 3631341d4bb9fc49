// The fighter's trigger in the real game scene with the real fighter: the med-kit that shows up on the first
// hit taken below half health and heals on contact, skin try-on pickups worn for the level (and offered on
// the level complete screen), what a try-on pickup shows and when it goes away.
#include <vector>

#include "LevelSceneKit.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/gameplay/level/MedKit.h"
#include "game/gameplay/level/SkinForTestParent.h"
#include "game/gameplay/level/SkinForTestUnit.h"
#include "game/gameplay/player/PlayerHealthController.h"
#include "game/ui/screens/LevelCompleteScreen.h"

namespace LevelTest {
namespace {

using Game::Gameplay::Characters::Player::PlayerHealthController;
using Game::Gameplay::Level::MedKit;
using Game::Gameplay::Level::SkinForTestParent;
using Game::Gameplay::Level::SkinForTestUnit;
using Game::Save::SkinState;
using Game::Save::SkinType;
using Korvel::EventManager;
using Korvel::EventName;

// Only the fighter is built here. Each test places its own pickups, because what a try-on shows is
// settled from the save when the pickup is created, so a test must arrange ownership first.
class PickupTrigger : public LevelScene {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        BootScene();
        player = Fighter();
        health = player->GetComponent<PlayerHealthController>();
    }
    // One part switched off is enough for false, so a true result means the component, its
    // collider and its renderer are all on.
    bool Shown(MedKit* kit) {
        return kit->IsEnable() && kit->GetComponent<Collider>()->enabled() &&
               kit->GetComponent<MeshRenderer>()->enabled();
    }
    // The cast gives null for a screen of another type, and the tests use the result directly, so
    // the booted scene must supply a LevelCompleteScreen.
    Game::UI::LevelCompleteScreen* CompleteScreen() {
        return dynamic_cast<Game::UI::LevelCompleteScreen*>(facade->LevelCompleteScreen());
    }
    // The entry must exist in the save. BootScene loads the shop catalogue before booting for this
    // reason.
    SkinState StateOf(int id, SkinType type) { return save->GetSkinDataSaveByID(id, type)->SkinState; }
    // Inactive children are searched too, since the units not on show are switched off rather than
    // absent. Returns null when none is active; a second active one fails the test but does not
    // stop it.
    SkinForTestUnit* ShownUnit(GameObject* pickup) {
        SkinForTestUnit* shown = nullptr;
        for (auto* u : pickup->GetComponentsInChildren<SkinForTestUnit>(true))
            if (u->gameObject()->activeSelf()) {
                EXPECT_FALSE(shown) << "two units on show";
                shown = u;
            }
        return shown;
    }
    GameObject* player = nullptr;
    PlayerHealthController* health = nullptr;
};

// The kit judges the health held before a blow, not what the blow leaves. With a maximum of 100,
// the hit that takes 55 to 45 shows nothing, and the next one, taken at 45, does.
TEST_F(PickupTrigger, AMedKitShowsOnTheFirstHitTakenBelowHalfHealthAndHealsOnce) {
    GameObject* go = Place("prefabs/level/MedKit", {3, 0, 0});
    auto* kit = go->GetComponent<MedKit>();
    auto* glow = go->transform()->Find("Glow")->gameObject()->GetComponent<ParticleSystem>();
    Play();
    ASSERT_FLOAT_EQ(health->MaxHealth(), 100);
    EXPECT_FALSE(Shown(kit));
    Touch(go, player);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 100) << "a hidden kit is not taken";
    // Moved off before the damage, so that the kit is not already lying on the fighter when it
    // appears and the health of 40 can be read before any healing.
    Away(go);

    health->ApplyDamage(45);  // 100 before the hit
    health->ApplyDamage(10);  // 55 before the hit: still at least half
    EXPECT_FALSE(Shown(kit)) << "a fighter never below half before a hit never sees the kit";
    health->ApplyDamage(5);  // 45 before the hit
    EXPECT_TRUE(Shown(kit));
    EXPECT_TRUE(glow->isPlaying());
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 40);

    // Taken before the contact, so the flight is measured against where the trigger stood at the
    // pick-up.
    const Vector3 above = player->transform()->Find("Body/Hip/PlayerTrigger")->position() + Vector3(0, 2, 0);
    Touch(go, player);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 100) << "healed by 100, up to the maximum";
    EXPECT_FALSE(go->GetComponent<Collider>()->enabled());
    RunSeconds(0.4);
    EXPECT_EQ(go->transform()->localScale(), Vector3::zero());
    EXPECT_LT((go->transform()->position() - above).magnitude(), 0.3f) << "flew to 2 m over the trigger";

    // 100 falls to 30, so the second blow lands below half, the very condition that showed the kit
    // earlier. Health ends at 25 and must stay there after the touch.
    health->ApplyDamage(70);
    health->ApplyDamage(5);
    EXPECT_FALSE(go->GetComponent<Collider>()->enabled()) << "a used kit never comes back";
    Touch(go, player);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 25);
}

TEST_F(PickupTrigger, ATryOnPickupIsWornForTheLevelAndOfferedAtItsEnd) {
    GameObject* go = Place("prefabs/level/SkinForTestWeapon", {3, 0, 0});
    auto* pickup = go->GetComponent<SkinForTestParent>();
    ASSERT_EQ(pickup->CurrentSkinForTestUnit()->ID(), 1) << "a locked weapon stays on show";
    EXPECT_EQ(ShownUnit(go), pickup->CurrentSkinForTestUnit());
    ASSERT_FALSE(CompleteScreen()->IsSkinPickedUp());

    // The tried weapon is in the save only while the event is being raised: the callback reads 1,
    // and after the touch the save reads 0 again. Hence the value is caught inside the callback;
    // -1 remains if the event never comes.
    int worn = -1;
    EventManager::Subscribe(EventName::UpdateWeaponSkin,
                            [&] { worn = save->GameSaveData().CurrentWeaponID; });
    // Looked up before the touch, because the pick-up moves the burst out from under this object
    // and a later Find on it would miss.
    auto* burst = go->transform()->Find("Burst")->gameObject()->GetComponent<ParticleSystem>();
    Touch(go, player);
    EXPECT_EQ(worn, 1) << "the fighter is dressed in the tried weapon";
    EXPECT_EQ(save->GameSaveData().CurrentWeaponID, 0) << "the save keeps the weapon in use";
    EXPECT_EQ(StateOf(1, SkinType::Weapon), SkinState::Lock);
    EXPECT_TRUE(CompleteScreen()->IsSkinPickedUp());
    EXPECT_EQ(CompleteScreen()->SkinID(), 1);
    EXPECT_EQ(CompleteScreen()->SkinType(), SkinType::Weapon);
    EXPECT_EQ(CompleteScreen()->SkinIcon(), "icons/weapons/broadsword");
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_NE(burst->transform()->parent(), go->transform()) << "the burst stays behind";
    // The handle turns false once the object is destroyed, which the raw pointer could not tell.
    const Handle<GameObject> gone(go);
    RunSeconds(0.4);
    EXPECT_FALSE(gone) << "shrunk away over 0.3 s, then removed";
}

// The blows leave 100 - 60 - 10 = 30 and this kit brings it to 80. Staying under the maximum keeps
// the order visible: the callback would read 30 if the try-on were handled first.
TEST_F(PickupTrigger, AMedKitAndATryOnOnOneObjectAreBothHandledMedKitFirst) {
    GameObject* go = Place("test/level/KitAndTryOn", {3, 0, 0});
    Play();
    health->ApplyDamage(60);
    health->ApplyDamage(10);  // shows the kit
    ASSERT_TRUE(go->GetComponent<MedKit>()->IsEnable());
    float healthWhenDressed = -1;
    EventManager::Subscribe(EventName::UpdateWeaponSkin,
                            [&] { healthWhenDressed = health->CurrentHealth(); });
    Touch(go, player);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 80);
    EXPECT_FLOAT_EQ(healthWhenDressed, 80) << "healed before the try-on";
    EXPECT_TRUE(CompleteScreen()->IsSkinPickedUp());
    EXPECT_EQ(CompleteScreen()->SkinID(), 2);
}

TEST_F(PickupTrigger, AnOwnedSkinOnShowIsSwappedForALockedOneOrThePickupGoes) {
    // Weapon 1 owned: another locked weapon goes on show.
    save->GetSkinDataSaveByID(1, SkinType::Weapon)->SetState(SkinState::Unlock);
    GameObject* swapped = Place("prefabs/level/SkinForTestWeapon", {3, 0, 0});
    // Read with no frame run in between, so the swap has to be done by the time Place returns.
    SkinForTestUnit* unit = swapped->GetComponent<SkinForTestParent>()->CurrentSkinForTestUnit();
    ASSERT_TRUE(unit);
    EXPECT_NE(unit->ID(), 1);
    EXPECT_EQ(StateOf(unit->ID(), SkinType::Weapon), SkinState::Lock);
    EXPECT_EQ(ShownUnit(swapped), unit);

    // Every body form owned: the body pickup removes itself.
    for (auto& entry : save->GetDataSaveByType(SkinType::Skin))
        if (entry.SkinState == SkinState::Lock) entry.SetState(SkinState::Unlock);
    // Held by handle because the pickup removes itself; the frame that follows lets the removal
    // take effect.
    const Handle<GameObject> body(Place("prefabs/level/SkinForTestBody", {-3, 0, 0}));
    loop.RunFrames(1);
    EXPECT_FALSE(body);
}

// Equipping a locked skin of either type removes the weapon pickup, while the body pickup survives
// even when its own form is the one equipped.
TEST_F(PickupTrigger, AWeaponTryOnGoesWhenANewSkinIsEquippedABodyOneStays) {
    struct Case {
        int id;
        SkinType type;
    };
    // -1: the very body form the body pickup shows.
    for (const Case& c : {Case{5, SkinType::Weapon}, Case{4, SkinType::Skin}, Case{-1, SkinType::Skin}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Both pickups are built anew each round but the save carries over, so the form on show is
        // read again instead of being assumed.
        const Handle<GameObject> weapon(Place("prefabs/level/SkinForTestWeapon", {3, 0, 0}));
        const Handle<GameObject> body(Place("prefabs/level/SkinForTestBody", {-3, 0, 0}));
        const int bodyShown = body->GetComponent<SkinForTestParent>()->CurrentSkinForTestUnit()->ID();
        // Checking that both exist after a frame ties the later disappearance to the equipping and
        // not to the creation.
        loop.RunFrames(1);
        ASSERT_TRUE(weapon && body);
        save->UseSkin(c.id < 0 ? bodyShown : c.id, c.type);  // a locked skin equipped: bought or won
        loop.RunFrames(1);
        EXPECT_FALSE(weapon) << "the weapon pickup goes";
        ASSERT_TRUE(body) << "the body pickup stays";
        EXPECT_EQ(body->GetComponent<SkinForTestParent>()->CurrentSkinForTestUnit()->ID(), bodyShown)
            << "and keeps what it shows until it is created again";
        // The body pickup outlives the round, so it is removed by hand before the next pair is
        // placed.
        Destroy(body.Get());
        loop.RunFrames(1);
    }
    // Equipping an owned skin buys nothing: the weapon pickup stays.
    const Handle<GameObject> weapon(Place("prefabs/level/SkinForTestWeapon", {3, 0, 0}));
    // Weapon 0 is the one in use from the start, so this changes no ownership.
    save->UseSkin(0, SkinType::Weapon);
    loop.RunFrames(1);
    EXPECT_TRUE(weapon);
}

}  // namespace
}  // namespace LevelTest
