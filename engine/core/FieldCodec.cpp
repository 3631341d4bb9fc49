// Reading authored values: numbers with range checks, vectors, colours, rotations, enums, references by path,
// asset keys, listener lists and records by value. Every failure names what was expected and what was found.
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

// The parsers put these words after "got" in their messages, so they carry an article where one is
// needed. Signed and unsigned integers read the same, since the split is a storage detail of the
// JSON library. The results are string literals and need no freeing.
const char* JsonKindOf(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a number";
        default:
            return "an unsupported value";
    }
}

namespace detail {

// Accepts integers as well as fractions. When a non-finite value is refused, out has already been
// overwritten, so callers must go by the result.
bool ParseNumber(const Json& j, double& out, ParseContext& ctx) {
    if (!j.is_number()) {
        ctx.Error(fmt::format("expected a number, got {}", JsonKindOf(j)));
        return false;
    }
    out = j.get<double>();
    if (!std::isfinite(out)) {
        ctx.Error("expected a finite number");
        return false;
    }
    return true;
}

// Both bounds are inclusive. The unsigned branch compares with hi alone, which relies on lo being
// zero or below and hi not being negative, as it is for the callers here.
bool ParseInteger(const Json& j, long long lo, long long hi, long long& out, ParseContext& ctx) {
    // Must come first, because is_number_integer is also true for unsigned values:
    // 18446744073709551615 read as long long would become -1 and could pass a signed range check.
    if (j.is_number_unsigned()) {
        const auto u = j.get<unsigned long long>();
        if (u > static_cast<unsigned long long>(hi)) {
            ctx.Error(fmt::format("{} is out of range {}..{}", u, lo, hi));
            return false;
        }
        out = static_cast<long long>(u);
        return true;
    }
    if (j.is_number_integer()) {
        out = j.get<long long>();
    } else if (j.is_number_float()) {
        const double d = j.get<double>();
        // Whole-valued fractions count as integers, so 3.0 gives 3 while 3.5 is refused. The limit
        // of 9.0e18 lies just under the largest long long (about 9.22e18), which keeps the cast
        // below from overflowing.
        if (!std::isfinite(d) || std::floor(d) != d || std::fabs(d) > 9.0e18) {
            ctx.Error(fmt::format("expected an integer, got {}", d));
            return false;
        }
        out = static_cast<long long>(d);
    } else {
        ctx.Error(fmt::format("expected an integer, got {}", JsonKindOf(j)));
        return false;
    }
    if (out < lo || out > hi) {
        ctx.Error(fmt::format("{} is out of range {}..{}", out, lo, hi));
        return false;
    }
    return true;
}

// Treats out as an array, so a caller passing the address of a first member relies on count floats
// lying one after another, and names needs at least count entries. A list must be complete, an
// object may name just some components. After a failure, components before the bad one may already
// be written.
bool ParseFloats(const Json& j, float* out, int count, const char* const* names, ParseContext& ctx) {
    if (j.is_array()) {
        if (static_cast<int>(j.size()) != count) {
            ctx.Error(fmt::format("expected a list of {} numbers, got {}", count, j.size()));
            return false;
        }
        for (int i = 0; i < count; ++i) {
            double d = 0;
            if (!ParseNumber(j[static_cast<size_t>(i)], d, ctx)) return false;
            out[i] = static_cast<float>(d);
        }
        return true;
    }
    if (j.is_object()) {
        // Keys are checked in a pass of their own before anything is written, so a misspelt "X" is
        // reported instead of passing for a missing component.
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool known = false;
            for (int i = 0; i < count; ++i)
                known = known || it.key() == names[i];
            if (!known) {
                ctx.Error(fmt::format("unknown component '{}'", it.key()));
                return false;
            }
        }
        for (int i = 0; i < count; ++i) {
            auto it = j.find(names[i]);
            if (it == j.end()) continue;  // missing components keep their value
            double d = 0;
            if (!ParseNumber(*it, d, ctx)) return false;
            out[i] = static_cast<float>(d);
        }
        return true;
    }
    ctx.Error(fmt::format("expected a list of {} numbers, got {}", count, JsonKindOf(j)));
    return false;
}

