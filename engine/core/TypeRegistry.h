// The component registry: every type that data can name registers once, next to the type, with its authored
// fields, its bindable methods (for listener lists) and its Construct (injection). Nothing else is reflected.
//
//   void Rigidbody::RegisterType(TypeRegistry& r) {
//       r.Component<Rigidbody>("Rigidbody").Field("mass", &Rigidbody::_mass).Method("WakeUp",
//       &Rigidbody::WakeUp);
//   }
//
// Registration happens at start-up on the main thread, before any load; afterwards the registry is only
// read, from any thread.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/DataContext.h"
#include "engine/core/EventList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace Engine {

using Json = nlohmann::json;

/// A value read from data, ready to be applied to an object (or a record) any number of times.
class FieldValue {
public:
    virtual ~FieldValue() = default;
    /// Writes the value into target (a Component* for components, the record itself for records).
    virtual void Apply(void* target, ApplyContext& ctx) const = 0;
};

/// One authored field of a registered type.
struct FieldInfo {
    std::string name;  ///< Name used in data ("_bountyForKilling").
    /// Reads a JSON value into a FieldValue; null (with errors in ctx) when it does not fit.
    std::function<std::unique_ptr<FieldValue>(const Json&, ParseContext&)> parse;
    /// Copies the field from src to dst (clones), redirecting references into the cloned tree.
    std::function<void(const void* src, void* dst, CloneContext&)> copy;
};

/// A method that listener lists in data may call ("UIFade.Play", "GameObject.SetActive").
struct MethodInfo {
    std::string name;     ///< Method name without the type.
    std::string argType;  ///< "" for none, else the argument's type name ("bool", "float", ...).
    /// Reads the bound argument (null parse when the method takes none).
    std::function<std::shared_ptr<const void>(const Json&, ParseContext&)> parseArg;
    /// Calls the method on a live target with a parsed argument (null when none).
    std::function<void(Object* target, const void* arg)> invoke;
};

/// A listener bound in data: the target's id, the method and its argument. Stale targets are skipped.
struct BoundListener {
    ObjectId target;
    const MethodInfo* method = nullptr;
    std::shared_ptr<const void> arg;
    void operator()() const;
};

/// Names and numbers of an enumeration, for values authored by name or by number.
struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, long long>> values;
    bool flags = false;  ///< Values combine as bits.
    /// The number of a name; false when unknown.
    bool ValueOf(std::string_view text, long long& out) const;
    /// Whether a number is one of the declared values.
    bool Has(long long value) const;
};

/// Where injection finds services. Scopes chain: the game-scene scope asks the project scope.
class ServiceProvider {
public:
    virtual ~ServiceProvider() = default;
    /// The service of that exact type, searching this scope and then its parents; null when none.
    virtual void* FindService(std::type_index type) const = 0;
    /// The scopes searched, for error messages ("the game-scene scope or the project scope").
    virtual std::string DescribeSearch() const = 0;
};

/// The injection method of a type: its service parameters and a call.
struct ConstructInfo {
    std::vector<std::type_index> parameters;
    /// self points at exactly the registered type (not a base or Component).
    std::function<void(void* self, void* const* services)> invoke;
    explicit operator bool() const { return static_cast<bool>(invoke); }
};

/// What a registered name stands for.
enum class TypeKind { Component, Record, GameObject, Service };

/// An interface a registered type also serves as (a scope binds the service under it too).
struct InterfaceInfo {
    std::type_index type = typeid(void);
    void* (*cast)(void* self) = nullptr;  ///< From the registered type to the interface.
};

/// Everything the registry knows about one type.
struct TypeInfo {
    std::string name;  ///< Name used in data ("EnemyFacade").
    std::type_index type = typeid(void);
    TypeKind kind = TypeKind::Component;
    bool isTransform = false;  ///< Transform or a subclass (always present, replaced not added).
    std::type_index baseType =
        typeid(void);  ///< Registered base whose fields, methods and Construct apply too.
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    ConstructInfo construct;
    Component* (*addTo)(GameObject*) = nullptr;         ///< Adds a new instance (components).
    Component* (*findOn)(const GameObject*) = nullptr;  ///< First instance on an object (components).
    void (*findIn)(GameObject*, std::vector<Component*>&) = nullptr;  ///< All in a tree, inactive included.
    void* (*asService)(Component*) = nullptr;  ///< The component as a pointer of exactly this type.
    std::function<std::shared_ptr<void>()> createRecord;  ///< New default record, or new service instance.
    std::vector<InterfaceInfo> interfaces;                ///< Interfaces it is also bound as.
};

