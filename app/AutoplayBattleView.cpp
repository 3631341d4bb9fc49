// The scan reads only what a player sees on screen (where things are, how they move, which fuse is burning)
// and calls nothing that changes the game.
#include "app/AutoplayBattleView.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/enemy/EnemyBodyPart.h"
#include "game/gameplay/enemy/EnemyBodyPartController.h"
#include "game/gameplay/enemy/EnemyBomber.h"
#include "game/gameplay/enemy/EnemyFacade.h"
#include "game/gameplay/enemy/EnemyRagdollCollider.h"
#include "game/gameplay/enemy/EnemyShooter.h"
#include "game/gameplay/enemy/Projectile.h"
#include "game/gameplay/level/ExplosiveBarrel.h"
#include "game/gameplay/level/Lava.h"
#include "game/gameplay/level/Saw.h"
#include "game/gameplay/player/PlayerMovementController.h"
#include "game/gameplay/player/RagdollCollider.h"
#include "game/gameplay/player/RagdollController.h"

namespace Jointblade {

using Engine::Vector3;
namespace Enemy = DEV::Scripts::Gameplay::Characters::Enemy;
namespace Level = DEV::Scripts::Gameplay::Level;

namespace {

/// The body's centre, not the segment's pivot: a head hangs from its neck joint.
Vector3 CentreOf(const Enemy::EnemyRagdollCollider* segment) {
    // A segment without a rigidbody falls back to its pivot.
    const Engine::Rigidbody* rb = segment->Rigidbody();
    return rb ? rb->worldCenterOfMass() : segment->transform()->position();
}

/// The head kills; without one left standing, the torso (which cannot break off), else the enemy's root.
Vector3 AimOf(const Enemy::EnemyFacade& enemy) {
    // One pass remembers the first usable part of each kind, so list order decides between several
    // killing parts, but a torso listed before the head does not win over it.
    const Enemy::EnemyRagdollCollider* head = nullptr;
    const Enemy::EnemyRagdollCollider* torso = nullptr;
    if (const Enemy::EnemyBodyPartController* parts = enemy.BodyPartController()) {
        for (const Enemy::EnemyBodyPart* part : parts->EnemyBodyParts()) {
            // Destroyed parts are passed over. With the killing part gone, `head` stays null and
            // the aim moves to the torso.
            if (!part || part->IsDestroy() || part->EnemyRagdollColliders().empty()) continue;
            const Enemy::EnemyRagdollCollider* segment = part->EnemyRagdollColliders().front();
            if (!segment) continue;
            if (part->DestructionType() == Enemy::DestructionType::Killing && !head) head = segment;
            if (part->DestructionType() == Enemy::DestructionType::Indestructible && !torso) torso = segment;
        }
    }
    if (head) return CentreOf(head);
    if (torso) return CentreOf(torso);
    // Also reached when the enemy has no part controller at all.
    return enemy.transform()->position();
}

/// The world-aligned box around a collider's shape.
AreaView WorldBox(const Engine::Collider& collider) {
    const Engine::ColliderGeometry g = collider.Geometry();
    const Engine::Transform* t = collider.transform();
    // Half extents are in the collider's local space; a size of (2, 4, 2) gives (1, 2, 1). Spheres
    // and capsules replace this value below.
    Vector3 half = g.size * 0.5f;
    if (g.shape == Engine::ColliderShape::Sphere) half = Vector3::one() * g.radius;
    if (g.shape == Engine::ColliderShape::Capsule) {
        half = Vector3::one() * g.radius;
        // The long axis takes half the height, but never less than the radius: radius 0.5 with
        // height 2 gives 1, while height 0.6 stays at 0.5.
        half[g.direction] = std::max(g.radius, g.height * 0.5f);
    }
    // Starts inside out, so the first point taken sets both `min` and `max`.
    AreaView box{Vector3::one() * 1e9f, Vector3::one() * -1e9f};
    const auto take = [&](const Vector3& local) {
        // Points are transformed one by one, so the object's rotation and scale count. A cube with
        // half size 1 turned 45 degrees about z reaches about 1.41 along x and y.
        const Vector3 p = t->TransformPoint(local);
        box.min = Vector3::Min(box.min, p);
        box.max = Vector3::Max(box.max, p);
    };
    // A hull uses its own points for a tighter fit. Without points it falls through to the eight
    // corners of its size.
    if (g.shape == Engine::ColliderShape::ConvexMesh && g.points && !g.points->empty()) {
        for (const Vector3& p : *g.points)
            take(p);
        return box;
    }
    // The three low bits of `corner` pick the signs of x, y and z: corner 5 (binary 101) is +x,
    // -y, +z.
    for (int corner = 0; corner < 8; ++corner)
        take(g.center + Vector3{corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                                corner & 4 ? half.z : -half.z});
    return box;
}

/// A round hazard from the colliders on its object and below: centred on the object, as wide as they reach.
SpotView SpotOf(const Engine::GameObject& object) {
    // The starting radius is also the minimum: an object without colliders, or with tiny ones,
    // still counts as 0.5 m wide.
    SpotView spot{object.transform()->position(), 0.5f};
    for (const Engine::Collider* c : object.GetComponentsInChildren<Engine::Collider>()) {
        const AreaView box = WorldBox(*c);
        // Takes the farther side on each axis, so an off-centre collider widens the circle: with
        // the centre at x = 0 and a box from -1 to 3, the reach is 3. Depth (z) is left out of the
        // radius.
        const Vector3 extent = Vector3::Max(box.max - spot.centre, spot.centre - box.min);
        spot.radius = std::max(spot.radius, std::max(extent.x, extent.y));
    }
    return spot;
}

}  // namespace

// Fills everything except `body`, which needs the fighter object. Without a current world, the
// view holds just the hip and empty lists.
BattleView ScanBattle(const Vector3& hip) {
    BattleView view;
    view.hip = hip;
    const Engine::World* world = Engine::World::Current();
    if (!world) return view;
    for (const Enemy::EnemyFacade* enemy : world->FindObjectsOfType<Enemy::EnemyFacade>()) {
        if (enemy->IsDeath) continue;
        FoeView foe{AimOf(*enemy)};
        // `dynamic_cast` of a null pointer yields null, so an enemy without a type is listed as
        // neither shooter nor bomber.
        foe.shooter = dynamic_cast<const Enemy::EnemyShooter*>(enemy->Type()) != nullptr;
        if (const auto* bomber = dynamic_cast<const Enemy::EnemyBomber*>(enemy->Type());
            bomber && bomber->IsExploded()) {
            // Such a bomber appears twice: as a foe marked dying, which `FindNearestEnemyHead`
            // skips, and as a blast to keep away from.
            foe.dying = true;
            const Engine::Transform* centre = bomber->RootBone() ? bomber->RootBone() : enemy->transform();
            view.blasts.push_back({centre->position(), bomber->ExplosionRadius()});
        }
        view.foes.push_back(foe);
    }
    for (const Enemy::Projectile* shot : world->FindObjectsOfType<Enemy::Projectile>()) {
        const Engine::Rigidbody* rb = shot->Rigidbody();
        // Only shots moved by physics count as in flight; a collided, bodyless or kinematic one is
        // left out.
        if (shot->IsCollided() || !rb || rb->isKinematic()) continue;
        view.shots.push_back({rb->position(), rb->velocity()});
    }
    for (const Level::ExplosiveBarrel* barrel : world->FindObjectsOfType<Level::ExplosiveBarrel>()) {
        // Each barrel lands in exactly one list. Once set off, it keeps this centre but takes its
        // explosion radius instead of the reach of its colliders.
        SpotView spot = SpotOf(*barrel->gameObject());
        if (barrel->IsExploded())
            view.blasts.push_back({spot.centre, barrel->ExplosionRadius()});
        else
            view.barrels.push_back(spot);
    }
    for (const Level::Lava* lava : world->FindObjectsOfType<Level::Lava>()) {
        // Each solid collider gets its own box. Merging them would report a gap between two pools
        // as lava.
        for (const Engine::Collider* c : lava->gameObject()->GetComponentsInChildren<Engine::Collider>())
            if (!c->isTrigger()) view.lava.push_back(WorldBox(*c));
    }
    for (const Level::Saw* saw : world->FindObjectsOfType<Level::Saw>())
        view.saws.push_back(SpotOf(*saw->gameObject()));
    return view;
}

BattleView ScanBattle(const Engine::GameObject& fighter) {
    namespace Characters = DEV::Scripts::Gameplay::Characters;
    // The movement controller must sit on `fighter` itself, whereas the ragdoll may be on a child.
    // Without a root bone, the object's own position stands in for the hip.
    const auto* movement = fighter.GetComponent<Characters::Player::PlayerMovementController>();
    const Engine::Transform* hip = movement ? movement->RootBone() : nullptr;
    BattleView view = ScanBattle(hip ? hip->position() : fighter.transform()->position());
    // Read from the fighter rather than the world, so the segments are filled in even if the scan
    // found no world. With no ragdoll, `body` stays empty.
    if (const auto* ragdoll = fighter.GetComponentInChildren<Characters::RagdollController>()) {
        for (const Characters::RagdollCollider* segment : ragdoll->RagdollColliders()) {
            if (!segment) continue;
            const Engine::Rigidbody* rb = segment->Rigidbody();
            view.body.push_back(rb ? rb->worldCenterOfMass() : segment->transform()->position());
        }
    }
    return view;
}

}  // namespace Jointblade
