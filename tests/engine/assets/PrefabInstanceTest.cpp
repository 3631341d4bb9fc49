// Prefab instances: authored values, nested prefabs with overrides, references that stay inside the instance,
// listener lists bound to registered methods, and clones of live objects.
#include "tests/engine/assets/AssetsTestKit.h"

using namespace Engine;

namespace AssetsTest {
namespace {

// Builds objects from JSON prefabs and from live objects, then checks that values, references and
// listeners end up on the right copy. Most of the tests share a four-object enemy with a nested
// sword, written to disk by a helper that has to run before the prefab is loaded. From there the
// path is load, instantiate, then compare fields and pointers with what a search through the new
// hierarchy finds. The remaining tests write small files of their own for derived types, asset
// references and records.
class PrefabInstance : public Fixture {
protected:
    // Produces the tree Enemy, Body, Sword, Tip, with the last two coming from a separate prefab
    // file. The expected numbers in several tests depend on this data, so a change here has to be
    // carried through to them.
    void WriteEnemy() {
        Write("prefabs/Sword.json", R"({"name": "Sword", "components": [{"type": "Health", "_max": 5}],
            "children": [{"name": "Tip", "components": [{"type": "Health", "_max": 1}]}]})");
        // Reference and listener targets are paths from the Enemy root, and they reach into the
        // nested prefab: Body/Sword/Tip names an object that Sword.json defines.
        Write("prefabs/Enemy.json", R"({
            "name": "Enemy", "tag": "Enemy", "layer": 8,
            "components": [{"type": "Facade", "_bounty": 300, "_kind": "Shooter", "_tint": "#FF0000",
                            "_offset": [1, 2, 3], "_health": {"ref": "Body"}, "_blade": {"ref": "Body/Sword"},
                            "_tip": {"ref": "Body/Sword/Tip"}, "_parts": [{"ref": "Body"}, {"ref": "Body/Sword/Tip"}],
                            "_onDeath": [{"target": "Body", "method": "Health.Hit"},
                                         {"target": "Body", "method": "Health.AddHits", "arg": 10},
                                         {"target": "Body/Sword", "method": "GameObject.SetActive", "arg": false}]}],
            "children": [{"name": "Body", "transform": {"position": [0, 1, 0]},
                          "components": [{"type": "Health", "_max": 40}],
                          "children": [{"prefab": "prefabs/Sword"}]}]})");
    }
};

TEST_F(PrefabInstance, AuthoredValuesAndDefaultsLand) {
    WriteEnemy();
    auto prefab = Load("prefabs/Enemy");
    ASSERT_TRUE(prefab);
    // Enemy and Body plus the nested Sword and Tip: the nested prefab is already expanded in the
    // loaded one.
    EXPECT_EQ(prefab->objectCount(), 4u);
    GameObject* enemy = Instantiate(*prefab);
    ASSERT_TRUE(enemy);
    EXPECT_EQ(enemy->tag(), "Enemy");
    EXPECT_EQ(enemy->layer(), 8);
    auto* f = enemy->GetComponent<Facade>();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->_bounty, 300);
    EXPECT_EQ(f->_label, "none");  // not authored: the type's default
    EXPECT_EQ(f->_kind, Kind::Shooter);
    // The authored colour has no alpha part, so it comes out opaque.
    EXPECT_EQ(f->_tint, Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(f->_offset.z, 3);
    EXPECT_FLOAT_EQ(enemy->transform()->Find("Body")->localPosition().y, 1);
}