/// Logs a field name data could never reach ("type" and "enabled" are taken on components).
void CheckFieldName(const TypeInfo& type, const std::string& field);

/// Friendly name of any C++ type (registered name, else the unqualified type name).
std::string TypeNameOf(std::type_index type);

template <typename T>
class TypeBuilder;

/// The registry of data-nameable types. One global instance serves the game; tests may build their own.
class TypeRegistry {
public:
    TypeRegistry();
    ~TypeRegistry();
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    /// The registry the game uses.
    static TypeRegistry& Global();

    /// Registers a component type under a data name; a repeated registration of the same type is ignored.
    template <typename T>
    TypeBuilder<T> Component(std::string name);
    /// Registers a plain data record (EnvironmentData, a nested settings struct).
    template <typename T>
    TypeBuilder<T> Record(std::string name);
    /// Registers a service that is not a component (made by the scope that binds it, owned by that scope).
    template <typename T>
    TypeBuilder<T> Service(std::string name);
    /// Methods of GameObject itself that listener lists may call ("GameObject.SetActive").
    TypeBuilder<GameObject> GameObjectMethods();
    /// Registers an enumeration's names.
    template <typename E>
    void Enum(std::string name, std::initializer_list<std::pair<const char*, E>> values);
    /// Registers a set of bit flags: authored as a number, a name, or a list of names that are combined.
    template <typename E>
    void Flags(std::string name, std::initializer_list<std::pair<const char*, E>> values) {
        Enum<E>(std::move(name), values);
        _enums[typeid(E)].flags = true;
    }

    /// Looks a type up by data name or C++ type; null when not registered.
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    /// The registered type of a live component (its most derived registered type).
    const TypeInfo* FindFor(const Engine::Component& component) const;
    /// The registered base of a type, or null.
    const TypeInfo* BaseOf(const TypeInfo& type) const;
    /// Whether type is target or derives from it through registered bases.
    bool IsA(const TypeInfo& type, std::type_index target) const;
    /// A field by name, searching the base chain.
    const FieldInfo* FindField(const TypeInfo& type, std::string_view field) const;
    /// A method by name, searching the base chain.
    const MethodInfo* FindMethod(const TypeInfo& type, std::string_view method) const;
    /// An enumeration's names, or null.
    const EnumInfo* FindEnum(std::type_index type) const;
    /// The data name of a type from this registry, else TypeNameOf.
    std::string NameOf(std::type_index type) const;
    /// Every registered type in registration order.
    std::vector<const TypeInfo*> Types() const;

    /// Calls every Construct of a component's type chain (base first) with services from the provider.
    /// Returns false and names the component and the first missing service when one cannot be found.
    bool Inject(Engine::Component& component, const ServiceProvider* services, std::string& error) const;
    /// Calls the Construct of a service object of a registered type; what names it in errors.
    bool InjectObject(const TypeInfo& type, void* self, const std::string& what,
                      const ServiceProvider* services, std::string& error) const;
    /// Copies every registered field of src onto dst (same registered type), redirecting references.
    void CopyFields(const TypeInfo& type, const void* src, void* dst, CloneContext& ctx) const;

private:
    TypeInfo* Add(std::string name, std::type_index type, TypeKind kind, bool& existed);
    std::vector<std::unique_ptr<TypeInfo>> _types;
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, TypeInfo*, NameHash, std::equal_to<>> _byName;
    std::unordered_map<std::type_index, TypeInfo*> _byType;
    std::unordered_map<std::type_index, EnumInfo> _enums;
};

/// Registers engine/core's own types: GameObject methods and Transform.
void RegisterCoreTypes(TypeRegistry& registry);

}  // namespace Engine

#include "engine/core/FieldCodec.h"

