// Ragdolls of twelve capsules on 6-DOF joints with angular drives pulled toward an animated pose, stepped
// in a bare Bullet world and through the engine's components with collision messages on. The ratio of the
// two step times is the cost of the component layer; it must stay at or under 1.15.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/WorldImpl.h"

namespace {

using namespace Engine;
using PhysicsDetail::DriveConstraint;
using PhysicsDetail::ToBt;

// The warm-up covers 100 x 0.02 = 2 simulated seconds and the timed part 300 x 0.02 = 6 more. Both
// scenes step by this same dt, and the damping in BareWorld::AddRagdoll is derived from it.
constexpr float kDt = 0.02f;
constexpr int kWarmSteps = 100;
constexpr int kTimedSteps = 300;

/// One segment of the body: centre relative to its parent's centre, capsule size and axis, mass.
struct Segment {
    int parent;
    Vector3 offset;
    float radius, height;
    int direction;
    float mass;
};

// A parent must stand before its children, because both AddRagdoll methods look it up among the
// segments already built. Index 0 is the root with parent -1; its offset is added to the ragdoll
// origin. Direction 0 lays the capsule along X, 1 along Y. Height includes the round caps.
const Segment kBody[12] = {
    {-1, {0, 1.0f, 0}, 0.12f, 0.40f, 0, 10},      // pelvis
    {0, {0, 0.22f, 0}, 0.11f, 0.35f, 0, 8},       // spine
    {1, {0, 0.22f, 0}, 0.13f, 0.40f, 0, 10},      // chest
    {2, {0, 0.28f, 0}, 0.10f, 0.22f, 1, 4},       // head
    {2, {-0.28f, 0.06f, 0}, 0.05f, 0.30f, 0, 2},  // upper arm L
    {4, {-0.30f, 0, 0}, 0.045f, 0.28f, 0, 1.5f},  // lower arm L
    {2, {0.28f, 0.06f, 0}, 0.05f, 0.30f, 0, 2},   // upper arm R
    {6, {0.30f, 0, 0}, 0.045f, 0.28f, 0, 1.5f},   // lower arm R
    {0, {-0.1f, -0.30f, 0}, 0.07f, 0.40f, 1, 5},  // thigh L
    {8, {0, -0.42f, 0}, 0.06f, 0.40f, 1, 3.5f},   // shin L
    {0, {0.1f, -0.30f, 0}, 0.07f, 0.40f, 1, 5},   // thigh R
    {10, {0, -0.42f, 0}, 0.06f, 0.40f, 1, 3.5f},  // shin R
};
// The force cap sits just below the largest float, so in practice the spring and damper are never
// clipped.
constexpr JointDrive kDrive{400, 20, 3.402823e38f};
// Degrees. The engine joint takes them as they are; the bare constraint needs them converted to
// radians. X is lopsided, while Y and Z are used as plus and minus the one value.
constexpr float kLowX = -30, kHighX = 60, kLimitY = 30, kLimitZ = 40;

// Lays ragdolls out in rows of ten, 1.2 apart: index 23 gives column 3 and row 2, so (3.6, 0.3,
// 2.4).
Vector3 RagdollOrigin(int index) {
    return {(index % 10) * 1.2f, 0.3f, (index / 10) * 1.2f};
}

// Swings each joint with its own phase, since the joint index is added to the angle in radians.
// The clock advances 0.04 per step, so a full swing takes about 157 steps. The amplitudes of 20
// and 15 stay inside the joint limits, so the drives do not push against the stops.
Quaternion PoseTarget(int step, size_t joint) {
    const float t = step * kDt * 2 + static_cast<float>(joint);
    return Quaternion::Euler(20 * std::sin(t), 0, 15 * std::cos(t));
}

/// The drive targets a pose quaternion turns into, measured as the constraint measures its angles.
btVector3 TargetAngles(const Quaternion& q) {
    btVector3 angles;
    // The rotation is inverted before it is split into angles, and the result is in radians. The
    // return value, which reports gimbal lock, can be ignored because the poses keep the middle
    // angle far from 90 degrees.
    btGeneric6DofSpring2Constraint::matrixToEulerXYZ(btMatrix3x3(ToBt(Quaternion::Inverse(q))), angles);
    return angles;
}

// ---- the bare Bullet world ----

btScalar Average(const btCollisionObject* a, const btCollisionObject* b) {
    // Bullet multiplies the two values by default, which would turn 0.6 against 0.6 into 0.36; the
    // average keeps it at 0.6.
    return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}
btScalar AverageBounce(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}

/// Keeps a ragdoll's own segments from colliding, as the engine's ignored pairs do.
struct SelfFilter : btOverlapFilterCallback {
    // Once a filter callback is set, Bullet asks it instead of comparing collision groups and
    // masks, so pairs that cannot move have to be turned down here too.
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        auto* oa = static_cast<btCollisionObject*>(a->m_clientObject);
        auto* ob = static_cast<btCollisionObject*>(b->m_clientObject);
        if (oa->isStaticOrKinematicObject() && ob->isStaticOrKinematicObject()) return false;
        // The user index is the ragdoll number. A negative one, as on the floor, collides with any
        // ragdoll; two segments that both carry 3 are rejected, while 3 against 4 passes.
        return oa->getUserIndex() < 0 || oa->getUserIndex() != ob->getUserIndex();
    }
};

