// Sandbox loader: environment, named materials, then a tree of objects with a few kinds of component.
// Targets of virtual cameras are names resolved after every object exists.
#include "engine/render/SandboxScene.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/VirtualCamera.h"

namespace Engine {

using nlohmann::json;

// Angle 0 is on the -Z side of the center and 90 on the +X side: with the center at the origin,
// radius 5 and height 2, they give (0, 2, -5) and (5, 2, 0). The position is set before LookAt
// because the direction to the center depends on it.
void Orbit::Place() {
    const float a = angle * Mathf::Deg2Rad;
    transform()->SetPosition(center + Vector3(std::sin(a) * radius, height, -std::cos(a) * radius));
    transform()->LookAt(center);
}

void Orbit::Update() {
    // Scaled by the frame time, so the speed does not depend on the frame rate: 90 degrees per
    // second over a 0.5 second step adds 45.
    angle += degreesPerSecond * Time::deltaTime();
    Place();
}

void Spin::Update() {
    transform()->Rotate(degreesPerSecond * Time::deltaTime(), Space::Self);
}

namespace {

// 4 * 2^20 = 4,194,304 bytes, compared with the text's size before it is parsed.
constexpr size_t kMaxFileBytes = 4u << 20;
// Roots have depth 0, so depths 0 to 16 are accepted, which is 17 levels. The limit also bounds
// the recursion of Build.
constexpr int kMaxDepth = 16;
// Counted over the whole file, not per parent: the 10,000th object is built and the next is
// refused.
constexpr size_t kMaxObjects = 10000;

// The state of one load. A bad field is reported and skipped while the rest goes on loading. The
// order of calls matters: Materials fills the map that MeshPart searches, and Build fills byName
// and cameraTargets, which ResolveCameraTargets reads at the end. LoadText initialises the members
// by position, so a change in their order must be made there too.
struct Loader {
    std::string source;
    std::vector<std::string>* errors;
    std::map<std::string, std::shared_ptr<Material>> materials;
    std::map<std::string, Transform*> byName;
    // Holds a copy of each virtual camera's JSON, whose follow and lookAt names are looked up
    // later. cameraPaths has the matching error path at the same index, so the two must grow
    // together.
    std::vector<std::pair<VirtualCamera*, json>> cameraTargets;
    std::vector<std::string> cameraPaths;
    size_t objectCount = 0;

