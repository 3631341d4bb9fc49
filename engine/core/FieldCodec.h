// How each kind of authored value is read from JSON, applied to an object and copied by a clone. Included by
// TypeRegistry.h only. A field type F is supported through FieldCodec<F>: numbers, bools, strings, vectors,
// colours, rotations (Euler degrees or x,y,z,w), enums (by name or number), lists, references by path to
// objects and components of the instance, assets by key, listener lists, and registered records by value.
#pragma once

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

/// How a field type is read, applied and copied; specialised below.
template <typename F, typename Enable = void>
struct FieldCodec;

/// A short description of a JSON value's kind for error messages ("a string", "an array").
const char* JsonKindOf(const Json& j);

namespace detail {
bool ParseNumber(const Json& j, double& out, ParseContext& ctx);
bool ParseInteger(const Json& j, long long lo, long long hi, long long& out, ParseContext& ctx);
bool ParseFloats(const Json& j, float* out, int count, const char* const* names, ParseContext& ctx);
bool ParseRefPath(const Json& j, std::string& path, bool& set, ParseContext& ctx);
bool ParseAssetKey(const Json& j, std::string& key, ParseContext& ctx);
bool ParseEnum(const Json& j, std::type_index type, long long& out, ParseContext& ctx);

/// A reference by path, read but not yet resolved.
struct RefPath {
    bool set = false;
    std::string path;
};

/// One listener of a list, read but not yet bound.
struct ListenerSpec {
    std::string path;
    const TypeInfo* type = nullptr;
    const MethodInfo* method = nullptr;
    std::shared_ptr<const void> arg;
};
bool ParseListeners(const Json& j, std::vector<ListenerSpec>& out, ParseContext& ctx);
void ApplyListeners(const std::vector<ListenerSpec>& specs, EventList& list, ApplyContext& ctx);
void CopyListeners(const EventList& src, EventList& dst, CloneContext& ctx);

/// A registered record read by value: its fields in authored order.
struct RecordValue {
    std::vector<std::shared_ptr<FieldValue>> values;
};
bool ParseRecord(const Json& j, std::type_index type, RecordValue& out, ParseContext& ctx);
void ApplyRecord(const RecordValue& v, void* record, ApplyContext& ctx);
void CopyRecord(std::type_index type, const void* src, void* dst, CloneContext& ctx);

/// The object a path names, as the reference type wants it (object, transform or component).
template <typename T>
T* ResolveAs(GameObject* go) {
    if (!go) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>)
        return go;
    else if constexpr (std::is_base_of_v<Transform, T>)
        return dynamic_cast<T*>(go->transform());
    else
        return go->GetComponent<T>();
}

template <typename T>
void ApplyReference(const RefPath& ref, T*& field, ApplyContext& ctx, std::string fieldName) {
    field = nullptr;
    if (!ref.set) return;
    GameObject* root = ctx.referenceRoot();
    ApplyContext* c = &ctx;
    ctx.Defer([ref, &field, root, c, fieldName = std::move(fieldName)] {
        field = ResolveAs<T>(ApplyContext::FindByPath(root, ref.path));
        if (!field) c->ReportMissing(fieldName, ref.path, TypeNameOf(typeid(T)));
    });
}
}  // namespace detail

/// Records registered by value (nested settings structs): the fallback for class types.
template <typename F, typename Enable>
struct FieldCodec {
    static_assert(std::is_class_v<F>, "no codec for this field type");
    using Parsed = detail::RecordValue;
    static bool Parse(const Json& j, Parsed& out, ParseContext& ctx) {
        return detail::ParseRecord(j, typeid(F), out, ctx);
    }
    static void Apply(const Parsed& v, F& field, ApplyContext& ctx) { detail::ApplyRecord(v, &field, ctx); }
    static void Copy(const F& src, F& dst, CloneContext& ctx) {
        detail::CopyRecord(typeid(F), &src, &dst, ctx);
    }
};