// Builds the scene straight on Bullet and serves as the baseline for EngineScene. Masses, shapes,
// limits, drives, damping and iteration count must be changed in both classes together, or the
// step times no longer compare like with like.
class BareWorld {
public:
    explicit BareWorld(int ragdolls) {
        // These two callbacks are Bullet globals, not settings of this world, so they act on any
        // Bullet world in the process that combines materials through them.
        gCalculateCombinedFrictionCallback = &Average;
        gCalculateCombinedRestitutionCallback = &AverageBounce;
        _world = std::make_unique<btDiscreteDynamicsWorld>(&_dispatcher, &_broadphase, &_solver, &_config);
        _world->getPairCache()->setOverlapFilterCallback(&_filter);
        _world->setGravity(btVector3(0, btScalar(-9.81), 0));
        _world->getSolverInfo().m_numIterations = 10;
        // btBoxShape takes half extents: 40, 0.5, 40 is the same 80 x 1 x 80 slab that EngineScene
        // builds. Centred at y = -0.5, its top lies at y = 0.
        _floorShape = std::make_unique<btBoxShape>(btVector3(40, 0.5f, 40));
        _floor.setCollisionShape(_floorShape.get());
        _floor.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
        _floor.setFriction(0.6f);
        _floor.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        // Set before the floor is added, since SelfFilter reads it as soon as the broadphase
        // starts forming pairs.
        _floor.setUserIndex(-1);
        _world->addCollisionObject(&_floor);
        for (int r = 0; r < ragdolls; ++r)
            AddRagdoll(r);
    }
    // The bodies and joints are declared after the world and so are destroyed before it; without
    // these removals the world would be left holding pointers to freed objects. Constraints go
    // first because removing one touches both of its bodies.
    ~BareWorld() {
        for (auto& c : _joints)
            _world->removeConstraint(c.get());
        for (auto& b : _bodies)
            _world->removeRigidBody(b.get());
        _world->removeCollisionObject(&_floor);
    }

