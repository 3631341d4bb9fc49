// Physics types as data names them. Every value goes through the public setters, so authored values take the
// same paths (and clamps) as code.
#include "engine/physics/PhysicsRegistration.h"

#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

namespace {

// Builds the table through which data reaches physics components by name, pairing each string with
// a getter and setter or with a struct member. RegisterPhysicsTypes is the entry point: it
// describes the enumerations and plain structs first, then the body and the colliders, and calls
// RegisterJointTypes last. Within the collider and joint families the base is registered before
// the types that name it through Base, so shared properties are written once. The only state
// touched is the registry passed in.
void RegisterJointTypes(TypeRegistry& r) {
    // Settings shared by the joint types are bound here once; the two types below pick them up
    // through Base<Joint>() and list only what they add.
    r.Component<Joint>("Joint")
        .Property("connectedBody", &Joint::connectedBody, &Joint::SetConnectedBody)
        .Property("anchor", &Joint::anchor, &Joint::SetAnchor)
        .Property("axis", &Joint::axis, &Joint::SetAxis)
        .Property("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor,
                  &Joint::SetAutoConfigureConnectedAnchor)
        .Property("connectedAnchor", &Joint::connectedAnchor, &Joint::SetConnectedAnchor)
        .Property("enableCollision", &Joint::enableCollision, &Joint::SetEnableCollision);
    // Adds no properties of its own, so data can set just the six named for Joint, such as
    // connectedBody and anchor.
    r.Component<FixedJoint>("FixedJoint").Base<Joint>();
    // The axes are not treated alike. One linearLimit serves x, y and z, while angular x has
    // separate low and high limits and angular y and z have one each. Drives are also uneven: each
    // linear axis has its own, angular x has its own, and angular y and z share angularYZDrive.
    r.Component<ConfigurableJoint>("ConfigurableJoint")
        .Base<Joint>()
        .Property("secondaryAxis", &ConfigurableJoint::secondaryAxis, &ConfigurableJoint::SetSecondaryAxis)
        .Property("xMotion", &ConfigurableJoint::xMotion, &ConfigurableJoint::SetXMotion)
        .Property("yMotion", &ConfigurableJoint::yMotion, &ConfigurableJoint::SetYMotion)
        .Property("zMotion", &ConfigurableJoint::zMotion, &ConfigurableJoint::SetZMotion)
        .Property("angularXMotion", &ConfigurableJoint::angularXMotion, &ConfigurableJoint::SetAngularXMotion)
        .Property("angularYMotion", &ConfigurableJoint::angularYMotion, &ConfigurableJoint::SetAngularYMotion)
        .Property("angularZMotion", &ConfigurableJoint::angularZMotion, &ConfigurableJoint::SetAngularZMotion)
        .Property("linearLimit", &ConfigurableJoint::linearLimit, &ConfigurableJoint::SetLinearLimit)
        .Property("lowAngularXLimit", &ConfigurableJoint::lowAngularXLimit,
                  &ConfigurableJoint::SetLowAngularXLimit)
        .Property("highAngularXLimit", &ConfigurableJoint::highAngularXLimit,
                  &ConfigurableJoint::SetHighAngularXLimit)
        .Property("angularYLimit", &ConfigurableJoint::angularYLimit, &ConfigurableJoint::SetAngularYLimit)
        .Property("angularZLimit", &ConfigurableJoint::angularZLimit, &ConfigurableJoint::SetAngularZLimit)
        .Property("xDrive", &ConfigurableJoint::xDrive, &ConfigurableJoint::SetXDrive)
        .Property("yDrive", &ConfigurableJoint::yDrive, &ConfigurableJoint::SetYDrive)
        .Property("zDrive", &ConfigurableJoint::zDrive, &ConfigurableJoint::SetZDrive)
        .Property("angularXDrive", &ConfigurableJoint::angularXDrive, &ConfigurableJoint::SetAngularXDrive)
        .Property("angularYZDrive", &ConfigurableJoint::angularYZDrive, &ConfigurableJoint::SetAngularYZDrive)
        .Property("targetPosition", &ConfigurableJoint::targetPosition, &ConfigurableJoint::SetTargetPosition)
        .Property("targetRotation", &ConfigurableJoint::targetRotation,
                  &ConfigurableJoint::SetTargetRotation);
}

}  // namespace