// Keeps two cases apart that both leave path empty: null gives set = false, meaning no reference,
// while {"ref": ""} gives set = true, meaning the reference root itself.
bool ParseRefPath(const Json& j, std::string& path, bool& set, ParseContext& ctx) {
    set = false;
    path.clear();
    if (j.is_null()) return true;
    if (j.is_object() && j.size() == 1 && j.contains("ref") && j["ref"].is_string()) {
        path = j["ref"].get<std::string>();
        set = true;
        return true;
    }
    ctx.Error(fmt::format("expected a reference {{\"ref\": \"path\"}} or null, got {}", JsonKindOf(j)));
    return false;
}

bool ParseAssetKey(const Json& j, std::string& key, ParseContext& ctx) {
    const Json* k = &j;
    // Unwraps the object form by pointer, without a copy. An object of another shape stays as it
    // is and fails the string test that follows.
    if (j.is_object() && j.size() == 1 && j.contains("asset")) k = &j["asset"];
    if (!k->is_string() || k->get_ref<const std::string&>().empty()) {
        ctx.Error(fmt::format("expected an asset key (\"folder/name\" or {{\"asset\": ...}}), got {}",
                              JsonKindOf(j)));
        return false;
    }
    key = k->get<std::string>();
    // The test for ".." looks at the whole text, so a key like "a..b" is refused too, not just a
    // parent folder step.
    if (key.find("..") != std::string::npos || key.front() == '/' || key.find('\\') != std::string::npos) {
        ctx.Error(fmt::format("asset key '{}' must stay inside the data folder", key));
        return false;
    }
    return true;
}

bool ParseEnum(const Json& j, std::type_index type, long long& out, ParseContext& ctx) {
    const EnumInfo* info = ctx.registry().FindEnum(type);
    if (info && info->flags) {
        // The union of the declared flags, used below to find undeclared bits in a number.
        long long all = 0;
        for (const auto& [n, v] : info->values)
            all |= v;
        if (j.is_array()) {
            // Starts from zero, so an empty list is valid and means no flags.
            out = 0;
            for (const Json& e : j) {
                long long bit = 0;
                if (!e.is_string() || !info->ValueOf(e.get_ref<const std::string&>(), bit)) {
                    ctx.Error(fmt::format("{} is not a flag of {}", e.dump(), info->name));
                    return false;
                }
                out |= bit;
            }
            return true;
        }
        if (j.is_number()) {
            // Flags use the unsigned 32-bit range so that the top bit can be set; plain enums
            // further down use the signed range.
            if (!ParseInteger(j, 0, UINT32_MAX, out, ctx)) return false;
            // With flags 1, 2 and 4 the mask is 7: the number 5 passes, while 9 leaves bit 8 over
            // and is refused.
            if ((out & ~all) != 0) {
                ctx.Error(fmt::format("{} has bits that are not flags of {}", out, info->name));
                return false;
            }
            return true;
        }
    }
    // Flag enums get here as well, so a single flag may be written as a bare name without a list.
    if (j.is_string()) {
        if (!info) {
            ctx.Error(fmt::format("'{}' is a name, but {} has no registered names; use its number",
                                  j.get<std::string>(), TypeNameOf(type)));
            return false;
        }
        if (!info->ValueOf(j.get_ref<const std::string&>(), out)) {
            std::string names;
            for (const auto& [n, v] : info->values)
                names += (names.empty() ? "" : ", ") + n;
            ctx.Error(fmt::format("'{}' is not a {} (one of {})", j.get<std::string>(), info->name, names));
            return false;
        }
        return true;
    }
    // Values of other kinds, such as null, also end here and get the integer message. An enum
    // without registered names accepts any number in the 32-bit range, since there is nothing to
    // compare it with.
    if (!ParseInteger(j, INT32_MIN, INT32_MAX, out, ctx)) return false;
    if (info && !info->Has(out)) {
        ctx.Error(fmt::format("{} is not a value of {}", out, info->name));
        return false;
    }
    return true;
}

