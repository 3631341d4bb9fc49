// A breakable box wears down by the impulse of every collision, falls apart at 50 and clears its pieces.
#include "HazardTestKit.h"
#include "game/gameplay/level/DestBox.h"

namespace HazardTest {
namespace {

using Game::Gameplay::Level::DestBox;

class DestBoxTest : public HazardFixture {
protected:
    /// Pieces of the box that still exist.
    int PiecesLeft(GameObject* box) {
        Transform* pieces = box->transform()->Find("Pieces");
        return pieces ? static_cast<int>(pieces->childCount()) : -1;
    }
};

TEST_F(DestBoxTest, BreaksOnceTheImpulsesOfAllItsCollisionsReachFifty) {
    struct Case {
        std::vector<float> bumps;
        bool broken;
    };
    const std::vector<Case> cases = {
        {{49.9f}, false},
        {{50.0f}, true},
        {{10, 10, 10, 10, 9.9f}, false},
        {{10, 10, 10, 10, 10}, true},
        {std::vector<float>(100, 0.5f), true},  // a hundred soft touches
        {{0.5f, 0.5f, 0.5f}, false},
    };
    GameObject* stone = Crate("Stone", {5, 5, 0});
    for (const Case& c : cases) {
        GameObject* box = Build("prefabs/hazards/DestBox", {0, 5, 0});
        auto* dest = box->GetComponent<DestBox>();
        for (float bump : c.bumps)
            dest->OnCollisionEnter(Hit(stone, bump));
        EXPECT_EQ(dest->IsBroken(), c.broken) << "after " << c.bumps.size() << " bumps";
        Destroy(box);
        loop->RunFrames(1);
    }
}

TEST_F(DestBoxTest, AThrownCrateBreaksItAndThePiecesAreClearedFromTwoSecondsOn) {
    Floor();
    GameObject* box = Build("prefabs/hazards/DestBox", {0, 0, 0});
    loop->RunFrames(10);  // settled on the floor: a soft landing leaves it whole
    auto* dest = box->GetComponent<DestBox>();
    ASSERT_FALSE(dest->IsBroken());
    EXPECT_GT(dest->Health(), 40);
    Transform* base = box->transform()->Find("Base");
    Transform* pieces = box->transform()->Find("Pieces");
    ASSERT_TRUE(base && pieces);
    EXPECT_TRUE(base->gameObject()->activeSelf());
    EXPECT_FALSE(pieces->gameObject()->activeSelf());
    const int pieceCount = PiecesLeft(box);
    ASSERT_GE(pieceCount, 4);

    GameObject* ram = Crate("Ram", {-2, 0.4f, 0}, 20, 0.4f, false);
    ram->GetComponent<Rigidbody>()->SetVelocity({15, 0, 0});
    loop->RunFrames(20);
    ASSERT_TRUE(dest->IsBroken());
    EXPECT_FALSE(base->gameObject()->activeSelf());
    EXPECT_TRUE(pieces->gameObject()->activeSelf());
    EXPECT_FALSE(box->GetComponent<Rigidbody>());
    EXPECT_FALSE(box->GetComponent<Collider>());
    EXPECT_EQ(PiecesLeft(box), pieceCount);

    loop->RunSeconds(1.5);  // still under 2 s since the break: every piece lies there
    EXPECT_EQ(PiecesLeft(box), pieceCount);
    loop->RunSeconds(0.6);  // the first ones go
    EXPECT_LT(PiecesLeft(box), pieceCount);
    loop->RunSeconds(0.1 * pieceCount);
    EXPECT_EQ(PiecesLeft(box), 0);
    EXPECT_FALSE(box->destroyQueued());  // the empty box stays
}

}  // namespace
}  // namespace HazardTest
