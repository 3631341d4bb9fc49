// Rendering types as data names them. Materials are records ({"type": "Material", "color": "#E8544E"}) shared
// by every renderer that names them; particle modules are records set as a whole through their accessors.
#include "engine/render/RenderRegistration.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/VirtualCamera.h"

namespace Engine {

/// A constant (2.5) or a range ([1, 3] or {"min": 1, "max": 3}).
template <>
struct FieldCodec<MinMaxFloat> : PlainCodec<MinMaxFloat> {
    // A bare number goes through the float codec and becomes a constant, so 2.5 gives
    // MinMaxFloat(2.5). Everything else is left to ParseFloats. The specialisation has to stand
    // ahead of the registrations below, because the language wants it declared before a use that
    // would instantiate the general template.
    static bool Parse(const Json& j, MinMaxFloat& out, ParseContext& ctx) {
        if (j.is_number()) {
            // Parsed into a local first, so a number the float codec refuses leaves out as it was.
            float v = 0;
            if (!FieldCodec<float>::Parse(j, v, ctx)) return false;
            out = MinMaxFloat(v);
            return true;
        }
        // ParseFloats gets the address of min and a count of 2, so max must stay the float right
        // after min in MinMaxFloat, and the names must keep that order. Both [1, 3] and {"min": 1,
        // "max": 3} then end as min 1, max 3.
        const char* const names[] = {"min", "max"};
        return detail::ParseFloats(j, &out.min, 2, names, ctx);
    }
};

namespace {

// The strings are the spellings data uses, paired with the enumerators by hand. Renaming an
// enumerator in C++ leaves data readable as long as its string stays; a new one needs a row here
// before data can name it. CameraBlendStyle is registered in RegisterViews, next to the record
// that uses it.
void RegisterEnums(TypeRegistry& r) {
    r.Enum<CameraClearFlags>("CameraClearFlags", {{"Skybox", CameraClearFlags::Skybox},
                                                  {"SolidColor", CameraClearFlags::SolidColor},
                                                  {"Depth", CameraClearFlags::Depth},
                                                  {"Nothing", CameraClearFlags::Nothing}});
    r.Enum<LightType>(
        "LightType",
        {{"Spot", LightType::Spot}, {"Directional", LightType::Directional}, {"Point", LightType::Point}});
    // A camera that clears to Skybox draws the gradient only when the sky material has the Sky
    // model. With Lit or Unlit, RenderSystem clears to the material's colour instead.
    r.Enum<ShadingModel>(
        "ShadingModel",
        {{"Lit", ShadingModel::Lit}, {"Unlit", ShadingModel::Unlit}, {"Sky", ShadingModel::Sky}});
    r.Enum<PrimitiveType>("PrimitiveType", {{"Sphere", PrimitiveType::Sphere},
                                            {"Capsule", PrimitiveType::Capsule},
                                            {"Cylinder", PrimitiveType::Cylinder},
                                            {"Cube", PrimitiveType::Cube},
                                            {"Plane", PrimitiveType::Plane},
                                            {"Quad", PrimitiveType::Quad},
                                            {"Cone", PrimitiveType::Cone}});
    r.Enum<ParticleSystemSimulationSpace>(
        "ParticleSystemSimulationSpace",
        {{"Local", ParticleSystemSimulationSpace::Local}, {"World", ParticleSystemSimulationSpace::World}});
    r.Enum<ParticleShapeType>("ParticleShapeType", {{"Sphere", ParticleShapeType::Sphere},
                                                    {"Hemisphere", ParticleShapeType::Hemisphere},
                                                    {"Cone", ParticleShapeType::Cone},
                                                    {"Box", ParticleShapeType::Box}});
    r.Enum<ParticleBlendMode>("ParticleBlendMode", {{"Alpha", ParticleBlendMode::Alpha},
                                                    {"Additive", ParticleBlendMode::Additive}});
}

// Goes from the inside out: the burst, then the modules, then the component whose properties pass
// the modules on. A member added to a module needs a Field line here before data can name it.
void RegisterParticles(TypeRegistry& r) {
    using PS = ParticleSystem;
    r.Record<ParticleBurst>("ParticleBurst")
        .Field("time", &ParticleBurst::time)
        .Field("count", &ParticleBurst::count)
        .Field("cycles", &ParticleBurst::cycles)
        .Field("repeatInterval", &ParticleBurst::repeatInterval);
    r.Record<PS::MainModule>("ParticleSystem.MainModule")
        .Field("duration", &PS::MainModule::duration)
        .Field("looping", &PS::MainModule::looping)
        .Field("startLifetime", &PS::MainModule::startLifetime)
        .Field("startSpeed", &PS::MainModule::startSpeed)
        .Field("startSize", &PS::MainModule::startSize)
        .Field("startColor", &PS::MainModule::startColor)
        .Field("gravityModifier", &PS::MainModule::gravityModifier)
        .Field("simulationSpeed", &PS::MainModule::simulationSpeed)
        .Field("simulationSpace", &PS::MainModule::simulationSpace)
        .Field("maxParticles", &PS::MainModule::maxParticles)
        .Field("playOnAwake", &PS::MainModule::playOnAwake)
        .Field("useUnscaledTime", &PS::MainModule::useUnscaledTime);
    r.Record<PS::EmissionModule>("ParticleSystem.EmissionModule")
        .Field("enabled", &PS::EmissionModule::enabled)
        .Field("rateOverTime", &PS::EmissionModule::rateOverTime)
        .Field("bursts", &PS::EmissionModule::bursts);
    r.Record<PS::ShapeModule>("ParticleSystem.ShapeModule")
        .Field("enabled", &PS::ShapeModule::enabled)
        .Field("shapeType", &PS::ShapeModule::shapeType)
        .Field("radius", &PS::ShapeModule::radius)
        .Field("angle", &PS::ShapeModule::angle)
        .Field("boxSize", &PS::ShapeModule::boxSize);
    r.Record<PS::OverLifetimeModule>("ParticleSystem.OverLifetimeModule")
        .Field("endColor", &PS::OverLifetimeModule::endColor)
        .Field("endSize", &PS::OverLifetimeModule::endSize)
        .Field("drag", &PS::OverLifetimeModule::drag);
    // RenderSystem copies these two into one ParticleBatch per system and view, so they hold for
    // all of a system's particles at once, unlike size and colour, which are worked out per
    // particle.
    r.Record<PS::RendererModule>("ParticleSystem.RendererModule")
        .Field("blendMode", &PS::RendererModule::blendMode)
        .Field("softEdges", &PS::RendererModule::softEdges);
    // The getters return by value, so a caller changes a copy and must set the module again for
    // the change to take effect. The setters assign the whole module: a member keeps its former
    // value only if the module handed in carries it. Play, Stop and Clear are wrapped as
    // void(PS&), taking nothing besides the system; Emit goes in by member pointer, with its own
    // signature.
    r.Component<PS>("ParticleSystem")
        .Property(
            "main", [](const PS& p) { return p.main(); },
            [](PS& p, const PS::MainModule& m) { p.main() = m; })
        .Property(
            "emission", [](const PS& p) { return p.emission(); },
            [](PS& p, const PS::EmissionModule& m) { p.emission() = m; })
        .Property(
            "shape", [](const PS& p) { return p.shape(); },
            [](PS& p, const PS::ShapeModule& m) { p.shape() = m; })
        .Property(
            "overLifetime", [](const PS& p) { return p.overLifetime(); },
            [](PS& p, const PS::OverLifetimeModule& m) { p.overLifetime() = m; })
        .Property(
            "rendering", [](const PS& p) { return p.rendering(); },
            [](PS& p, const PS::RendererModule& m) { p.rendering() = m; })
        .Method("Play", std::function<void(PS&)>([](PS& p) { p.Play(); }))
        .Method("Stop", std::function<void(PS&)>([](PS& p) { p.Stop(); }))
        .Method("Clear", std::function<void(PS&)>([](PS& p) { p.Clear(); }))
        .Method("Emit", &PS::Emit);
}

void RegisterViews(TypeRegistry& r) {
    // cullingMask holds one bit per layer, so 9 (binary 1001) draws layers 0 and 3; with all 32
    // bits set, mesh renderers skip the layer test. Cameras are recorded in order of depth, lower
    // first, and equal depths fall back to the index in the camera's id.
    r.Component<Camera>("Camera")
        .Property("orthographic", &Camera::orthographic, &Camera::SetOrthographic)
        .Property("fieldOfView", &Camera::fieldOfView, &Camera::SetFieldOfView)
        .Property("orthographicSize", &Camera::orthographicSize, &Camera::SetOrthographicSize)
        .Property("nearClipPlane", &Camera::nearClipPlane, &Camera::SetNearClipPlane)
        .Property("farClipPlane", &Camera::farClipPlane, &Camera::SetFarClipPlane)
        .Property("depth", &Camera::depth, &Camera::SetDepth)
        .Property("clearFlags", &Camera::clearFlags, &Camera::SetClearFlags)
        .Property("backgroundColor", &Camera::backgroundColor, &Camera::SetBackgroundColor)
        .Property("cullingMask", &Camera::cullingMask, &Camera::SetCullingMask);
    // For the light that Light::Sun() picks, RenderSystem multiplies colour by intensity and sets
    // alpha to 1, so a red of 0.5 at intensity 2 reaches the view as 1.0. Shadows need both the
    // shadows flag and a shadowStrength above 0.
    r.Component<Light>("Light")
        // "type" names the component in data, so the light's own type goes by lightType.
        .Property("lightType", &Light::type, &Light::SetType)
        .Property("color", &Light::color, &Light::SetColor)
        .Property("intensity", &Light::intensity, &Light::SetIntensity)
        .Property("shadows", &Light::shadows, &Light::SetShadows)
        .Property("shadowStrength", &Light::shadowStrength, &Light::SetShadowStrength);
    // fieldOfView and orthographicSize are members of the lens, but data sees them flat beside the
    // others. Each setter writes its one member in place through lens(), so setting one leaves the
    // other alone.
    r.Component<VirtualCamera>("VirtualCamera")
        .Property("priority", &VirtualCamera::priority, &VirtualCamera::SetPriority)
        .Property("follow", &VirtualCamera::follow, &VirtualCamera::SetFollow)
        .Property("lookAt", &VirtualCamera::lookAt, &VirtualCamera::SetLookAt)
        .Property("followOffset", &VirtualCamera::followOffset, &VirtualCamera::SetFollowOffset)
        .Property("damping", &VirtualCamera::damping, &VirtualCamera::SetDamping)
        .Property("lookAtOffset", &VirtualCamera::lookAtOffset, &VirtualCamera::SetLookAtOffset)
        .Property("aimDamping", &VirtualCamera::aimDamping, &VirtualCamera::SetAimDamping)
        .Property(
            "fieldOfView", [](const VirtualCamera& v) { return v.lens().fieldOfView; },
            [](VirtualCamera& v, float fov) { v.lens().fieldOfView = fov; })
        .Property(
            "orthographicSize", [](const VirtualCamera& v) { return v.lens().orthographicSize; },
            [](VirtualCamera& v, float size) { v.lens().orthographicSize = size; });
    r.Component<CameraNoise>("CameraNoise")
        .Property("amplitudeGain", &CameraNoise::amplitudeGain, &CameraNoise::SetAmplitudeGain)
        .Property("frequencyGain", &CameraNoise::frequencyGain, &CameraNoise::SetFrequencyGain)
        .Property("positionAmplitude", &CameraNoise::positionAmplitude, &CameraNoise::SetPositionAmplitude)
        .Property("rotationAmplitude", &CameraNoise::rotationAmplitude, &CameraNoise::SetRotationAmplitude)
        .Property("frequency", &CameraNoise::frequency, &CameraNoise::SetFrequency);
    r.Enum<CameraBlendStyle>("CameraBlendStyle", {{"Cut", CameraBlendStyle::Cut},
                                                  {"EaseInOut", CameraBlendStyle::EaseInOut},
                                                  {"Linear", CameraBlendStyle::Linear}});
    r.Record<CameraBlendDefinition>("CameraBlendDefinition")
        .Field("style", &CameraBlendDefinition::style)
        .Field("time", &CameraBlendDefinition::time);
    // The style and the record above serve defaultBlend, which data writes as a record such as
    // {"style": "Linear", "time": 2}.
    r.Component<CameraBrain>("CameraBrain")
        .Property("defaultBlend", &CameraBrain::defaultBlend, &CameraBrain::SetDefaultBlend)
        .Property("ignoreTimeScale", &CameraBrain::ignoreTimeScale, &CameraBrain::SetIgnoreTimeScale);
}

// The renderer's material and primitive are Custom entries: each brings one function that applies
// the parsed value and one that copies it from another renderer. Copying primitive hands over the
// mesh, not a PrimitiveType, so it also carries a mesh that was set by other means.
void RegisterRenderers(TypeRegistry& r) {
    // Entries go through Material's accessors, which leaves change tracking to Material;
    // RenderSystem reuses a view's batches only while Material::changeCount() stands still.
    // SetColor is overloaded, with and without a shader id, so lambdas pick the one meant where a
    // bare member pointer would be ambiguous. The exponent is passed on as given, but RecordView
    // replaces one of 0 or less with 1: -2 draws as 1, while 0.5 stays 0.5.
    r.Record<Material>("Material")
        .Property("name", &Material::name, [](Material& m, const std::string& n) { m.SetName(n); })
        .Property("shading", &Material::shadingModel, &Material::SetShadingModel)
        .Property("transparent", &Material::transparent, &Material::SetTransparent)
        .Property(
            "color", [](const Material& m) { return m.color(); },
            [](Material& m, const Color& c) { m.SetColor(c); })
        .Property(
            "emission", [](const Material& m) { return m.emission(); },
            [](Material& m, const Color& c) { m.SetEmission(c); })
        .Property(
            "smoothness", [](const Material& m) { return m.GetFloat(Shader::SmoothnessId()); },
            [](Material& m, const float& v) { m.SetFloat(Shader::SmoothnessId(), v); })
        // The sky gradient of Sky-shaded materials.
        .Property(
            "topColor", [](const Material& m) { return m.GetColor(Shader::SkyTopColorId()); },
            [](Material& m, const Color& c) { m.SetColor(Shader::SkyTopColorId(), c); })
        .Property(
            "horizonColor", [](const Material& m) { return m.GetColor(Shader::SkyHorizonColorId()); },
            [](Material& m, const Color& c) { m.SetColor(Shader::SkyHorizonColorId(), c); })
        .Property(
            "bottomColor", [](const Material& m) { return m.GetColor(Shader::SkyBottomColorId()); },
            [](Material& m, const Color& c) { m.SetColor(Shader::SkyBottomColorId(), c); })
        .Property(
            "exponent", [](const Material& m) { return m.GetFloat(Shader::SkyExponentId()); },
            [](Material& m, const float& v) { m.SetFloat(Shader::SkyExponentId(), v); });
    // Shared materials are shared as in any engine: a change through one renderer shows on all of them.
    r.Component<MeshRenderer>("MeshRenderer")
        .Custom<AssetRef<Material>>(
            "material",
            [](MeshRenderer& mr, const AssetRef<Material>& m) {
                // The asset hands out a pointer to const, while the renderer takes a mutable one.
                // The cast makes no new Material: the result shares ownership with the asset's
                // pointer, so renderers naming the same asset end up on the same object. Copying
                // the Material here would cut that link.
                mr.SetSharedMaterial(std::const_pointer_cast<Material>(m.shared()));
            },
            [](const MeshRenderer& src, MeshRenderer& dst) { dst.SetSharedMaterial(src.sharedMaterial()); })
        .Custom<PrimitiveType>(
            "primitive", [](MeshRenderer& mr, PrimitiveType p) { mr.SetPrimitive(p); },
            [](const MeshRenderer& src, MeshRenderer& dst) { dst.SetMesh(src.mesh()); })
        .Property("castShadows", &MeshRenderer::castShadows, &MeshRenderer::SetCastShadows)
        .Property("receiveShadows", &MeshRenderer::receiveShadows, &MeshRenderer::SetReceiveShadows);
}

}  // namespace

// Enumerations go first, so they are registered before the records and components with members of
// those types. Keep that order when adding a group, and call the new group from here.
void RegisterRenderTypes(TypeRegistry& r) {
    RegisterEnums(r);
    RegisterParticles(r);
    RegisterViews(r);
    RegisterRenderers(r);
}

}  // namespace Engine