// A bad entry makes the result false but does not end the loop, so one run reports the problems of
// several listeners. Skipped entries leave no gap in out, so its indices need not match those of
// the list.
bool ParseListeners(const Json& j, std::vector<ListenerSpec>& out, ParseContext& ctx) {
    if (!j.is_array()) {
        ctx.Error(fmt::format("expected a list of listeners, got {}", JsonKindOf(j)));
        return false;
    }
    out.clear();
    const std::string base = ctx.field;
    bool ok = true;
    for (size_t i = 0; i < j.size() && !ctx.tooManyErrors(); ++i) {
        // Errors take their location from ctx.field, so the index is added here: with base
        // "clicks" the third entry reads "clicks[2]".
        ctx.field = base + "[" + std::to_string(i) + "]";
        const Json& e = j[i];
        if (!e.is_object() || !e.contains("method") || !e["method"].is_string()) {
            ctx.Error("expected {\"target\": path, \"method\": \"Type.Method\"}");
            ok = false;
            continue;
        }
        // An unknown key fails the list but not the entry's remaining checks, so its other
        // mistakes are reported in the same pass.
        for (auto it = e.begin(); it != e.end(); ++it) {
            if (it.key() != "target" && it.key() != "method" && it.key() != "arg") {
                ctx.Error(fmt::format("unknown listener key '{}'", it.key()));
                ok = false;
            }
        }
        ListenerSpec spec;
        // Without a target the path stays empty, which names the reference root.
        if (e.contains("target")) {
            if (!e["target"].is_string()) {
                ctx.Error("listener target must be a path text");
                ok = false;
                continue;
            }
            spec.path = e["target"].get<std::string>();
        }
        const std::string& full = e["method"].get_ref<const std::string&>();
        // Splits at the last dot, so a type name may itself contain dots: "A.B.Play" gives type
        // "A.B" and method "Play".
        const size_t dot = full.rfind('.');
        if (dot == std::string::npos) {
            ctx.Error(fmt::format("method '{}' must read Type.Method", full));
            ok = false;
            continue;
        }
        spec.type = ctx.registry().Find(std::string_view(full).substr(0, dot));
        if (!spec.type) {
            ctx.Error(fmt::format("unknown type '{}' in listener '{}'", full.substr(0, dot), full));
            ok = false;
            continue;
        }
        spec.method = ctx.registry().FindMethod(*spec.type, std::string_view(full).substr(dot + 1));
        if (!spec.method) {
            ctx.Error(fmt::format("'{}' has no bindable method '{}'", spec.type->name, full.substr(dot + 1)));
            ok = false;
            continue;
        }
        const bool hasArg = e.contains("arg");
        // A method with a parseArg must be given an argument and one without must not. The value
        // is converted now, while errors can still name the entry; a null result means the
        // conversion failed.
        if (spec.method->parseArg) {
            if (!hasArg) {
                ctx.Error(fmt::format("'{}' needs an argument ({})", full, spec.method->argType));
                ok = false;
                continue;
            }
            spec.arg = spec.method->parseArg(e["arg"], ctx);
            if (!spec.arg) {
                ok = false;
                continue;
            }
        } else if (hasArg) {
            ctx.Error(fmt::format("'{}' takes no argument", full));
            ok = false;
            continue;
        }
        // Has to run before the move below, which takes the path out of spec.
        ctx.NoteReference(spec.path, spec.type->kind == TypeKind::GameObject
                                         ? std::type_index(typeid(GameObject))
                                         : spec.type->type);
        out.push_back(std::move(spec));
    }
    // Puts the caller's field name back, or later errors would carry the last index.
    ctx.field = base;
    return ok;
}