    // Builds "source: path: field: what" and leaves out an empty path, for example "a.json:
    // Lamp/light: intensity: expected a number". The line is logged in any case; the caller's list
    // may be null.
    void Error(const std::string& path, const std::string& field, const std::string& what) {
        const std::string line = source + ": " + (path.empty() ? "" : path + ": ") + field + ": " + what;
        Log::Error("{}", line);
        if (errors) errors->push_back(line);
    }
    // Returns true only when out was written. A missing field is false without an error, a
    // malformed one is false with an error, and in both cases out keeps its value, so callers can
    // pass in a default. Number and Bool follow the same rule.
    bool Vec3(const json& j, const std::string& path, const char* field, Vector3& out) {
        if (!j.contains(field)) return false;
        const json& v = j[field];
        if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) {
            Error(path, field, "expected [x, y, z]");
            return false;
        }
        out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
        return true;
    }
    bool Number(const json& j, const std::string& path, const char* field, float& out) {
        if (!j.contains(field)) return false;
        if (!j[field].is_number()) {
            Error(path, field, "expected a number");
            return false;
        }
        out = j[field].get<float>();
        return true;
    }
    bool Bool(const json& j, const std::string& path, const char* field, bool& out) {
        if (!j.contains(field)) return false;
        if (!j[field].is_boolean()) {
            Error(path, field, "expected true or false");
            return false;
        }
        out = j[field].get<bool>();
        return true;
    }
    bool ColorField(const json& j, const std::string& path, const char* field, Color& out) {
        if (!j.contains(field)) return false;
        const json& v = j[field];
        // Text that is not a valid hex colour falls through to the error at the end.
        if (v.is_string() && Color::FromHex(v.get<std::string>().c_str(), out)) return true;
        if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
            bool ok = true;
            for (const auto& e : v)
                ok = ok && e.is_number();
            if (ok) {
                // Three numbers get alpha 1, so [1, 0.5, 0] becomes (1, 0.5, 0, 1). The numbers
                // are not limited to 0..1 here.
                out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
                       v.size() == 4 ? v[3].get<float>() : 1.0f};
                return true;
            }
        }
        Error(path, field, "expected \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b(, a)]");
        return false;
    }
    // Reports fields outside the known list, which catches misspellings; nothing is removed and
    // loading goes on. j must be a JSON object, since iterators over other values have no key. A
    // field newly read by a loader method must be added to its list as well.
    void Unknown(const json& j, const std::string& path, std::initializer_list<const char*> known) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool ok = false;
            for (const char* k : known)
                ok = ok || it.key() == k;
            if (!ok) Error(path, it.key(), "unknown field");
        }
    }
    // True only when the field exists and is an object, so callers may then index it and pass it
    // to Unknown. An explicit null counts as present and is reported.
    bool Object(const json& j, const std::string& path, const char* field) {
        if (!j.contains(field)) return false;
        if (!j[field].is_object()) {
            Error(path, field, "expected an object");
            return false;
        }
        return true;
    }

    // Writes to the shared RenderSettings, touching only what the file names; settings it leaves
    // out keep the values they had before the load.
    void Environment(const json& env) {
        const std::string path = "environment";
        Unknown(env, path, {"sky", "ambientSky", "ambientGround", "fog", "shadowDistance"});
        if (Object(env, path, "sky")) {
            const json& s = env["sky"];
            Unknown(s, path + "/sky", {"top", "horizon", "bottom", "exponent"});
            // A sky entry replaces the whole skybox with a new material. Colours that are missing
            // or malformed stay at that material's own defaults, not those of the previous sky.
            auto sky = Material::Create("Sky", ShadingModel::Sky);
            Color c;
            if (ColorField(s, path + "/sky", "top", c)) sky->SetColor(Shader::SkyTopColorId(), c);
            if (ColorField(s, path + "/sky", "horizon", c)) sky->SetColor(Shader::SkyHorizonColorId(), c);
            if (ColorField(s, path + "/sky", "bottom", c)) sky->SetColor(Shader::SkyBottomColorId(), c);
            // Number leaves e alone when the exponent is missing or not a number, so 1 is then
            // used.
            float e = 1.0f;
            Number(s, path + "/sky", "exponent", e);
            sky->SetFloat(Shader::SkyExponentId(), e);
            RenderSettings::SetSkybox(sky);
        }
        Color c;
        if (ColorField(env, path, "ambientSky", c)) RenderSettings::SetAmbientSkyColor(c);
        if (ColorField(env, path, "ambientGround", c)) RenderSettings::SetAmbientGroundColor(c);
        float d = 0;
        if (Number(env, path, "shadowDistance", d)) RenderSettings::SetShadowDistance(d);
        if (Object(env, path, "fog")) {
            const json& f = env["fog"];
            Unknown(f, path + "/fog", {"color", "start", "end"});
            // Starts from the current distances because both are set together below: a file that
            // gives only "end" keeps the current start.
            float start = RenderSettings::fogStartDistance(), end = RenderSettings::fogEndDistance();
            Number(f, path + "/fog", "start", start);
            Number(f, path + "/fog", "end", end);
            if (ColorField(f, path + "/fog", "color", c)) RenderSettings::SetFogColor(c);
            RenderSettings::SetFogDistances(start, end);
            // The presence of the fog object is the switch: an empty one turns fog on with the
            // current colour and distances.
            RenderSettings::SetFog(true);
        }
    }

    // Each key is the name that an object's "material" field refers to. An entry that is not an
    // object is reported and skipped, and the others still load.
    void Materials(const json& mats) {
        for (auto it = mats.begin(); it != mats.end(); ++it) {
            const std::string path = "materials/" + it.key();
            if (!it->is_object()) {
                Error(path, it.key(), "expected an object");
                continue;
            }
            const json& m = *it;
            Unknown(m, path, {"color", "emission", "smoothness", "unlit", "transparent"});
            // Both flags are read before the material is made, because the shading model is an
            // argument of Create. A missing or malformed flag means lit and opaque.
            bool unlit = false, transparent = false;
            Bool(m, path, "unlit", unlit);
            Bool(m, path, "transparent", transparent);
            auto mat = Material::Create(it.key(), unlit ? ShadingModel::Unlit : ShadingModel::Lit);
            mat->SetTransparent(transparent);
            Color c;
            if (ColorField(m, path, "color", c)) mat->SetColor(c);
            if (ColorField(m, path, "emission", c)) mat->SetEmission(c);
            float s = 0;
            // Clamped to 0..1, so 1.5 becomes 1.
            if (Number(m, path, "smoothness", s)) mat->SetFloat(Shader::SmoothnessId(), Mathf::Clamp01(s));
            // The map hands the same material to each object that names it, so those renderers
            // share one instance.
            materials[it.key()] = mat;
        }
    }

    // Requires the "mesh" field to exist, since indexing a const JSON object with a missing key is
    // undefined; Build checks that first. An unknown shape adds no renderer, and the material,
    // shadow and override fields are then not read.
    void MeshPart(GameObject* go, const json& j, const std::string& path) {
        // Built once, on first use. "box" and "cube" are two names for the same primitive.
        static const std::map<std::string, PrimitiveType> kShapes = {
            {"sphere", PrimitiveType::Sphere},     {"capsule", PrimitiveType::Capsule},
            {"cylinder", PrimitiveType::Cylinder}, {"box", PrimitiveType::Cube},
            {"cube", PrimitiveType::Cube},         {"plane", PrimitiveType::Plane},
            {"quad", PrimitiveType::Quad},         {"cone", PrimitiveType::Cone}};
        // The type is tested first because get<std::string>() throws on a value that is not a
        // string.
        if (!j["mesh"].is_string() || !kShapes.count(j["mesh"].get<std::string>())) {
            Error(path, "mesh", "expected one of sphere, capsule, cylinder, box, plane, quad, cone");
            return;
        }
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetPrimitive(kShapes.at(j["mesh"].get<std::string>()));
        // With no material or an unknown name the shared material stays null, which draws as
        // default white lit.
        if (j.contains("material")) {
            if (j["material"].is_string() && materials.count(j["material"].get<std::string>()))
                r->SetSharedMaterial(materials[j["material"].get<std::string>()]);
            else
                Error(path, "material", "no such material");
        }
        bool b = true;
        if (Bool(j, path, "castShadows", b)) r->SetCastShadows(b);
        if (Bool(j, path, "receiveShadows", b)) r->SetReceiveShadows(b);
        // Each key is a property name passed to the block as written: a plain number sets a float,
        // anything else must be a colour. For example, a value of 0.8 is a float and "#FF0000" a
        // colour. The names are not checked against a list.
        if (Object(j, path, "override")) {
            MaterialPropertyBlock block;
            for (auto it = j["override"].begin(); it != j["override"].end(); ++it) {
                Color c;
                if (it->is_number())
                    block.SetFloat(it.key(), it->get<float>());
                else if (ColorField(j["override"], path + "/override", it.key().c_str(), c))
                    block.SetColor(it.key(), c);
            }
            // The renderer copies the block, so the local one may go out of scope. Entries that
            // failed to parse are left out; the good ones still apply.
            r->SetPropertyBlock(block);
        }
    }

    void LightPart(GameObject* go, const json& l, const std::string& path) {
        const std::string p = path + "/light";
        Unknown(l, p, {"color", "intensity", "shadows", "shadowStrength"});
        auto* light = go->AddComponent<Light>();
        Color c;
        // One variable serves several fields here and in the methods below. That works because a
        // setter runs only when its own read succeeded, so a value left from an earlier field is
        // never passed on.
        float f = 0;
        bool b = true;
        if (ColorField(l, p, "color", c)) light->SetColor(c);
        if (Number(l, p, "intensity", f)) light->SetIntensity(f);
        if (Bool(l, p, "shadows", b)) light->SetShadows(b);
        if (Number(l, p, "shadowStrength", f)) light->SetShadowStrength(f);
    }

    void CameraPart(GameObject* go, const json& c, const std::string& path) {
        const std::string p = path + "/camera";
        Unknown(
            c, p,
            {"fieldOfView", "near", "far", "orthographic", "orthographicSize", "background", "blendTime"});
        auto* cam = go->AddComponent<Camera>();
        float f = 0;
        bool b = false;
        Color col;
        if (Number(c, p, "fieldOfView", f)) cam->SetFieldOfView(f);
        if (Number(c, p, "near", f)) cam->SetNearClipPlane(f);
        if (Number(c, p, "far", f)) cam->SetFarClipPlane(f);
        if (Bool(c, p, "orthographic", b)) cam->SetOrthographic(b);
        if (Number(c, p, "orthographicSize", f)) cam->SetOrthographicSize(f);
        // Giving a background also switches the camera to clearing with a solid colour; without
        // one its clear flags stay as the component made them.
        if (ColorField(c, p, "background", col)) {
            cam->SetBackgroundColor(col);
            cam->SetClearFlags(CameraClearFlags::SolidColor);
        }
        // Each camera gets a brain, whether or not the file has virtual cameras; blendTime changes
        // only the length of its default ease-in-out blend.
        auto* brain = go->AddComponent<CameraBrain>();
        if (Number(c, p, "blendTime", f)) brain->SetDefaultBlend({CameraBlendStyle::EaseInOut, f});
    }

    void VirtualCameraPart(GameObject* go, const json& v, const std::string& path) {
        const std::string p = path + "/virtualCamera";
        Unknown(v, p,
                {"priority", "follow", "lookAt", "followOffset", "damping", "aimDamping", "fieldOfView",
                 "noise"});
        auto* vc = go->AddComponent<VirtualCamera>();
        float f = 0;
        Vector3 vec;
        // The cast drops the fraction, so 10.9 gives priority 10.
        if (Number(v, p, "priority", f)) vc->SetPriority(static_cast<int>(f));
        if (Vec3(v, p, "followOffset", vec)) vc->SetFollowOffset(vec);
        if (Vec3(v, p, "damping", vec)) vc->SetDamping(vec);
        if (Number(v, p, "aimDamping", f)) vc->SetAimDamping(f);
        if (Number(v, p, "fieldOfView", f)) vc->lens().fieldOfView = f;
        if (Object(v, p, "noise")) {
            auto* noise = go->AddComponent<CameraNoise>();
            if (Number(v["noise"], p + "/noise", "amplitudeGain", f)) noise->SetAmplitudeGain(f);
            if (Number(v["noise"], p + "/noise", "frequencyGain", f)) noise->SetFrequencyGain(f);
        }
        // The targets may be objects that come later in the file, so only the request is stored
        // here; ResolveCameraTargets looks the names up once the whole tree exists.
        cameraTargets.emplace_back(vc, v);
        cameraPaths.push_back(p);
    }

    void ParticlePart(GameObject* go, const json& j, const std::string& path) {
        const std::string p = path + "/particles";
        Unknown(j, p,
                {"duration", "looping", "lifetime", "speed", "size", "color", "gravity", "rate", "bursts",
                 "shape", "radius", "angle", "endColor", "endSize", "drag", "maxParticles", "additive",
                 "simulateInWorld"});
        auto* ps = go->AddComponent<ParticleSystem>();
        // A reference into the component, so the assignments below change the particle system
        // directly and fields not given keep its defaults.
        auto& m = ps->main();
        float f = 0;
        bool b = false;
        Color c;
        // Reads a field that is either one number or a [min, max] pair, such as 2 or [1, 3]. Like
        // Number, it leaves out unchanged when the field is missing or malformed. The order of the
        // pair is not checked.
        auto range = [&](const char* field, MinMaxFloat& out) {
            if (!j.contains(field)) return;
            const json& v = j[field];
            if (v.is_number())
                out = MinMaxFloat(v.get<float>());
            else if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number())
                out = MinMaxFloat(v[0].get<float>(), v[1].get<float>());
            else
                Error(p, field, "expected a number or [min, max]");
        };
        // Raised to at least 0.01, so a duration of zero or less never reaches the particle
        // system.
        if (Number(j, p, "duration", f)) m.duration = std::max(0.01f, f);
        if (Bool(j, p, "looping", b)) m.looping = b;
        range("lifetime", m.startLifetime);
        range("speed", m.startSpeed);
        range("size", m.startSize);
        if (ColorField(j, p, "color", c)) m.startColor = c;
        if (Number(j, p, "gravity", f)) m.gravityModifier = f;
        if (Number(j, p, "maxParticles", f)) m.maxParticles = static_cast<int>(f);
        if (Bool(j, p, "simulateInWorld", b))
            m.simulationSpace =
                b ? ParticleSystemSimulationSpace::World : ParticleSystemSimulationSpace::Local;
        if (Number(j, p, "rate", f)) ps->emission().rateOverTime = f;
        if (j.contains("bursts")) {
            if (!j["bursts"].is_array())
                Error(p, "bursts", "expected a list");
            else
                for (const json& bj : j["bursts"]) {
                    // A new burst per entry, so a time or count left out takes the default of
                    // ParticleBurst and not the value of the entry before.
                    ParticleBurst burst;
                    float t = 0, n = 0;
                    if (bj.is_object() && Number(bj, p + "/bursts", "time", t)) burst.time = t;
                    if (bj.is_object() && Number(bj, p + "/bursts", "count", n))
                        burst.count = static_cast<int>(n);
                    ps->emission().bursts.push_back(burst);
                }
        }
        if (j.contains("shape")) {
            static const std::map<std::string, ParticleShapeType> kShapes = {
                {"sphere", ParticleShapeType::Sphere},
                {"hemisphere", ParticleShapeType::Hemisphere},
                {"cone", ParticleShapeType::Cone},
                {"box", ParticleShapeType::Box}};
            if (j["shape"].is_string() && kShapes.count(j["shape"].get<std::string>()))
                ps->shape().shapeType = kShapes.at(j["shape"].get<std::string>());
            else
                Error(p, "shape", "expected sphere, hemisphere, cone or box");
        }
        if (Number(j, p, "radius", f)) ps->shape().radius = f;
        if (Number(j, p, "angle", f)) ps->shape().angle = f;
        if (ColorField(j, p, "endColor", c)) ps->overLifetime().endColor = c;
        if (Number(j, p, "endSize", f)) ps->overLifetime().endSize = f;
        if (Number(j, p, "drag", f)) ps->overLifetime().drag = f;
        if (Bool(j, p, "additive", b))
            ps->rendering().blendMode = b ? ParticleBlendMode::Additive : ParticleBlendMode::Alpha;
    }

    // Builds one object with its components, then its children by recursion. Returns null when the
    // entry is refused, and its whole subtree is dropped with it. Children are attached through
    // their parent transform, so only the caller for roots needs the result.
    GameObject* Build(const json& j, Transform* parent, const std::string& parentPath, int depth) {
        if (!j.is_object()) {
            Error(parentPath, "objects", "expected an object");
            return nullptr;
        }
        // The depth is tested first, so an object that is too deep does not use up the count.
        if (depth > kMaxDepth || ++objectCount > kMaxObjects) {
            Error(parentPath, "children", "too deep or too many objects");
            return nullptr;
        }
        // A missing name, or one that is not text, becomes "Object". Error paths join the names
        // from the root down, for example "Car/Wheel".
        const std::string name =
            j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "Object";
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        Unknown(j, path,
                {"name", "tag", "layer", "active", "position", "rotation", "scale", "mesh", "material",
                 "override", "castShadows", "receiveShadows", "light", "camera", "virtualCamera", "particles",
                 "orbit", "spin", "children"});
        GameObject* go = GameObject::Create(name, parent);
        // Names need not be unique: a later object replaces an earlier one of the same name as a
        // camera target. A parent is entered before its children.
        byName[name] = go->transform();
        if (j.contains("tag")) {
            if (j["tag"].is_string())
                go->SetTag(j["tag"].get<std::string>());
            else
                Error(path, "tag", "expected a text");
        }
        float f = 0;
        // The fraction is dropped and the result limited to 0..31, so 40 becomes 31 and -1 becomes
        // 0.
        if (Number(j, path, "layer", f)) go->SetLayer(std::clamp(static_cast<int>(f), 0, 31));
        Vector3 v;
        // Position, rotation and scale are local, thus relative to the parent object; for a root
        // they are the world values.
        if (Vec3(j, path, "position", v)) go->transform()->SetLocalPosition(v);
        if (Vec3(j, path, "rotation", v)) go->transform()->SetLocalEulerAngles(v);
        if (Vec3(j, path, "scale", v)) go->transform()->SetLocalScale(v);
        if (j.contains("mesh")) MeshPart(go, j, path);
        if (Object(j, path, "light")) LightPart(go, j["light"], path);
        if (Object(j, path, "camera")) CameraPart(go, j["camera"], path);
        if (Object(j, path, "virtualCamera")) VirtualCameraPart(go, j["virtualCamera"], path);
        if (Object(j, path, "particles")) ParticlePart(go, j["particles"], path);
        if (Object(j, path, "orbit")) {
            const json& o = j["orbit"];
            // The component's own fields are passed as outputs, so whatever the file leaves out
            // keeps its default.
            auto* orbit = go->AddComponent<Orbit>();
            Vec3(o, path + "/orbit", "center", orbit->center);
            Number(o, path + "/orbit", "radius", orbit->radius);
            Number(o, path + "/orbit", "height", orbit->height);
            Number(o, path + "/orbit", "degreesPerSecond", orbit->degreesPerSecond);
            Number(o, path + "/orbit", "angle", orbit->angle);
        }
        // The Spin is added while the arguments are evaluated, so the object gets one even when
        // degreesPerSecond is missing or malformed.
        if (Object(j, path, "spin"))
            Vec3(j["spin"], path + "/spin", "degreesPerSecond", go->AddComponent<Spin>()->degreesPerSecond);
        if (j.contains("children")) {
            if (!j["children"].is_array())
                Error(path, "children", "expected a list");
            else
                for (const json& c : j["children"])
                    Build(c, go->transform(), path, depth + 1);
        }
        // Applied last, after the object's components and children have been made.
        bool active = true;
        if (Bool(j, path, "active", active)) go->SetActive(active);
        return go;
    }

    // Must run after the last Build, when byName is complete. Names are looked up alone, without
    // the path of parents. A target that is not text is treated like an unknown name: it is
    // reported, and that target is left unset while the other is still tried.
    void ResolveCameraTargets() {
        for (size_t i = 0; i < cameraTargets.size(); ++i) {
            auto& [vc, v] = cameraTargets[i];
            for (const char* field : {"follow", "lookAt"}) {
                if (!v.contains(field)) continue;
                const auto it =
                    v[field].is_string() ? byName.find(v[field].get<std::string>()) : byName.end();
                if (it == byName.end()) {
                    Error(cameraPaths[i], field, "no object of that name");
                    continue;
                }
                // Converted to std::string because comparing two const char pointers would compare
                // addresses, not text.
                if (std::string(field) == "follow")
                    vc->SetFollow(it->second);
                else
                    vc->SetLookAt(it->second);
            }
        }
    }
};

}  // namespace