namespace Engine {

namespace detail {
/// The typed object behind a type-erased target pointer (components travel as Component*).
template <typename T>
T* SelfOf(void* p) {
    if constexpr (std::is_base_of_v<Engine::Component, T>)
        return static_cast<T*>(static_cast<Engine::Component*>(p));
    else
        return static_cast<T*>(p);
}
template <typename T>
const T* SelfOf(const void* p) {
    return SelfOf<T>(const_cast<void*>(p));
}
template <typename T>
T* SelfOfObject(Object* o) {
    if constexpr (std::is_base_of_v<Engine::Component, T>)
        return static_cast<T*>(static_cast<Engine::Component*>(o));
    else
        return static_cast<T*>(o);
}

template <typename T, typename M, typename C>
class MemberFieldValue final : public FieldValue {
public:
    MemberFieldValue(typename FieldCodec<M>::Parsed v, M C::*member)
        : _value(std::move(v)), _member(member) {}
    void Apply(void* target, ApplyContext& ctx) const override {
        FieldCodec<M>::Apply(_value, SelfOf<T>(target)->*_member, ctx);
    }

private:
    typename FieldCodec<M>::Parsed _value;
    M C::*_member;
};

template <typename T, typename V>
class PropertyFieldValue final : public FieldValue {
public:
    using Setter = std::function<void(T&, const V&)>;
    using Getter = std::function<V(const T&)>;
    PropertyFieldValue(typename FieldCodec<V>::Parsed v, Getter getter, Setter setter, bool hasReferences)
        : _value(std::move(v)),
          _getter(std::move(getter)),
          _setter(std::move(setter)),
          _hasReferences(hasReferences) {}
    void Apply(void* target, ApplyContext& ctx) const override {
        T* self = SelfOf<T>(target);
        // Start from the current value, so a record authored in layers (template, then override) keeps both.
        auto tmp = std::make_shared<V>(_getter ? _getter(*self) : V{});
        FieldCodec<V>::Apply(_value, *tmp, ctx);
        if (!_hasReferences) {
            _setter(*self, *tmp);
            return;
        }
        // References resolve once the whole tree exists; the setter runs after them.
        ctx.Defer([self, tmp, setter = _setter] { setter(*self, *tmp); });
    }

private:
    typename FieldCodec<V>::Parsed _value;
    Getter _getter;
    Setter _setter;
    bool _hasReferences;
};

/// Reads a V and wraps it for a setter-based field.
template <typename T, typename V>
std::function<std::unique_ptr<FieldValue>(const Json&, ParseContext&)> PropertyParser(
    std::function<V(const T&)> get, std::function<void(T&, const V&)> set) {
    return [get, set](const Json& j, ParseContext& ctx) -> std::unique_ptr<FieldValue> {
        typename FieldCodec<V>::Parsed v{};
        const size_t refsBefore = ctx.referencesNoted;
        if (!FieldCodec<V>::Parse(j, v, ctx)) return nullptr;
        return std::make_unique<PropertyFieldValue<T, V>>(std::move(v), get, set,
                                                          ctx.referencesNoted != refsBefore);
    };
}

template <typename A>
std::shared_ptr<const void> ParseMethodArg(const Json& j, ParseContext& ctx) {
    using D = std::decay_t<A>;
    static_assert(std::is_same_v<typename FieldCodec<D>::Parsed, D>,
                  "listener arguments must be plain values");
    auto out = std::make_shared<D>();
    if (!FieldCodec<D>::Parse(j, *out, ctx)) return nullptr;
    return out;
}
}  // namespace detail

/// Fluent registration of one type; every call adds to the type's entry.
template <typename T>
class TypeBuilder {
public:
    TypeBuilder(TypeRegistry& registry, TypeInfo* info) : _registry(registry), _info(info) {}

    /// An authored field backed by a data member (private members work from a static member function).
    template <typename M, typename C>
    TypeBuilder& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the type or a base");
        if (!_info) return *this;
        FieldInfo f;
        f.name = std::move(name);
        f.parse = [member](const Json& j, ParseContext& ctx) -> std::unique_ptr<FieldValue> {
            typename FieldCodec<M>::Parsed v{};
            if (!FieldCodec<M>::Parse(j, v, ctx)) return nullptr;
            return std::make_unique<detail::MemberFieldValue<T, M, C>>(std::move(v), member);
        };
        f.copy = [member](const void* src, void* dst, CloneContext& ctx) {
            FieldCodec<M>::Copy(detail::SelfOf<T>(src)->*member, detail::SelfOf<T>(dst)->*member, ctx);
        };
        CheckFieldName(*_info, f.name);
        _info->fields.push_back(std::move(f));
        return *this;
    }