// The strings are what data refers to, so changing one breaks data written with the old name,
// while a C++ member can be renamed freely as long as its string stays.
void RegisterPhysicsTypes(TypeRegistry& r) {
    // The last three names are unions of the single-axis bits: FreezePosition is 2 + 4 + 8 = 14,
    // FreezeRotation is 16 + 32 + 64 = 112, and FreezeAll is 14 + 112 = 126. A new flag in the
    // enumeration needs an entry here before data can name it.
    r.Flags<RigidbodyConstraints>("RigidbodyConstraints",
                                  {{"None", RigidbodyConstraints::None},
                                   {"FreezePositionX", RigidbodyConstraints::FreezePositionX},
                                   {"FreezePositionY", RigidbodyConstraints::FreezePositionY},
                                   {"FreezePositionZ", RigidbodyConstraints::FreezePositionZ},
                                   {"FreezeRotationX", RigidbodyConstraints::FreezeRotationX},
                                   {"FreezeRotationY", RigidbodyConstraints::FreezeRotationY},
                                   {"FreezeRotationZ", RigidbodyConstraints::FreezeRotationZ},
                                   {"FreezePosition", RigidbodyConstraints::FreezePosition},
                                   {"FreezeRotation", RigidbodyConstraints::FreezeRotation},
                                   {"FreezeAll", RigidbodyConstraints::FreezeAll}});
    // Registered as a plain enumeration and not as flags because the values are alternatives:
    // Limited and Free combined would give 3, which names no motion.
    r.Enum<ConfigurableJointMotion>("ConfigurableJointMotion", {{"Locked", ConfigurableJointMotion::Locked},
                                                                {"Limited", ConfigurableJointMotion::Limited},
                                                                {"Free", ConfigurableJointMotion::Free}});
    // Records bind members directly, with no setter per field. A component sees the result when
    // the whole struct is handed to its own setter, as with Collider::SetMaterial.
    r.Record<PhysicsMaterial>("PhysicsMaterial")
        .Field("dynamicFriction", &PhysicsMaterial::dynamicFriction)
        .Field("staticFriction", &PhysicsMaterial::staticFriction)
        .Field("bounciness", &PhysicsMaterial::bounciness);
    // A default-constructed drive has zero spring and damper, so it exerts nothing, and a
    // maximumForce at the top of the float range, so setting just the spring gives a drive with
    // practically no force cap.
    r.Record<JointDrive>("JointDrive")
        .Field("positionSpring", &JointDrive::positionSpring)
        .Field("positionDamper", &JointDrive::positionDamper)
        .Field("maximumForce", &JointDrive::maximumForce);
    // The unit depends on the property that holds the record: a limit of 30 means 30 metres in
    // linearLimit but 30 degrees in angularYLimit.
    r.Record<SoftJointLimit>("SoftJointLimit")
        .Field("limit", &SoftJointLimit::limit)
        .Field("bounciness", &SoftJointLimit::bounciness)
        .Field("contactDistance", &SoftJointLimit::contactDistance);

    // The setters clamp what data supplies: a mass of 0 is stored as 1e-7, a negative drag as 0
    // and a solverIterations of 0 as 1. Velocity, pose and centre of mass are not bound here, so
    // data cannot set them by name through this table.
    r.Component<Rigidbody>("Rigidbody")
        .Property("mass", &Rigidbody::mass, &Rigidbody::SetMass)
        .Property("drag", &Rigidbody::drag, &Rigidbody::SetDrag)
        .Property("angularDrag", &Rigidbody::angularDrag, &Rigidbody::SetAngularDrag)
        .Property("useGravity", &Rigidbody::useGravity, &Rigidbody::SetUseGravity)
        .Property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::SetIsKinematic)
        .Property("constraints", &Rigidbody::constraints, &Rigidbody::SetConstraints)
        .Property("solverIterations", &Rigidbody::solverIterations, &Rigidbody::SetSolverIterations)
        .Property("solverVelocityIterations", &Rigidbody::solverVelocityIterations,
                  &Rigidbody::SetSolverVelocityIterations)
        .Property("maxAngularVelocity", &Rigidbody::maxAngularVelocity, &Rigidbody::SetMaxAngularVelocity);

    // Holds the two properties common to the shapes below, each of which adds its own dimensions.
    r.Component<Collider>("Collider")
        .Property("isTrigger", &Collider::isTrigger, &Collider::SetIsTrigger)
        .Property("material", &Collider::material, &Collider::SetMaterial);
    r.Component<BoxCollider>("BoxCollider")
        .Base<Collider>()
        .Property("center", &BoxCollider::center, &BoxCollider::SetCenter)
        .Property("size", &BoxCollider::size, &BoxCollider::SetSize);
    r.Component<SphereCollider>("SphereCollider")
        .Base<Collider>()
        .Property("center", &SphereCollider::center, &SphereCollider::SetCenter)
        .Property("radius", &SphereCollider::radius, &SphereCollider::SetRadius);
    r.Component<CapsuleCollider>("CapsuleCollider")
        .Base<Collider>()
        .Property("center", &CapsuleCollider::center, &CapsuleCollider::SetCenter)
        .Property("radius", &CapsuleCollider::radius, &CapsuleCollider::SetRadius)
        .Property("height", &CapsuleCollider::height, &CapsuleCollider::SetHeight)
        .Property("direction", &CapsuleCollider::direction, &CapsuleCollider::SetDirection);
    // The setter is a lambda instead of a member pointer, which gives the registry a plain
    // object-and-value signature and leaves the call to SetVertices to ordinary C++ argument
    // matching.
    r.Component<MeshCollider>("MeshCollider")
        .Base<Collider>()
        .Property("vertices", &MeshCollider::vertices,
                  [](MeshCollider& c, const std::vector<Vector3>& v) { c.SetVertices(v); });
    // Runs after the motion enumeration and the drive and limit records, the value types joint
    // properties are built from.
    RegisterJointTypes(r);
}

}  // namespace Engine