// Returns the root objects that were built. Text that is too large or not a JSON object gives an
// empty list and changes nothing; after that point errors only skip the part concerned, so a
// non-empty error list can come with a usable scene.
std::vector<GameObject*> SandboxScene::LoadText(const std::string& text, const std::string& sourceName,
                                                std::vector<std::string>* errors) {
    Loader loader{sourceName, errors, {}, {}, {}, {}, 0};
    std::vector<GameObject*> roots;
    if (text.size() > kMaxFileBytes) {
        loader.Error("", "file", "larger than 4 MiB");
        return roots;
    }
    // The arguments stand for no callback and no exceptions: a syntax error gives a discarded
    // value, which the next line tests along with valid JSON that is not an object, such as a
    // list.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        loader.Error("", "file", "not a JSON object");
        return roots;
    }
    loader.Unknown(doc, "", {"name", "environment", "materials", "objects"});
    if (loader.Object(doc, "", "environment")) loader.Environment(doc["environment"]);
    if (loader.Object(doc, "", "materials")) loader.Materials(doc["materials"]);
    // A wrong "objects" value is reported, but the environment and materials read above stay in
    // effect.
    if (doc.contains("objects") && !doc["objects"].is_array()) loader.Error("", "objects", "expected a list");
    {
        // The scope covers both building the objects and resolving the camera targets, so the
        // targets are set before it ends.
        ConstructionScope scope;
        if (doc.contains("objects") && doc["objects"].is_array())
            for (const json& o : doc["objects"])
                if (GameObject* go = loader.Build(o, nullptr, "", 0)) roots.push_back(go);
        loader.ResolveCameraTargets();
    }
    return roots;
}

std::vector<GameObject*> SandboxScene::Load(const std::string& path, std::vector<std::string>* errors) {
    // Binary mode passes the bytes on as stored, without translating line ends.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // No Loader exists yet, so the line is put together here in the same form as
        // Loader::Error.
        const std::string line = path + ": file: cannot be read";
        Log::Error("{}", line);
        if (errors) errors->push_back(line);
        return {};
    }
    std::ostringstream text;
    // An empty file gives empty text, which LoadText then reports as not a JSON object.
    text << in.rdbuf();
    return LoadText(text.str(), path, errors);
}

}  // namespace Engine