// Empties the list at once but binds later, because targets can be looked up only when the whole
// tree exists.
void ApplyListeners(const std::vector<ListenerSpec>& specs, EventList& list, ApplyContext& ctx) {
    list.RemoveAllListeners();
    GameObject* root = ctx.referenceRoot();
    ApplyContext* c = &ctx;
    const std::string where = ctx.location;
    // specs and list are captured by reference, so both must stay alive at the same address until
    // RunDeferred. Root and location are copied, because the context's own values may change
    // before the work runs.
    ctx.Defer([&specs, &list, root, c, where] {
        for (const ListenerSpec& s : specs) {
            GameObject* go = ApplyContext::FindByPath(root, s.path);
            Object* target = nullptr;
            // For a GameObject listener the found object is itself the target; for other types
            // findOn looks for the target on that object.
            if (go)
                target = s.type->kind == TypeKind::GameObject ? static_cast<Object*>(go) : s.type->findOn(go);
            if (!target) {
                c->ReportMissing(where, s.path, s.type->name);
                continue;
            }
            // Holds the target's id, not a pointer, which lets CopyListeners look the object up
            // again and swap in its copy.
            list.AddListener(BoundListener{target->Id(), s.method, s.arg});
        }
    });
}

void CopyListeners(const EventList& src, EventList& dst, CloneContext& ctx) {
    dst.RemoveAllListeners();
    // Listeners added by code are not part of the authored object, so a copy does not carry them.
    for (const auto& l : src.listeners()) {
        // target returns null when the std::function holds another callable type, which is how
        // listeners added by code are told apart.
        const BoundListener* b = l.target<BoundListener>();
        if (!b) continue;
        BoundListener copy = *b;
        // A target inside the cloned tree becomes its copy and one outside keeps its id, so the
        // tree's objects must be mapped before this runs. An id that no longer finds an object is
        // carried over unchanged.
        if (Object* o = Object::Find(b->target)) copy.target = ctx.Redirect(o)->Id();
        dst.AddListener(copy);
    }
}

// Turns each key into a parsed value through the registered field's own parser and goes on after a
// failure to collect more errors. Values are appended, so out should come in empty.
bool ParseRecord(const Json& j, std::type_index type, RecordValue& out, ParseContext& ctx) {
    const TypeInfo* info = ctx.registry().Find(type);
    if (!info || info->kind != TypeKind::Record) {
        ctx.Error(fmt::format("the field's type {} is not a registered record", TypeNameOf(type)));
        return false;
    }
    if (!j.is_object()) {
        ctx.Error(fmt::format("expected an object ({}), got {}", info->name, JsonKindOf(j)));
        return false;
    }
    const std::string base = ctx.field;
    bool ok = true;
    for (auto it = j.begin(); it != j.end() && !ctx.tooManyErrors(); ++it) {
        // Set before the lookup, since the unknown-field message leaves the key to the location:
        // key "speed" under "move" shows as "move.speed".
        ctx.field = base + "." + it.key();
        const FieldInfo* f = ctx.registry().FindField(*info, it.key());
        if (!f) {
            ctx.Error(fmt::format("unknown field of {}", info->name));
            ok = false;
            continue;
        }
        auto v = f->parse(*it, ctx);
        if (!v) {
            ok = false;
            continue;
        }
        out.values.push_back(std::move(v));
    }
    ctx.field = base;
    return ok;
}

// Touches just the fields that were present in the data; the others keep what the record already
// holds. Deferred work may keep pointers into the record, so it must not move before RunDeferred.
void ApplyRecord(const RecordValue& v, void* record, ApplyContext& ctx) {
    for (const auto& value : v.values)
        value->Apply(record, ctx);
}

// Fields are copied through the registry, not by plain assignment, so references inside the record
// are redirected too. For an unregistered type dst is left as it was.
void CopyRecord(std::type_index type, const void* src, void* dst, CloneContext& ctx) {
    if (const TypeInfo* info = ctx.registry().Find(type)) ctx.registry().CopyFields(*info, src, dst, ctx);
}

}  // namespace detail

bool FieldCodec<bool>::Parse(const Json& j, bool& out, ParseContext& ctx) {
    // No conversion takes place: 0, 1 and "true" are all refused.
    if (!j.is_boolean()) {
        ctx.Error(fmt::format("expected true or false, got {}", JsonKindOf(j)));
        return false;
    }
    out = j.get<bool>();
    return true;
}