    /// An authored field reached through a getter and a setter (public API of another module's type).
    template <typename G, typename S>
    TypeBuilder& Property(std::string name, G getter, S setter) {
        using V = std::decay_t<std::invoke_result_t<G, const T&>>;
        if (!_info) return *this;
        std::function<void(T&, const V&)> set = [setter](T& self, const V& v) {
            std::invoke(setter, self, v);
        };
        std::function<V(const T&)> get = [getter](const T& self) { return std::invoke(getter, self); };
        FieldInfo f;
        f.name = std::move(name);
        f.parse = detail::PropertyParser<T, V>(get, set);
        f.copy = [get, set](const void* src, void* dst, CloneContext& ctx) {
            V out{};
            FieldCodec<V>::Copy(get(*detail::SelfOf<T>(src)), out, ctx);
            set(*detail::SelfOf<T>(dst), out);
        };
        CheckFieldName(*_info, f.name);
        _info->fields.push_back(std::move(f));
        return *this;
    }

    /// An authored field read as a V and handed to a setter, copied by clones with copier(src, dst): for
    /// values the type does not hand back as they were authored (a primitive mesh, a shared material).
    template <typename V, typename S, typename Cp>
    TypeBuilder& Custom(std::string name, S setter, Cp copier) {
        if (!_info) return *this;
        std::function<void(T&, const V&)> set = [setter](T& self, const V& v) {
            std::invoke(setter, self, v);
        };
        FieldInfo f;
        f.name = std::move(name);
        f.parse = detail::PropertyParser<T, V>(nullptr, set);
        f.copy = [copier](const void* src, void* dst, CloneContext&) {
            std::invoke(copier, *detail::SelfOf<T>(src), *detail::SelfOf<T>(dst));
        };
        CheckFieldName(*_info, f.name);
        _info->fields.push_back(std::move(f));
        return *this;
    }

    /// A bindable action written as a function of the object (methods with default arguments, overloads).
    TypeBuilder& Method(std::string name, std::function<void(T&)> action) {
        if (!_info) return *this;
        MethodInfo m;
        m.name = std::move(name);
        m.invoke = [action](Object* target, const void*) { action(*detail::SelfOfObject<T>(target)); };
        _info->methods.push_back(std::move(m));
        return *this;
    }

    /// A method listener lists may bind, without an argument.
    template <typename C>
    TypeBuilder& Method(std::string name, void (C::*method)()) {
        static_assert(std::is_base_of_v<C, T>, "the method must belong to the type or a base");
        if (!_info) return *this;
        MethodInfo m;
        m.name = std::move(name);
        m.invoke = [method](Object* target, const void*) { (detail::SelfOfObject<T>(target)->*method)(); };
        _info->methods.push_back(std::move(m));
        return *this;
    }

    /// A method listener lists may bind, with one plain argument authored next to the binding.
    template <typename C, typename A>
    TypeBuilder& Method(std::string name, void (C::*method)(A)) {
        static_assert(std::is_base_of_v<C, T>, "the method must belong to the type or a base");
        using Arg = std::decay_t<A>;
        if (!_info) return *this;
        MethodInfo m;
        m.name = std::move(name);
        m.argType = TypeNameOf(typeid(Arg));
        m.parseArg = &detail::ParseMethodArg<Arg>;
        m.invoke = [method](Object* target, const void* arg) {
            (detail::SelfOfObject<T>(target)->*method)(*static_cast<const Arg*>(arg));
        };
        _info->methods.push_back(std::move(m));
        return *this;
    }

    /// The injection method: every parameter is a pointer to a service.
    template <typename C, typename... P>
    TypeBuilder& Construct(void (C::*method)(P*...)) {
        static_assert(std::is_base_of_v<C, T>, "Construct must belong to the type or a base");
        if (!_info) return *this;
        _info->construct.parameters = {std::type_index(typeid(P))...};
        _info->construct.invoke = [method](void* self, void* const* services) {
            InvokeConstruct(static_cast<T*>(self), method, services, std::index_sequence_for<P...>{});
        };
        return *this;
    }

