// Injection at instantiation: Construct runs before Awake with services from the nearest scope, a scope
// installer in the tree binds before anything in it is injected, and a missing service names both sides.
#include "engine/assets/ServiceContainer.h"
#include "tests/engine/assets/AssetsTestKit.h"

using namespace Engine;

namespace AssetsTest {
namespace {

// Checks what services a component has been handed by the time it wakes, by comparing injected
// pointers with the addresses of known service objects. Where a prefab is involved, its JSON is
// written first, then loaded, then instantiated, either with a scope passed in the params or with
// the scope that is current at that moment. Containers hold pointers to services and parents that
// live elsewhere, so the services and the outer scope are declared before the scope that uses them
// and outlive it.
class Injection : public Fixture {};

// ServiceA is bound in both scopes and ServiceB in the outer one alone, so a single component
// shows both outcomes: _a stops at the scene scope, _b falls through to its parent.
TEST_F(Injection, ConstructRunsBeforeAwakeWithTheNearestScopesServices) {
    ServiceA projectA{1}, sceneA{2};
    ServiceB projectB{3};
    ServiceContainer project("project scope");
    project.Bind(&projectA);
    project.Bind(&projectB);
    ServiceContainer scene("game-scene scope", &project);
    scene.Bind(&sceneA);
    Write("prefabs/User.json", R"({"name": "User", "components": [{"type": "NeedsServices"}]})");
    auto prefab = Load("prefabs/User");

    InstantiateParams params;
    params.services = &scene;
    GameObject* go = Instantiate(*prefab, nullptr, params);
    ASSERT_TRUE(go);
    auto* user = go->GetComponent<NeedsServices>();
    EXPECT_EQ(user->_a, &sceneA);    // the scene scope is asked first
    EXPECT_EQ(user->_b, &projectB);  // then the project scope
    // Comparing the whole journal fixes the number of calls as well as their order; a second
    // Construct or Awake would fail here too.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Construct User", "Awake NeedsServices served"}));
    EXPECT_EQ(user->_enables, 1);

    // Without explicit services the newest live scope serves.
    project.Activate();
    // No params are given, and the scene scope was never activated, so the lookup starts at the
    // project scope and _a is projectA this time, not sceneA.
    GameObject* second = Instantiate(*prefab);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->GetComponent<NeedsServices>()->_a, &projectA);
}

// The component sits on a child, so the error has to give the path 'Broken/Inner' and not just the
// root's name.
TEST_F(Injection, AMissingServiceIsAnErrorNamingComponentAndService) {
    ServiceA a;
    ServiceB b;
    ServiceContainer project("project scope");
    project.Bind(&a);
    ServiceContainer scene("game-scene scope", &project);
    scene.Bind(&b);
    Write("prefabs/Broken.json",
          R"({"name": "Broken", "children": [{"name": "Inner", "components": [{"type": "NeedsMissing"}]}]})");
    InstantiateParams params;
    params.services = &scene;
    // Counted before the attempt, because the failure may come after some objects of the tree
    // exist; those must be gone again afterwards.
    const size_t before = world->objects().size();
    InstantiateResult r = TryInstantiate(*Load("prefabs/Broken"), nullptr, params);
    EXPECT_FALSE(r.root);
    EXPECT_NE(r.error.find("NeedsMissing on 'Broken/Inner' needs the service MissingService"),
              std::string::npos)
        << r.error;
    EXPECT_NE(r.error.find("not bound in the game-scene scope or the project scope"), std::string::npos)
        << r.error;
    EXPECT_EQ(world->objects().size(), before);  // nothing half-built is left behind
}

// A scope installer of the kind a scene carries: binds one service found in its tree.
struct TreeInstaller : Component, ScopeInstaller {
    // Owned by the component, so destroying the scene destroys the container with it; nothing here
    // deactivates it by hand.
    std::unique_ptr<ServiceContainer> scope;
    ServiceA found{42};
    // Chains the new scope to the parent it is given, so a service not bound here, such as
    // ServiceB, is still found further out. Binding a member cannot fail, so the component list
    // and the error text stay untouched.
    bool InstallBindings(GameObject*, const ServiceContainer* parent, const TypeRegistry&,
                         std::vector<Component*>&, std::string&) override {
        scope = std::make_unique<ServiceContainer>("tree scope", parent);
        scope->Bind(&found);
        scope->Activate();
        return true;
    }
    const ServiceContainer* Scope() const override { return scope.get(); }
};

TEST_F(Injection, AnInstallerInTheTreeServesTheWholeTree) {
    TypeRegistry::Global().Component<TreeInstaller>("TreeInstaller");
    ServiceB b{7};
    ServiceContainer project("project scope");
    project.Bind(&b);
    project.Activate();
    // User comes before Installer in the tree. If bindings were made in plain hierarchy order,
    // User would be injected before the tree scope existed.
    Write("scenes/Tree.json", R"({"name": "Tree", "children": [
        {"name": "User", "components": [{"type": "NeedsServices"}]},
        {"name": "Installer", "components": [{"type": "TreeInstaller"}]}]})");
    GameObject* root = Instantiate(*Load("scenes/Tree"));
    ASSERT_TRUE(root);
    auto* user = root->transform()->Find("User")->gameObject()->GetComponent<NeedsServices>();
    auto* installer = root->transform()->Find("Installer")->gameObject()->GetComponent<TreeInstaller>();
    EXPECT_EQ(user->_a, &installer->found);
    EXPECT_EQ(user->_b, &b);
    EXPECT_EQ(ServiceContainer::Current(), installer->scope.get());
    // Destroying the scene drops its scope: the project scope is current again.
    DestroyImmediate(root);
    EXPECT_EQ(ServiceContainer::Current(), &project);
}

TEST_F(Injection, ADisabledComponentIsServedAndAwokenButNotEnabled) {
    ServiceA a;
    ServiceB b;
    ServiceContainer scope("project scope");
    scope.Bind(&a);
    scope.Bind(&b);
    Write("prefabs/Off.json",
          R"({"name": "Off", "components": [{"type": "NeedsServices", "enabled": false}]})");
    InstantiateParams params;
    params.services = &scope;
    GameObject* go = Instantiate(*Load("prefabs/Off"), nullptr, params);
    ASSERT_TRUE(go);
    auto* user = go->GetComponent<NeedsServices>();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Construct Off", "Awake NeedsServices served"}));
    EXPECT_EQ(user->_enables, 0);
    // Enabling later delivers the callback that was held back, taking the count from 0 to 1.
    user->SetEnabled(true);
    EXPECT_EQ(user->_enables, 1);
}

TEST_F(Injection, ADestroyedServiceReadsAsMissing) {
    ServiceContainer scope("project scope");
    GameObject* host = GameObject::Create("Host");
    auto* health = host->AddComponent<Health>();
    scope.Bind(health);
    EXPECT_EQ(scope.Resolve<Health>(), health);
    // Nothing unbinds the service; the container itself has to notice that the bound component is
    // gone.
    DestroyImmediate(host);
    EXPECT_EQ(scope.Resolve<Health>(), nullptr);
}

}  // namespace
}  // namespace AssetsTest