/// Values that are copied as they are.
template <typename F>
struct PlainCodec {
    using Parsed = F;
    static void Apply(const Parsed& v, F& field, ApplyContext&) { field = v; }
    static void Copy(const F& src, F& dst, CloneContext&) { dst = src; }
};

template <>
struct FieldCodec<bool> : PlainCodec<bool> {
    static bool Parse(const Json& j, bool& out, ParseContext& ctx);
};
template <>
struct FieldCodec<std::string> : PlainCodec<std::string> {
    static bool Parse(const Json& j, std::string& out, ParseContext& ctx);
};
template <>
struct FieldCodec<float> : PlainCodec<float> {
    static bool Parse(const Json& j, float& out, ParseContext& ctx);
};
template <>
struct FieldCodec<double> : PlainCodec<double> {
    static bool Parse(const Json& j, double& out, ParseContext& ctx) {
        return detail::ParseNumber(j, out, ctx);
    }
};
template <>
struct FieldCodec<Vector2> : PlainCodec<Vector2> {
    static bool Parse(const Json& j, Vector2& out, ParseContext& ctx);
};
template <>
struct FieldCodec<Vector3> : PlainCodec<Vector3> {
    static bool Parse(const Json& j, Vector3& out, ParseContext& ctx);
};
template <>
struct FieldCodec<Vector4> : PlainCodec<Vector4> {
    static bool Parse(const Json& j, Vector4& out, ParseContext& ctx);
};
template <>
struct FieldCodec<Color> : PlainCodec<Color> {
    static bool Parse(const Json& j, Color& out, ParseContext& ctx);
};
/// Rotations: [x, y, z] Euler degrees, or [x, y, z, w].
template <>
struct FieldCodec<Quaternion> : PlainCodec<Quaternion> {
    static bool Parse(const Json& j, Quaternion& out, ParseContext& ctx);
};
template <>
struct FieldCodec<AssetKey> : PlainCodec<AssetKey> {
    static bool Parse(const Json& j, AssetKey& out, ParseContext& ctx);
};

/// Integers of any width, range-checked.
template <typename F>
struct FieldCodec<F, std::enable_if_t<std::is_integral_v<F> && !std::is_same_v<F, bool>>> : PlainCodec<F> {
    static bool Parse(const Json& j, F& out, ParseContext& ctx) {
        long long v = 0;
        const long long lo = static_cast<long long>(std::numeric_limits<F>::min());
        const long long hi = std::numeric_limits<F>::max() > static_cast<unsigned long long>(LLONG_MAX)
                                 ? LLONG_MAX
                                 : static_cast<long long>(std::numeric_limits<F>::max());
        if (!detail::ParseInteger(j, lo, hi, v, ctx)) return false;
        out = static_cast<F>(v);
        return true;
    }
};

/// Enumerations by name (when registered) or by declared number.
template <typename F>
struct FieldCodec<F, std::enable_if_t<std::is_enum_v<F>>> : PlainCodec<F> {
    static bool Parse(const Json& j, F& out, ParseContext& ctx) {
        long long v = 0;
        if (!detail::ParseEnum(j, typeid(F), v, ctx)) return false;
        out = static_cast<F>(v);
        return true;
    }
};

/// Lists of any supported element type.
template <typename E>
struct FieldCodec<std::vector<E>> {
    using Parsed = std::vector<typename FieldCodec<E>::Parsed>;
    static bool Parse(const Json& j, Parsed& out, ParseContext& ctx) {
        if (!j.is_array()) {
            ctx.Error(std::string("expected a list, got ") + JsonKindOf(j));
            return false;
        }
        out.clear();
        out.resize(j.size());
        const std::string base = ctx.field;
        bool ok = true;
        for (size_t i = 0; i < j.size() && !ctx.tooManyErrors(); ++i) {
            ctx.field = base + "[" + std::to_string(i) + "]";
            ok = FieldCodec<E>::Parse(j[i], out[i], ctx) && ok;
        }
        ctx.field = base;
        return ok;
    }
    static void Apply(const Parsed& v, std::vector<E>& field, ApplyContext& ctx) {
        // Sized once before any element applies, so deferred references keep pointing at live elements.
        field.clear();
        field.resize(v.size());
        for (size_t i = 0; i < v.size(); ++i)
            FieldCodec<E>::Apply(v[i], field[i], ctx);
    }
    static void Copy(const std::vector<E>& src, std::vector<E>& dst, CloneContext& ctx) {
        dst.clear();
        dst.resize(src.size());
        for (size_t i = 0; i < src.size(); ++i)
            FieldCodec<E>::Copy(src[i], dst[i], ctx);
    }
};