TEST_F(PrefabInstance, NestedPrefabWithOverridesGetsTheRightFields) {
    WriteEnemy();
    // Left is nested with nothing but a new name, as the control. Right is also moved, given an
    // extra component and child, and overridden at several depths, each override being keyed by a
    // path inside the nested prefab.
    Write("prefabs/Squad.json", R"({"name": "Squad", "children": [
        {"prefab": "prefabs/Enemy", "name": "Left"},
        {"prefab": "prefabs/Enemy", "name": "Right", "transform": {"position": [5, 0, 0]},
         "components": [{"type": "Health", "_max": 7}],
         "children": [{"name": "Extra"}],
         "overrides": {"": {"components": {"Facade": {"_bounty": 999, "_label": "boss"}}},
                       "Body": {"components": {"Health": {"_max": 55}}},
                       "Body/Sword/Tip": {"active": false, "transform": {"scale": [2, 2, 2]}}}}]})");
    auto squad = Load("prefabs/Squad");
    ASSERT_TRUE(squad);
    GameObject* root = Instantiate(*squad);
    ASSERT_TRUE(root);
    Transform* left = root->transform()->Find("Left");
    Transform* right = root->transform()->Find("Right");
    ASSERT_TRUE(left && right);
    // The untouched instance keeps the template's values.
    EXPECT_EQ(left->gameObject()->GetComponent<Facade>()->_bounty, 300);
    // Still 40 although Right sets 55 on the same path, so overrides do not leak into the shared
    // template or the sibling.
    EXPECT_FLOAT_EQ(left->Find("Body")->gameObject()->GetComponent<Health>()->_max, 40);
    EXPECT_TRUE(left->Find("Body/Sword/Tip")->gameObject()->activeSelf());
    // The overridden one has the overrides on top, and its other fields from the template.
    auto* rf = right->gameObject()->GetComponent<Facade>();
    EXPECT_EQ(rf->_bounty, 999);
    EXPECT_EQ(rf->_label, "boss");
    EXPECT_EQ(rf->_kind, Kind::Shooter);
    EXPECT_FLOAT_EQ(right->Find("Body")->gameObject()->GetComponent<Health>()->_max, 55);
    // No override names the sword, so it keeps 5 even though the objects above and below it are
    // changed.
    EXPECT_FLOAT_EQ(right->Find("Body/Sword")->gameObject()->GetComponent<Health>()->_max, 5);
    EXPECT_FALSE(right->Find("Body/Sword/Tip")->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(right->Find("Body/Sword/Tip")->localScale().x, 2);
    EXPECT_FLOAT_EQ(right->localPosition().x, 5);
    // Additions to the nested root.
    EXPECT_FLOAT_EQ(right->gameObject()->GetComponent<Health>()->_max, 7);
    EXPECT_TRUE(right->Find("Extra"));
}

TEST_F(PrefabInstance, ReferencesPointIntoTheirOwnInstance) {
    WriteEnemy();
    auto prefab = Load("prefabs/Enemy");
    // Both come from the same loaded prefab. A pointer resolved once and kept in the shared data
    // would make the two enemies refer to the same body.
    GameObject* a = Instantiate(*prefab);
    GameObject* b = Instantiate(*prefab);
    for (GameObject* e : {a, b}) {
        auto* f = e->GetComponent<Facade>();
        Transform* body = e->transform()->Find("Body");
        EXPECT_EQ(f->_health, body->gameObject()->GetComponent<Health>());
        EXPECT_EQ(f->_blade, body->Find("Sword")->gameObject());
        EXPECT_EQ(f->_tip.Get(), body->Find("Sword/Tip"));
        ASSERT_EQ(f->_parts.size(), 2u);
        // The list entry is typed as a component, so a path to an object has to resolve to the
        // Health on it.
        EXPECT_EQ(f->_parts[1], body->Find("Sword/Tip")->gameObject()->GetComponent<Health>());
    }
    EXPECT_NE(a->GetComponent<Facade>()->_health, b->GetComponent<Facade>()->_health);
}

TEST_F(PrefabInstance, ListenerListsCallRegisteredMethodsOnInstanceObjects) {
    WriteEnemy();
    GameObject* e = Instantiate(*Load("prefabs/Enemy"));
    auto* f = e->GetComponent<Facade>();
    ASSERT_EQ(f->_onDeath.size(), 3u);
    f->_onDeath.Invoke();
    // Hit adds 1 and AddHits adds its authored argument of 10, so 11 shows that both ran once on
    // this Body.
    EXPECT_EQ(f->_health->_hits, 11);
    EXPECT_FALSE(f->_blade->activeSelf());
}