    /// Sum of body heights, to check both worlds simulate the same thing.
    double Checksum() const {
        double sum = 0;
        for (const auto& b : _bodies)
            sum += b->getCenterOfMassPosition().y();
        return sum;
    }
    void Step(int step) {
        for (size_t j = 0; j < _joints.size(); ++j) {
            // Each ragdoll adds eleven joints in segment order, so the remainder gives the joint's
            // place in its own ragdoll: j = 13 is joint 2 of the second ragdoll, its head. All
            // ragdolls therefore follow the same pose.
            const btVector3 angles = TargetAngles(PoseTarget(step, j % 11));
            for (int a = 0; a < 3; ++a) {
                // Axes 0 to 2 are linear and 3 to 5 angular. The axis is read, changed and written
                // back so that the spring, damper and force cap from AddRagdoll survive.
                DriveConstraint::Axis axis = _joints[j]->axisDrive(3 + a);
                axis.target = angles[a];
                _joints[j]->SetAxis(3 + a, axis);
            }
        }
        // With zero substeps allowed, Bullet advances by exactly the given time in one step and
        // keeps no remainder, so one call here matches one StepPhysics call.
        _world->stepSimulation(kDt, 0, kDt);
        for (size_t i = 0; i < _bodies.size(); ++i)
            _poses[i] = _bodies[i]->getWorldTransform();
    }

private:
    void AddRagdoll(int r) {
        std::vector<btVector3> centres;
        // Index of this ragdoll's root in the shared body list. For ragdoll 2 it is 24, so a shin
        // with parent 8 finds its thigh at 32.
        const size_t first = _bodies.size();
        for (int s = 0; s < 12; ++s) {
            const Segment& seg = kBody[s];
            // Offsets add up along the chain. For ragdoll 0 the head ends at y = 0.3 + 1.0 + 0.22
            // + 0.22 + 0.28 = 2.02.
            const btVector3 centre =
                (seg.parent < 0 ? ToBt(RagdollOrigin(r)) : centres[static_cast<size_t>(seg.parent)]) +
                ToBt(seg.offset);
            centres.push_back(centre);
            // Bullet's capsule height leaves out the two caps: the pelvis has 0.40 - 2 x 0.12 =
            // 0.16. The clamp turns a capsule shorter than its caps into a sphere instead of
            // giving a negative length.
            const float cyl = std::max(0.0f, seg.height - 2 * seg.radius);
            std::unique_ptr<btCollisionShape> shape;
            if (seg.direction == 0)
                shape = std::make_unique<btCapsuleShapeX>(seg.radius, cyl);
            else
                shape = std::make_unique<btCapsuleShape>(seg.radius, cyl);
            btVector3 inertia;
            shape->calculateLocalInertia(seg.mass, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(seg.mass, nullptr, shape.get(), inertia);
            auto body = std::make_unique<btRigidBody>(info);
            // There is no motion state, so the start pose is written to the body directly. It has
            // to be in place before addRigidBody, which computes the bounds from it, and before a
            // child reads its parent's position.
            body->setWorldTransform(btTransform(btQuaternion::getIdentity(), centre));
            body->setFriction(0.6f);
            // Bullet scales spin by (1 - d)^dt per step. Solving for a factor of 1 / (1 + 0.05 dt)
            // gives d of about 0.0488, which at dt = 0.02 multiplies the spin by 1 / 1.001 each
            // step.
            const float angularDamping = 1 - std::pow(1 / (1 + 0.05f * kDt), 1 / kDt);
            body->setDamping(0, angularDamping);
            body->setSleepingThresholds(0.05f, 0.05f);
            body->setUserIndex(r);
            _world->addRigidBody(body.get());
            if (seg.parent >= 0) {
                btRigidBody& parent = *_bodies[first + static_cast<size_t>(seg.parent)];
                // The pivot lies halfway between the two centres. For the spine, 0.22 above the
                // pelvis, it is 0.11 below the spine's centre and 0.11 above the pelvis's.
                const btVector3 anchorWorld = centre - ToBt(seg.offset) * btScalar(0.5);
                // Plain subtraction gives the local frames only because all bodies start
                // unrotated; a rotated start pose would need the inverse body transforms.
                const btTransform inParent(btQuaternion::getIdentity(),
                                           anchorWorld - parent.getCenterOfMassPosition());
                const btTransform inChild(btQuaternion::getIdentity(), anchorWorld - centre);
                auto c = std::make_unique<DriveConstraint>(parent, *body, inParent, inChild);
                // Equal lower and upper limits lock an axis, so the segments cannot slide apart
                // and only the angles are free to move.
                for (int a = 0; a < 3; ++a)
                    c->setLimit(a, 0, 0);
                c->setLimit(3, kLowX * SIMD_RADS_PER_DEG, kHighX * SIMD_RADS_PER_DEG);
                c->setLimit(4, -kLimitY * SIMD_RADS_PER_DEG, kLimitY * SIMD_RADS_PER_DEG);
                c->setLimit(5, -kLimitZ * SIMD_RADS_PER_DEG, kLimitZ * SIMD_RADS_PER_DEG);
                for (int a = 3; a < 6; ++a) {
                    // The target is left at its default here; Step writes the real one before the
                    // first simulation step.
                    DriveConstraint::Axis axis;
                    axis.active = true;
                    axis.spring = kDrive.positionSpring;
                    axis.damper = kDrive.positionDamper;
                    axis.maxForce = kDrive.maximumForce;
                    c->SetAxis(a, axis);
                }
                _world->addConstraint(c.get(), true);
                _joints.push_back(std::move(c));
            }
            // The world and the constraints hold raw pointers to these objects. Moving the
            // unique_ptr, or growing the vector later, does not change the object's address, so
            // those pointers stay valid.
            _shapes.push_back(std::move(shape));
            _bodies.push_back(std::move(body));
            _poses.emplace_back();
        }
    }

    // Declaration order matters: the world is built on the config, dispatcher, broadphase, solver
    // and filter, so they stand above it and outlive it. Joints, bodies and shapes below are
    // destroyed in that order, users before what they use.
    btDefaultCollisionConfiguration _config;
    btCollisionDispatcher _dispatcher{&_config};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    SelfFilter _filter;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    std::unique_ptr<btCollisionShape> _floorShape;
    btCollisionObject _floor;
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;
    std::vector<std::unique_ptr<btRigidBody>> _bodies;
    std::vector<std::unique_ptr<DriveConstraint>> _joints;
    std::vector<btTransform> _poses;
};

// ---- the same scene through the components ----

/// Listens to every collision message of a segment, as the game's damage intakes do.
class ImpactListener : public Behaviour {
public:
    // Static, so the totals run across all segments, scenes and repetitions in the process,
    // warm-up steps included. RatioReporter prints the message count at the end.
    static inline uint64_t messages = 0;
    static inline double impulse = 0;
    void OnCollisionEnter(const Collision& c) override { Hear(c); }
    void OnCollisionStay(const Collision& c) override { Hear(c); }
    // The end of a contact is counted, but no impulse is added for it.
    void OnCollisionExit(const Collision&) override { ++messages; }

private:
    static void Hear(const Collision& c) {
        ++messages;
        impulse += c.impulse.magnitude();
    }
};

class EngineScene {
public:
    explicit EngineScene(int ragdolls) {
        // Clock and physics settings are static state that outlives a scene, so they are reset
        // before each one is built.
        Time::ResetClock();
        Physics::ResetSettings();
        _physics = std::make_unique<PhysicsWorld>();
        GameObject* floor = GameObject::Create("Floor");
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->SetSize({80, 1, 80});
        for (int r = 0; r < ragdolls; ++r)
            AddRagdoll(r);
    }
    // The objects must go while the physics world still exists. Left to the member destructors,
    // _physics would be destroyed before _world, because it is declared after it.
    ~EngineScene() {
        _world.Clear();
        _physics.reset();
    }
    double Checksum() const {
        double sum = 0;
        // The floor has no Rigidbody, so the sum covers just the segments and can be compared with
        // BareWorld's.
        for (Rigidbody* rb : _world.FindObjectsOfType<Rigidbody>())
            sum += rb->worldCenterOfMass().y;
        return sum;
    }
    void Step(int step) {
        // Uses the same joint numbering as BareWorld::Step, but hands over the quaternion itself;
        // turning it into drive angles is part of the component layer's measured work.
        for (size_t j = 0; j < _joints.size(); ++j)
            _joints[j]->SetTargetRotation(PoseTarget(step, j % 11));
        _physics->StepPhysics(kDt);
    }

private:
    void AddRagdoll(int r) {
        std::vector<GameObject*> parts;
        std::vector<Collider*> colliders;
        for (int s = 0; s < 12; ++s) {
            const Segment& seg = kBody[s];
            Transform* parent =
                seg.parent < 0 ? nullptr : parts[static_cast<size_t>(seg.parent)]->transform();
            GameObject* go = GameObject::Create("Segment", parent);
            // Segments are nested in the transform hierarchy, so an offset is simply the local
            // position. The root has no parent, so its local position is also its world position
            // and must include the ragdoll origin.
            go->transform()->SetLocalPosition(seg.parent < 0 ? RagdollOrigin(r) + seg.offset : seg.offset);
            auto* capsule = go->AddComponent<CapsuleCollider>();
            capsule->SetRadius(seg.radius);
            capsule->SetHeight(seg.height);
            capsule->SetDirection(seg.direction);
            Rigidbody* rb = go->AddComponent<Rigidbody>();
            rb->SetMass(seg.mass);
            rb->SetSolverIterations(10);
            go->AddComponent<ImpactListener>();
            if (seg.parent >= 0) {
                auto* j = go->AddComponent<ConfigurableJoint>();
                j->SetConnectedBody(parts[static_cast<size_t>(seg.parent)]->GetComponent<Rigidbody>());
                // The anchor is in the child's own space: the spine's offset of 0.22 up gives 0.11
                // down, the same pivot that the bare world computes.
                j->SetAnchor(seg.offset * -0.5f);
                for (int a = 0; a < 3; ++a)
                    j->SetMotion(a, ConfigurableJointMotion::Locked);
                for (int a = 3; a < 6; ++a)
                    j->SetMotion(a, ConfigurableJointMotion::Limited);
                j->SetLowAngularXLimit({kLowX});
                j->SetHighAngularXLimit({kHighX});
                j->SetAngularYLimit({kLimitY});
                j->SetAngularZLimit({kLimitZ});
                j->SetAngularXDrive(kDrive);
                j->SetAngularYZDrive(kDrive);
                _joints.push_back(j);
            }
            // Each new capsule is paired with the earlier ones before it joins the list, so it
            // never meets itself. Twelve segments give 66 ignored pairs, matching what SelfFilter
            // rejects.
            for (Collider* other : colliders)
                Physics::IgnoreCollision(capsule, other);
            colliders.push_back(capsule);
            parts.push_back(go);
        }
    }