/// References to objects and components inside the instance: {"ref": "Body/Head"} or null.
template <typename T>
struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Object, T>>> {
    using Parsed = detail::RefPath;
    static bool Parse(const Json& j, Parsed& out, ParseContext& ctx) {
        if (!detail::ParseRefPath(j, out.path, out.set, ctx)) return false;
        if (out.set) ctx.NoteReference(out.path, typeid(T));
        return true;
    }
    static void Apply(const Parsed& v, T*& field, ApplyContext& ctx) {
        detail::ApplyReference<T>(v, field, ctx, ctx.location);
    }
    static void Copy(T* const& src, T*& dst, CloneContext& ctx) { dst = ctx.Redirect(src); }
};

/// The same references held as generation-checked handles.
template <typename T>
struct FieldCodec<Handle<T>> {
    using Parsed = detail::RefPath;
    static bool Parse(const Json& j, Parsed& out, ParseContext& ctx) {
        return FieldCodec<T*>::Parse(j, out, ctx);
    }
    static void Apply(const Parsed& v, Handle<T>& field, ApplyContext& ctx) {
        field.Reset();
        if (!v.set) return;
        auto slot = std::make_shared<T*>(nullptr);
        detail::ApplyReference<T>(v, *slot, ctx, ctx.location);
        ctx.Defer([slot, &field] { field = Handle<T>(*slot); });
    }
    static void Copy(const Handle<T>& src, Handle<T>& dst, CloneContext& ctx) {
        dst = Handle<T>(ctx.Redirect(src.Get()));
    }
};

/// Assets by key: "materials/Blood" or {"asset": "materials/Blood"}; loaded with the data that names them.
template <typename T>
struct FieldCodec<AssetRef<T>> {
    using Parsed = AssetRef<T>;
    static bool Parse(const Json& j, Parsed& out, ParseContext& ctx) {
        if (j.is_null()) {
            out = {};
            return true;
        }
        std::string key;
        if (!detail::ParseAssetKey(j, key, ctx)) return false;
        std::shared_ptr<const void> asset;
        if (ctx.assets()) {
            std::string error;
            asset = ctx.assets()->ResolveAsset(typeid(T), key, error);
            if (!asset) {
                ctx.Error("asset '" + key + "': " + error);
                return false;
            }
        }
        out = AssetRef<T>(key, std::static_pointer_cast<const T>(asset));
        return true;
    }
    static void Apply(const Parsed& v, AssetRef<T>& field, ApplyContext&) { field = v; }
    static void Copy(const AssetRef<T>& src, AssetRef<T>& dst, CloneContext&) { dst = src; }
};

/// Listener lists: [{"target": "Panel", "method": "UIFade.Play"}, {"target": "", "method":
/// "GameObject.SetActive", "arg": false}].
template <>
struct FieldCodec<EventList> {
    using Parsed = std::vector<detail::ListenerSpec>;
    static bool Parse(const Json& j, Parsed& out, ParseContext& ctx) {
        return detail::ParseListeners(j, out, ctx);
    }
    static void Apply(const Parsed& v, EventList& field, ApplyContext& ctx) {
        detail::ApplyListeners(v, field, ctx);
    }
    static void Copy(const EventList& src, EventList& dst, CloneContext& ctx) {
        detail::CopyListeners(src, dst, ctx);
    }
};

}  // namespace Engine