    /// How a new instance of a service or record is made, when a default-constructed one is not enough
    /// (services that read their own configuration when created).
    TypeBuilder& Factory(std::function<std::shared_ptr<T>()> make) {
        if (_info)
            _info->createRecord = [make = std::move(make)] { return std::static_pointer_cast<void>(make()); };
        return *this;
    }

    /// Declares an interface the type serves as: a scope binding it answers for the interface too.
    template <typename I>
    TypeBuilder& Provides() {
        static_assert(std::is_base_of_v<I, T>, "the type must implement the interface");
        if (_info)
            _info->interfaces.push_back(InterfaceInfo{
                typeid(I), [](void* self) -> void* { return static_cast<I*>(static_cast<T*>(self)); }});
        return *this;
    }

    /// Declares a registered base type: its fields, methods and Construct apply to this type too.
    template <typename B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base needs a real base type");
        if (_info) _info->baseType = typeid(B);
        return *this;
    }

private:
    template <typename C, typename... P, size_t... I>
    static void InvokeConstruct(T* self, void (C::*method)(P*...), void* const* services,
                                std::index_sequence<I...>) {
        (self->*method)(static_cast<P*>(services[I])...);
    }
    TypeRegistry& _registry;
    TypeInfo* _info;
};

template <typename T>
TypeBuilder<T> TypeRegistry::Component(std::string name) {
    static_assert(std::is_base_of_v<Engine::Component, T>, "Component<T> needs a component type");
    bool existed = false;
    TypeInfo* info = Add(std::move(name), typeid(T), TypeKind::Component, existed);
    if (!info || existed) return TypeBuilder<T>(*this, nullptr);
    info->isTransform = std::is_base_of_v<Transform, T>;
    if constexpr (std::is_base_of_v<Transform, T>) {
        if constexpr (std::is_same_v<Transform, T>)
            info->addTo = [](GameObject* go) -> Engine::Component* { return go->transform(); };
        else
            info->addTo = [](GameObject* go) -> Engine::Component* {
                if (auto* t = dynamic_cast<T*>(go->transform())) return t;
                return go->AddComponent<T>();
            };
    } else if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        info->addTo = [](GameObject* go) -> Engine::Component* { return go->AddComponent<T>(); };
    }
    info->findOn = [](const GameObject* go) -> Engine::Component* { return go->GetComponent<T>(); };
    info->findIn = [](GameObject* root, std::vector<Engine::Component*>& out) {
        for (T* c : root->GetComponentsInChildren<T>(true))
            out.push_back(c);
    };
    info->asService = [](Engine::Component* c) -> void* { return static_cast<T*>(c); };
    return TypeBuilder<T>(*this, info);
}

template <typename T>
TypeBuilder<T> TypeRegistry::Record(std::string name) {
    static_assert(!std::is_base_of_v<Object, T>, "records are plain values, not objects");
    bool existed = false;
    TypeInfo* info = Add(std::move(name), typeid(T), TypeKind::Record, existed);
    if (!info || existed) return TypeBuilder<T>(*this, nullptr);
    info->createRecord = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
    return TypeBuilder<T>(*this, info);
}

template <typename T>
TypeBuilder<T> TypeRegistry::Service(std::string name) {
    static_assert(!std::is_base_of_v<Engine::Component, T>, "components register with Component<T>");
    bool existed = false;
    TypeInfo* info = Add(std::move(name), typeid(T), TypeKind::Service, existed);
    if (!info || existed) return TypeBuilder<T>(*this, nullptr);
    if constexpr (std::is_default_constructible_v<T>)
        info->createRecord = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
    return TypeBuilder<T>(*this, info);
}

template <typename E>
void TypeRegistry::Enum(std::string name, std::initializer_list<std::pair<const char*, E>> values) {
    static_assert(std::is_enum_v<E>, "Enum needs an enumeration");
    EnumInfo info;
    info.name = std::move(name);
    for (const auto& [text, value] : values)
        info.values.emplace_back(text, static_cast<long long>(value));
    _enums[typeid(E)] = std::move(info);
}

}  // namespace Engine
