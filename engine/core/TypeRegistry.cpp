// The registry's tables, lookups along registered base chains, injection and field-wise copies.
#include "engine/core/TypeRegistry.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>

#include "engine/core/Log.h"

namespace Engine {

// Asks the global registry first, then handles four built-in types, and only then demangles the
// compiler's name. A type registered later can therefore be named differently by an earlier call.
std::string TypeNameOf(std::type_index type) {
    if (const TypeInfo* info = TypeRegistry::Global().Find(type)) return info->name;
    if (type == typeid(bool)) return "bool";
    if (type == typeid(int)) return "int";
    if (type == typeid(float)) return "float";
    if (type == typeid(std::string)) return "string";
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // The text is already copied into name, and free accepts the null left by a failed demangle.
    std::free(demangled);
    // Drop namespaces and template arguments' namespaces stay readable enough for messages.
    if (name.find('<') == std::string::npos) {
        // Engine::Space has its last colons at 6, so the cut at 8 leaves Space. Template names
        // skip this, because the last colons may sit inside the arguments:
        // std::vector<Engine::Vector3> would end up as Vector3>.
        const size_t colon = name.rfind("::");
        if (colon != std::string::npos) name = name.substr(colon + 2);
    }
    return name;
}

// Only logs; TypeBuilder adds the field either way.
void CheckFieldName(const TypeInfo& type, const std::string& field) {
    if (type.kind == TypeKind::Component && (field == "type" || field == "enabled"))
        Log::Error("{} registers a field named '{}', which data uses for every component; rename it",
                   type.name, field);
}

// The target is looked up by id on each call instead of being held by pointer. For methods without
// an argument arg is empty, and their invoke ignores the null it gets.
void BoundListener::operator()() const {
    if (Object* o = Object::Find(target)) method->invoke(o, arg.get());
}

// Matches the exact, case-sensitive text; the first of duplicate names wins, and out stays
// untouched on failure.
bool EnumInfo::ValueOf(std::string_view text, long long& out) const {
    for (const auto& [n, v] : values) {
        if (n == text) {
            out = v;
            return true;
        }
    }
    return false;
}

// Compares whole values, even for flags: with 1 and 2 declared, the combination 3 is not found
// unless it is declared too.
bool EnumInfo::Has(long long value) const {
    for (const auto& [n, v] : values)
        if (v == value) return true;
    return false;
}

TypeRegistry::TypeRegistry() = default;
TypeRegistry::~TypeRegistry() = default;

TypeRegistry& TypeRegistry::Global() {
    // Built on the first call, so code running during static initialization can already register
    // into it.
    static TypeRegistry registry;
    return registry;
}

// Has three outcomes: a new entry, the old entry with existed set, or null after a clash. Callers
// hand the builder a null info in the last two cases, which turns its chained calls into no-ops
// and keeps fields and methods from being added twice.
TypeInfo* TypeRegistry::Add(std::string name, std::type_index type, TypeKind kind, bool& existed) {
    existed = false;
    auto byType = _byType.find(type);
    auto byName = _byName.find(name);
    if (byType != _byType.end() || byName != _byName.end()) {
        // A repeat counts as one only if name and type lead to the same entry. Reusing a known
        // name for another type, or a known type under another name, is a clash.
        if (byType != _byType.end() && byName != _byName.end() && byType->second == byName->second) {
            existed = true;  // module registration functions may run more than once
            return byType->second;
        }
        Log::Error("Type registration '{}' clashes with an earlier registration; ignored", name);
        return nullptr;
    }
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->type = type;
    info->kind = kind;
    // The entry lives on the heap, so this pointer, shared by both maps, survives growth of
    // _types. It is also needed because info is empty after the move.
    TypeInfo* raw = info.get();
    _types.push_back(std::move(info));
    _byName.emplace(raw->name, raw);
    _byType.emplace(type, raw);
    return raw;
}

TypeBuilder<GameObject> TypeRegistry::GameObjectMethods() {
    bool existed = false;
    TypeInfo* info = Add("GameObject", typeid(GameObject), TypeKind::GameObject, existed);
    return TypeBuilder<GameObject>(*this, existed ? nullptr : info);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = _byName.find(name);
    return it != _byName.end() ? it->second : nullptr;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = _byType.find(type);
    return it != _byType.end() ? it->second : nullptr;
}

// Looks up the exact dynamic type without climbing to bases: an unregistered subclass of a
// registered component yields null.
const TypeInfo* TypeRegistry::FindFor(const Engine::Component& component) const {
    return Find(std::type_index(typeid(component)));
}

// void marks a type without a declared base. A declared base that was never registered also gives
// null, which ends every chain walk there.
const TypeInfo* TypeRegistry::BaseOf(const TypeInfo& type) const {
    if (type.baseType == typeid(void)) return nullptr;
    return Find(type.baseType);
}

// A type counts as itself. The guard bounds the walk to 64 types.
bool TypeRegistry::IsA(const TypeInfo& type, std::type_index target) const {
    int guard = 0;
    for (const TypeInfo* t = &type; t && guard < 64; t = BaseOf(*t), ++guard)
        if (t->type == target) return true;
    return false;
}

// The walk starts at the type itself, so its field hides a base field of the same name. The result
// points into a vector and holds only until another field is added to that type.
const FieldInfo* TypeRegistry::FindField(const TypeInfo& type, std::string_view field) const {
    int guard = 0;
    for (const TypeInfo* t = &type; t && guard < 64; t = BaseOf(*t), ++guard)
        for (const FieldInfo& f : t->fields)
            if (f.name == field) return &f;
    return nullptr;
}

const MethodInfo* TypeRegistry::FindMethod(const TypeInfo& type, std::string_view method) const {
    int guard = 0;
    for (const TypeInfo* t = &type; t && guard < 64; t = BaseOf(*t), ++guard)
        for (const MethodInfo& m : t->methods)
            if (m.name == method) return &m;
    return nullptr;
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) const {
    auto it = _enums.find(type);
    return it != _enums.end() ? &it->second : nullptr;
}

std::string TypeRegistry::NameOf(std::type_index type) const {
    if (const TypeInfo* info = Find(type)) return info->name;
    return TypeNameOf(type);
}

std::vector<const TypeInfo*> TypeRegistry::Types() const {
    std::vector<const TypeInfo*> out;
    for (const auto& t : _types)
        out.push_back(t.get());
    return out;
}

namespace {
// Climbs from the object and prepends each ancestor: Head becomes Body/Head, then
// Player/Body/Head.
std::string ObjectPathOf(const GameObject* go) {
    std::string path = go->name();
    for (const Transform* t = go->transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}
}  // namespace

namespace {
// Resolves every parameter of one Construct; false with the first missing service named.
bool ResolveParameters(const TypeRegistry& registry, const ConstructInfo& c, const std::string& typeName,
                       const std::string& what, const ServiceProvider* services, std::vector<void*>& out,
                       std::string& error) {
    // Pushes in parameter order, because the Construct call picks its services by index. Without
    // parameters it succeeds even when services is null.
    for (std::type_index p : c.parameters) {
        void* s = services ? services->FindService(p) : nullptr;
        if (!s) {
            error =
                fmt::format("{} on '{}' needs the service {}, which {}", typeName, what, registry.NameOf(p),
                            services ? "is not bound in " + services->DescribeSearch()
                                     : std::string("cannot be given: no service scope is active"));
            return false;
        }
        out.push_back(s);
    }
    return true;
}
}  // namespace

bool TypeRegistry::Inject(Engine::Component& component, const ServiceProvider* services,
                          std::string& error) const {
    const TypeInfo* info = FindFor(component);
    if (!info) return true;  // not a data type: nothing to inject
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = info; t && chain.size() < 64; t = BaseOf(*t))
        chain.push_back(t);
    // Resolve everything first so a component gets all of its services or none.
    std::vector<std::vector<void*>> args(chain.size());
    const std::string what = ObjectPathOf(component.gameObject());
    // args[i] belongs to chain[i]; types without a Construct leave theirs empty.
    for (size_t i = 0; i < chain.size(); ++i) {
        if (chain[i]->construct &&
            !ResolveParameters(*this, chain[i]->construct, info->name, what, services, args[i], error))
            return false;
    }
    // The chain was gathered derived first, so counting down runs base Constructs first: three
    // types run as 2, 1, 0. asService supplies the exact pointer type that invoke casts back from
    // void*.
    for (size_t i = chain.size(); i-- > 0;)
        if (chain[i]->construct) chain[i]->construct.invoke(chain[i]->asService(&component), args[i].data());
    return true;
}

// Runs only the type's own Construct; unlike Inject, it does not follow registered bases.
bool TypeRegistry::InjectObject(const TypeInfo& type, void* self, const std::string& what,
                                const ServiceProvider* services, std::string& error) const {
    if (!type.construct) return true;
    std::vector<void*> args;
    if (!ResolveParameters(*this, type.construct, type.name, what, services, args, error)) return false;
    type.construct.invoke(self, args.data());
    return true;
}

void TypeRegistry::CopyFields(const TypeInfo& type, const void* src, void* dst, CloneContext& ctx) const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = &type; t && chain.size() < 64; t = BaseOf(*t))
        chain.push_back(t);
    // Base fields go first, so a derived field that writes the same state has the last word.
    // Components must be passed as Component pointers, since the copy functions cast from that.
    for (size_t i = chain.size(); i-- > 0;)
        for (const FieldInfo& f : chain[i]->fields)
            f.copy(src, dst, ctx);
}

namespace {
void SetLocalPosition(Transform& t, const Vector3& p) {
    t.SetLocalPosition(p);
}
void SetLocalEuler(Transform& t, const Vector3& e) {
    t.SetLocalEulerAngles(e);
}
void SetLocalScale(Transform& t, const Vector3& s) {
    t.SetLocalScale(s);
}
}  // namespace

void RegisterCoreTypes(TypeRegistry& registry) {
    registry.GameObjectMethods().Method("SetActive", &GameObject::SetActive);
    // Clones copy these through getter and setter, so a rotation passes through Euler degrees and
    // back to a quaternion.
    registry.Component<Transform>("Transform")
        .Property("localPosition", &Transform::localPosition, &SetLocalPosition)
        .Property("localEulerAngles", &Transform::localEulerAngles, &SetLocalEuler)
        .Property("localScale", &Transform::localScale, &SetLocalScale);
}

}  // namespace Engine