    World _world;
    std::unique_ptr<PhysicsWorld> _physics;
    std::vector<ConfigurableJoint*> _joints;
};

// Works for any scene with an int constructor and Step(int). The step counter runs on from the
// warm-up into the timed loop, so the pose does not jump where timing starts.
template <class Scene>
void RunSteps(benchmark::State& state) {
    const int ragdolls = static_cast<int>(state.range(0));
    Scene scene(ragdolls);
    int step = 0;
    for (; step < kWarmSteps; ++step)
        scene.Step(step);
    for (auto _ : state)
        scene.Step(step++);
    state.counters["ragdolls"] = ragdolls;
}

void BM_BareBullet(benchmark::State& state) {
    RunSteps<BareWorld>(state);
}
void BM_EngineComponents(benchmark::State& state) {
    RunSteps<EngineScene>(state);
}

/// Both worlds side by side, stepped alternately so that the load of a shared machine hits both alike; the
/// reported time is the engine's, and the counters carry the ratio of the summed step times.
void BM_EngineOverBare(benchmark::State& state) {
    const int ragdolls = static_cast<int>(state.range(0));
    BareWorld bare(ragdolls);
    EngineScene engine(ragdolls);
    int step = 0;
    for (; step < kWarmSteps; ++step) {
        bare.Step(step);
        engine.Step(step);
    }
    using Clock = std::chrono::steady_clock;
    std::vector<double> bareTimes, engineTimes;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        bare.Step(step);
        const auto t1 = Clock::now();
        engine.Step(step);
        const auto t2 = Clock::now();
        ++step;
        // Stored after the last clock reading, so growing the vectors is not counted in either
        // time.
        bareTimes.push_back(std::chrono::duration<double>(t1 - t0).count());
        engineTimes.push_back(std::chrono::duration<double>(t2 - t1).count());
        // The benchmark is registered with UseManualTime, so this value is what the library
        // reports for the iteration.
        state.SetIterationTime(engineTimes.back());
    }
    double bareSum = 0, engineSum = 0;
    for (size_t i = 0; i < bareTimes.size(); ++i) {
        bareSum += bareTimes[i];
        engineSum += engineTimes[i];
    }
    state.counters["ragdolls"] = ragdolls;
    state.counters["bare_us"] = 1e6 * bareSum / static_cast<double>(bareTimes.size());
    // Dividing the sums weights long steps by their length, unlike an average of per-step ratios.
    // A zero bare time gives 0 instead of a division by zero.
    state.counters["ratio"] = bareSum > 0 ? engineSum / bareSum : 0;
    // Allows a height difference of 0.05 per ragdoll, summed over its twelve segments: for 50
    // ragdolls the two totals may be up to 2.5 apart. A NaN sum fails the comparison and counts as
    // not alike.
    state.counters["same_motion"] = std::fabs(bare.Checksum() - engine.Checksum()) < 0.05 * ragdolls ? 1 : 0;
}