bool FieldCodec<std::string>::Parse(const Json& j, std::string& out, ParseContext& ctx) {
    if (!j.is_string()) {
        ctx.Error(fmt::format("expected a text, got {}", JsonKindOf(j)));
        return false;
    }
    out = j.get<std::string>();
    return true;
}

bool FieldCodec<float>::Parse(const Json& j, float& out, ParseContext& ctx) {
    double d = 0;
    if (!detail::ParseNumber(j, d, ctx)) return false;
    // Checked before the cast, because converting a double beyond the float range is undefined.
    // 1e39 is refused, as the largest float is about 3.4e38.
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
        ctx.Error(fmt::format("{} does not fit a 32-bit float", d));
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

namespace {
// ParseFloats pairs names with floats by position, so the order here must match the member order
// of the vectors and the quaternion. Shorter types use the first two or three names.
const char* const kXyzw[] = {"x", "y", "z", "w"};
const char* const kRgba[] = {"r", "g", "b", "a"};
}  // namespace

bool FieldCodec<Vector2>::Parse(const Json& j, Vector2& out, ParseContext& ctx) {
    return detail::ParseFloats(j, &out.x, 2, kXyzw, ctx);
}
bool FieldCodec<Vector3>::Parse(const Json& j, Vector3& out, ParseContext& ctx) {
    return detail::ParseFloats(j, &out.x, 3, kXyzw, ctx);
}
bool FieldCodec<Vector4>::Parse(const Json& j, Vector4& out, ParseContext& ctx) {
    return detail::ParseFloats(j, &out.x, 4, kXyzw, ctx);
}

bool FieldCodec<Color>::Parse(const Json& j, Color& out, ParseContext& ctx) {
    if (j.is_string()) {
        if (!Color::FromHex(j.get_ref<const std::string&>().c_str(), out)) {
            ctx.Error(fmt::format("'{}' is not a colour (#RRGGBB or #RRGGBBAA)", j.get<std::string>()));
            return false;
        }
        return true;
    }
    // Three numbers mean an opaque colour. This needs its own branch because ParseFloats insists
    // on the exact count and would refuse a list of three for four components.
    if (j.is_array() && j.size() == 3) {
        float rgb[3];
        if (!detail::ParseFloats(j, rgb, 3, kRgba, ctx)) return false;
        out = Color(rgb[0], rgb[1], rgb[2], 1.0f);
        return true;
    }
    // In the object form, a colour without "a" keeps the alpha that out came in with.
    return detail::ParseFloats(j, &out.r, 4, kRgba, ctx);
}

bool FieldCodec<Quaternion>::Parse(const Json& j, Quaternion& out, ParseContext& ctx) {
    // The length of the list picks the meaning: three numbers are Euler angles in degrees, four
    // are the quaternion itself.
    if (j.is_array() && j.size() == 3) {
        Vector3 e;
        if (!detail::ParseFloats(j, &e.x, 3, kXyzw, ctx)) return false;
        out = Quaternion::Euler(e);
        return true;
    }
    if (!detail::ParseFloats(j, &out.x, 4, kXyzw, ctx)) return false;
    // The length is tested before normalizing, since a zero quaternion has no direction to keep.
    // Other lengths are accepted and scaled: [0, 0, 0, 2] has length 2 and becomes [0, 0, 0, 1].
    const float len = std::sqrt(Quaternion::Dot(out, out));
    if (len < 1e-6f) {
        ctx.Error("a rotation of length zero");
        return false;
    }
    out = out.normalized();
    return true;
}

bool FieldCodec<AssetKey>::Parse(const Json& j, AssetKey& out, ParseContext& ctx) {
    // Cleared first, so null yields an empty key and counts as success.
    out = {};
    if (j.is_null()) return true;
    if (!detail::ParseAssetKey(j, out.key, ctx)) return false;
    // Asks only whether the asset exists and does not load it, unlike the AssetRef codec. With no
    // resolver set, the key is accepted on its form alone.
    if (ctx.assets() && !ctx.assets()->AssetExists(out.key)) {
        ctx.Error(fmt::format("no asset '{}'", out.key));
        return false;
    }
    return true;
}

}  // namespace Engine
