// CPU particle systems: bursts and steady emission from a shape, random lifetime, speed and size in ranges, a
// start colour code can change (blood takes the enemy's colour), gravity and fading over a particle's life.
// Drawn by the render system as camera-facing billboards in one instanced draw per system.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/EnabledList.h"
#include "engine/render/Mesh.h"

namespace Engine {

/// A constant or a uniform random value between two bounds.
struct MinMaxFloat {
    float min = 0;  ///< Lower bound (or the constant).
    float max = 0;  ///< Upper bound (equal to min for a constant).
    constexpr MinMaxFloat() = default;
    constexpr MinMaxFloat(float constant) : min(constant), max(constant) {}
    constexpr MinMaxFloat(float lo, float hi) : min(lo), max(hi) {}
};

/// Where particles live: moving with the system's transform, or left behind in the world.
enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };
/// The volume particles start in. Cones and hemispheres open along the local +Y axis.
enum class ParticleShapeType { Sphere = 0, Hemisphere = 1, Cone = 2, Box = 3 };
/// How particles blend with what is behind them.
enum class ParticleBlendMode { Alpha = 0, Additive = 1 };

/// A number of particles emitted at once at a time of the cycle, possibly repeated.
struct ParticleBurst {
    float time = 0;               ///< Seconds into the cycle.
    int count = 30;               ///< Particles per burst.
    int cycles = 1;               ///< How many times it fires per cycle.
    float repeatInterval = 0.1f;  ///< Seconds between repeats.
};

/// One live particle.
struct Particle {
    Vector3 position;  ///< World or local metres, by simulation space.
    Vector3 velocity;  ///< Metres per second, same space.
    float startSize = 1;
    Color startColor = Color::white();
    float age = 0;       ///< Seconds lived.
    float lifetime = 1;  ///< Seconds it lives.
};

/// An emitter of particles (a component; Play, Stop and Emit drive it).
class ParticleSystem : public Component {
public:
    /// Timing and the initial state of each particle.
    struct MainModule {
        float duration = 5.0f;              ///< Seconds per cycle.
        bool looping = true;                ///< Starts a new cycle at the end.
        MinMaxFloat startLifetime{5.0f};    ///< Seconds.
        MinMaxFloat startSpeed{5.0f};       ///< Metres per second along the shape's direction.
        MinMaxFloat startSize{1.0f};        ///< Metres across.
        Color startColor = Color::white();  ///< Colour at birth (code may change it; new particles take it).
        float gravityModifier = 0.0f;       ///< Multiple of 9.81 m/s^2 downwards.
        float simulationSpeed = 1.0f;       ///< Time multiplier.
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        int maxParticles = 1000;       ///< Emission stops while this many live.
        bool playOnAwake = true;       ///< Plays when the object becomes active.
        bool useUnscaledTime = false;  ///< Runs on real time (slow motion does not slow it).
    };
    /// Steady rate and bursts.
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;  ///< Particles per second.
        std::vector<ParticleBurst> bursts;
    };
    /// Where particles start and which way they fly.
    struct ShapeModule {
        bool enabled = true;
        ParticleShapeType shapeType = ParticleShapeType::Cone;
        float radius = 1.0f;       ///< Metres (sphere, hemisphere, cone base).
        float angle = 25.0f;       ///< Cone opening half-angle in degrees.
        Vector3 boxSize{1, 1, 1};  ///< Metres (box).
    };
    /// Change over a particle's life: the colour and size at death, as multipliers, and air drag.
    struct OverLifetimeModule {
        Color endColor{1, 1, 1, 0};  ///< Multiplies the start colour at death (default fades out).
        float endSize = 1.0f;        ///< Multiplies the start size at death.
        float drag = 0.0f;           ///< Fraction of speed lost per second.
    };
    /// How the particles are drawn.
    struct RendererModule {
        ParticleBlendMode blendMode = ParticleBlendMode::Alpha;
        bool softEdges = true;  ///< Round soft discs; false draws squares.
    };

    ParticleSystem();
    ~ParticleSystem() override;

    MainModule& main() { return _main; }
    const MainModule& main() const { return _main; }
    EmissionModule& emission() { return _emission; }
    const EmissionModule& emission() const { return _emission; }
    ShapeModule& shape() { return _shape; }
    const ShapeModule& shape() const { return _shape; }
    OverLifetimeModule& overLifetime() { return _lifetime; }
    const OverLifetimeModule& overLifetime() const { return _lifetime; }
    RendererModule& rendering() { return _renderer; }
    const RendererModule& rendering() const { return _renderer; }

    /// Starts (or restarts after Stop) the cycle; with children, their systems too. No effect while playing.
    void Play(bool withChildren = true);
    /// Stops emitting; live particles fade out on their own unless cleared.
    void Stop(bool withChildren = true, bool clear = false);
    /// Removes every live particle.
    void Clear(bool withChildren = true);
    /// Emits particles at once, playing or not.
    void Emit(int count);
    /// Advances by seconds (Update does this every frame with the frame time).
    void Simulate(float seconds);

    /// Emitting, or waiting for its live particles after a non-looping cycle ended.
    bool isPlaying() const { return _playing; }
    /// Creating new particles now.
    bool isEmitting() const { return _playing && _emitting; }
    /// Neither playing nor holding particles.
    bool isStopped() const { return !_playing && _particles.empty(); }
    /// Live particles.
    int particleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& particles() const { return _particles; }
    /// Seconds into the current cycle.
    float time() const { return _time; }
    /// Restarts the random sequence (tests and replays).
    void SetRandomSeed(uint32_t seed) { _rng = seed ? seed : 1u; }

    /// World position of a particle.
    Vector3 WorldPosition(const Particle& p) const;
    /// Colour and size of a particle now (over-lifetime applied).
    Color CurrentColor(const Particle& p) const;
    float CurrentSize(const Particle& p) const;
    /// Bounds of the live particles in world space.
    Aabb bounds() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Every particle system on an active object.
    static const std::vector<ParticleSystem*>& All();
    /// How many particle systems, enabled or not, hold live particles (none: nothing to draw).
    static int withParticles();

private:
    void EmitOne();
    // Counts this system in withParticles() while it holds particles; called after anything that adds or
    // removes them.
    /// Takes the system out of the frame's Update while it has nothing to do (stopped, empty, nothing
    /// pending), and back in as soon as it has.
    void RefreshQuiet();
    void CountLive();
    float Random01();
    float Range(const MinMaxFloat& r) { return r.min + (r.max - r.min) * Random01(); }
    float Scale() const;

    // First, next to what the frame loop reads to call Update: all that an idle system's Update looks at.
    std::vector<Particle> _particles;
    bool _playing = false;
    bool _emitting = false;
    bool _playOnEnablePending = false;
    bool _counted = false;
    MainModule _main;
    EmissionModule _emission;
    ShapeModule _shape;
    OverLifetimeModule _lifetime;
    RendererModule _renderer;
    std::vector<int> _burstFired;
    float _time = 0;
    float _rateCarry = 0;
    uint32_t _rng;
    int32_t _slot = -1;
};

}  // namespace Engine