BENCHMARK(BM_BareBullet)->Arg(1)->Arg(10)->Arg(50)->Iterations(kTimedSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineComponents)
    ->Arg(1)
    ->Arg(10)
    ->Arg(50)
    ->Iterations(kTimedSteps)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineOverBare)
    ->Arg(1)
    ->Arg(10)
    ->Arg(50)
    ->Iterations(kTimedSteps)
    ->Repetitions(3)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

/// Prints the usual table, then the engine-to-bare ratio per ragdoll count (the median of the repetitions).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Repetitions also produce aggregate rows such as mean and standard deviation;
            // counting their values as ratios would distort the median.
            if (run.run_name.function_name != "BM_EngineOverBare" || run.run_type != Run::RT_Iteration)
                continue;
            const auto ratio = run.counters.find("ratio");
            const auto same = run.counters.find("same_motion");
            if (ratio == run.counters.end()) continue;
            _ratios[run.run_name.args].push_back(ratio->second.value);
            if (same != run.counters.end() && same->second.value < 1) _diverged = true;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        bool ok = true;
        for (auto& [arg, ratios] : _ratios) {
            std::sort(ratios.begin(), ratios.end());
            // With three repetitions this is index 1, the middle value, so one disturbed run
            // cannot decide the result. An even count would take the upper of the two middle
            // values.
            const double median = ratios[ratios.size() / 2];
            ok = ok && median <= 1.15;
            std::printf("ragdolls %-3s engine / bare step time %.3f %s\n", arg.c_str(), median,
                        median <= 1.15 ? "(at most 1.15: ok)" : "(OVER 1.15)");
        }
        std::printf("collision messages heard: %llu\n",
                    static_cast<unsigned long long>(ImpactListener::messages));
        if (_diverged) std::printf("warning: the two worlds did not move alike\n");
        // If a command-line filter leaves out the side-by-side benchmark, there are no ratios and
        // no verdict is printed, though ok is still true.
        if (!_ratios.empty()) std::printf("%s\n", ok ? "ratio within 1.15" : "ratio above 1.15");
    }

private:
    std::map<std::string, std::vector<double>> _ratios;
    bool _diverged = false;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