TEST_F(PrefabInstance, CloneRedirectsInnerReferencesAndKeepsOuterOnes) {
    WriteEnemy();
    GameObject* original = Instantiate(*Load("prefabs/Enemy"));
    GameObject* outsider = GameObject::Create("Outsider");
    auto* outsideHealth = outsider->AddComponent<Health>();
    auto* of = original->GetComponent<Facade>();
    // Points outside the cloned tree, so the copy has no counterpart to redirect to and must keep
    // the same pointer.
    of->_outside = outsideHealth;
    of->_bounty = 77;  // live values are copied, not the prefab's
    int codeCalls = 0;
    // Would raise codeCalls if the clone had taken it over when the copy's list is invoked below.
    of->_onDeath.AddListener([&codeCalls] { ++codeCalls; });

    GameObject* copy = Instantiate(*original, nullptr);
    ASSERT_TRUE(copy);
    auto* cf = copy->GetComponent<Facade>();
    EXPECT_EQ(cf->_bounty, 77);
    EXPECT_EQ(cf->_health, copy->transform()->Find("Body")->gameObject()->GetComponent<Health>());
    EXPECT_NE(cf->_health, of->_health);
    EXPECT_EQ(cf->_tip.Get(), copy->transform()->Find("Body/Sword/Tip"));
    EXPECT_EQ(cf->_outside, outsideHealth);
    EXPECT_FLOAT_EQ(cf->_health->_max, 40);
    // Bound listeners follow the copy; listeners added by code stay with the original.
    EXPECT_EQ(cf->_onDeath.size(), 3u);
    cf->_onDeath.Invoke();
    EXPECT_EQ(cf->_health->_hits, 11);
    // The copy's listeners hit the copy's Body. If they were still bound to the original, the 11
    // hits would land here.
    EXPECT_EQ(of->_health->_hits, 0);
    EXPECT_EQ(codeCalls, 0);

    // Cloning from a component returns the copy's matching component.
    Health* tipCopy = Instantiate(*of->_parts[1]);
    ASSERT_TRUE(tipCopy);
    EXPECT_NE(tipCopy, of->_parts[1]);
    EXPECT_EQ(tipCopy->name(), "Tip");
}

TEST_F(PrefabInstance, DerivedTypesInheritRegisteredFields) {
    // One field registered on the base type and one on the derived type, in the same flat object.
    // The root has no name on purpose.
    Write("prefabs/Boss.json", R"({"components": [{"type": "BossFacade", "_bounty": 5, "_rage": 3}]})");
    GameObject* boss = Instantiate(*Load("prefabs/Boss"));
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->name(), "Boss");  // the file name when the root has none
    auto* b = boss->GetComponent<BossFacade>();
    EXPECT_EQ(b->_bounty, 5);
    EXPECT_FLOAT_EQ(b->_rage, 3);
}

TEST_F(PrefabInstance, AssetReferencesLoadWithTheirPrefab) {
    Write("prefabs/Bullet.json", R"({"name": "Bullet"})");
    Write("levels/Level_01.json", R"({"name": "Level_01"})");
    // Two kinds of asset field: the projectile is loaded together with the gun, while the level is
    // stored as a key and stays unloaded.
    Write(
        "prefabs/Gun.json",
        R"({"components": [{"type": "Facade", "_projectile": "prefabs/Bullet", "_level": {"asset": "levels/Level_01"}}]})");
    auto gun = Load("prefabs/Gun");
    ASSERT_TRUE(gun);
    EXPECT_TRUE(db->IsLoaded("prefabs/Bullet"));
    EXPECT_FALSE(db->IsLoaded("levels/Level_01"));  // a key only: the game loads it when it wants
    auto* f = Instantiate(*gun)->GetComponent<Facade>();
    ASSERT_TRUE(f->_projectile);
    EXPECT_EQ(f->_projectile->name(), "Bullet");
    EXPECT_EQ(f->_level.key, "levels/Level_01");
}

TEST_F(PrefabInstance, RecordsLoadWithTheirFileNameAsName) {
    Write("environments/Forest.json", R"({"type": "EnvRecord", "fog": 0.25, "waves": [1, 2, 3]})");
    std::string error;
    auto env = db->Load<EnvRecord>("environments/Forest", error);
    ASSERT_TRUE(env) << error;
    EXPECT_EQ(env->name, "Forest");
    EXPECT_FLOAT_EQ(env->fog, 0.25f);
    EXPECT_EQ(env->waves, (std::vector<int>{1, 2, 3}));
    // The same key asked for as another type is refused, not reinterpreted.
    EXPECT_FALSE(db->Load<Prefab>("environments/Forest", error));
    // The message names the type that the key really holds, which is what a caller with the wrong
    // type needs to know.
    EXPECT_NE(error.find("EnvRecord"), std::string::npos) << error;
}

TEST_F(PrefabInstance, AwakeWaitsUntilTheWholeTreeIsBuilt) {
    WriteEnemy();
    GameObject* e = Instantiate(*Load("prefabs/Enemy"));
    ASSERT_TRUE(e);
    // Hierarchy order: the root's components, then Body, then the sword and its tip.
    const std::vector<std::string> expected = {"Awake Facade Enemy", "Awake Health Body",
                                               "Awake Health Sword", "Awake Health Tip"};
    // The nested sword takes its place in the same order as objects written directly in the enemy
    // file.
    EXPECT_EQ(Journal(), expected);
}

}  // namespace
}  // namespace AssetsTest
