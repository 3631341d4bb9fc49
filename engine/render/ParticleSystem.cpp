// Particle emission and simulation. Each system has its own random sequence so effects never change the
// game's seeded draws.
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Engine {

namespace {
// Spawns, ages, moves and retires particles on the CPU, and answers where each one is and how it
// looks now. A frame enters through Update, which starts a pending play and calls Simulate; that
// moves the living first, then works out how many are due and adds them through Emit and EmitOne.
// Two things are shared between systems: this list of enabled ones and the count of those holding
// particles, so code that adds or removes particles must call CountLive afterwards. RefreshQuiet
// keeps idle systems out of the update pass, and Play and the first emitted particle bring them
// back.
EnabledList<ParticleSystem>& List() {
    static EnabledList<ParticleSystem> list;
    return list;
}
// Stepped once per constructed system, so systems built one after another start from different
// seeds; unsigned overflow simply wraps.
uint32_t gSeedCounter = 0x9e3779b9u;
int gWithParticles = 0;
constexpr float kGravity = 9.81f;
}  // namespace

ParticleSystem::ParticleSystem() : _rng(gSeedCounter += 0x6d2b79f5u) {
    // Zero is the one state xorshift cannot leave: every later draw would be 0 too.
    if (_rng == 0) _rng = 1;
}

ParticleSystem::~ParticleSystem() {
    List().Remove(_slot);
    // A system destroyed with live particles would otherwise stay in the shared count for good.
    if (_counted) --gWithParticles;
}

// Changes the shared count only when this system goes from empty to holding particles or back, so
// calling it again without a change is harmless.
void ParticleSystem::CountLive() {
    const bool live = !_particles.empty();
    if (live == _counted) return;
    _counted = live;
    gWithParticles += live ? 1 : -1;
}

int ParticleSystem::withParticles() {
    return gWithParticles;
}

float ParticleSystem::Random01() {
    // xorshift32: quick, and good enough for where sparks fly.
    _rng ^= _rng << 13;
    _rng ^= _rng >> 17;
    _rng ^= _rng << 5;
    // The top 24 bits fit a float exactly, and dividing by the largest 24-bit value gives a range
    // of 0 to 1 with both ends included.
    return static_cast<float>(_rng >> 8) * (1.0f / 16777215.0f);
}

// One factor for size, speed and start offset: a scale of (1, -3, 2) gives 3, so particles stay
// round under uneven scaling.
float ParticleSystem::Scale() const {
    const Vector3 s = transform()->lossyScale();
    return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

void ParticleSystem::Play(bool withChildren) {
    // A finished non-looping system still counts as playing while its last particles live, so Play
    // does nothing until they are gone or Stop is called.
    if (!_playing) {
        _playing = true;
        _emitting = true;
        _time = 0;
        _rateCarry = 0;
        _burstFired.assign(_emission.bursts.size(), 0);
        // An idle system is out of the update pass, and without this the new cycle would not
        // advance.
        RefreshQuiet();
    }
    // Passing false keeps each system found here from walking its own children again.
    if (withChildren)
        for (Transform* child : transform()->children())
            for (ParticleSystem* ps : child->gameObject()->GetComponentsInChildren<ParticleSystem>(true))
                ps->Play(false);
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    _playing = false;
    _emitting = false;
    // Without clear the particles stay, and Update goes on simulating them until the last one
    // dies.
    if (clear) {
        _particles.clear();
        CountLive();
    }
    if (withChildren)
        for (Transform* child : transform()->children())
            for (ParticleSystem* ps : child->gameObject()->GetComponentsInChildren<ParticleSystem>(true))
                ps->Stop(false, clear);
}

void ParticleSystem::Clear(bool withChildren) {
    _particles.clear();
    CountLive();
    if (withChildren)
        for (Transform* child : transform()->children())
            for (ParticleSystem* ps : child->gameObject()->GetComponentsInChildren<ParticleSystem>(true))
                ps->Clear(false);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        EmitOne();
}

void ParticleSystem::EmitOne() {
    // Checked per particle, so a burst of 30 with 990 of 1000 alive adds 10 and drops the rest. A
    // negative limit counts as 0.
    if (static_cast<int>(_particles.size()) >= std::max(0, _main.maxParticles)) return;
    Vector3 pos, dir = Vector3::up();
    if (_shape.enabled) {
        switch (_shape.shapeType) {
            case ParticleShapeType::Sphere:
            case ParticleShapeType::Hemisphere: {
                Vector3 d;
                // Draws from a cube until the point falls inside the unit ball, which spreads
                // points evenly through the volume. Points too near the centre are redrawn because
                // they have no usable direction.
                do {
                    d = {Random01() * 2 - 1, Random01() * 2 - 1, Random01() * 2 - 1};
                } while (d.sqrMagnitude() > 1.0f || d.sqrMagnitude() < 1e-6f);
                if (_shape.shapeType == ParticleShapeType::Hemisphere) d.y = std::fabs(d.y);
                dir = d.normalized();
                pos = d * _shape.radius;
                break;
            }
            case ParticleShapeType::Cone: {
                const float a = Random01() * 2.0f * Mathf::PI;
                // The square root spreads points evenly over the disc; a plain random radius would
                // crowd the centre.
                const float r = std::sqrt(Random01());
                const Vector3 radial{std::cos(a), 0, std::sin(a)};
                pos = radial * (r * _shape.radius);
                // Tilt grows with distance from the axis: at 25 degrees a particle in the centre
                // flies straight up, one halfway out leans 12.5 and one on the rim the full 25.
                const float tilt = _shape.angle * Mathf::Deg2Rad * r;
                dir = Vector3::up() * std::cos(tilt) + radial * std::sin(tilt);
                break;
            }
            case ParticleShapeType::Box:
                pos = {(Random01() - 0.5f) * _shape.boxSize.x, (Random01() - 0.5f) * _shape.boxSize.y,
                       (Random01() - 0.5f) * _shape.boxSize.z};
                break;
        }
    }
    const float scale = Scale();
    Particle p;
    // The floor keeps the age divisions in CurrentColor and CurrentSize away from zero. Range
    // draws a number even for a constant, so reordering these calls changes what a given seed
    // produces.
    p.lifetime = std::max(0.001f, Range(_main.startLifetime));
    p.startSize = Range(_main.startSize) * scale;
    p.startColor = _main.startColor;
    const float speed = Range(_main.startSpeed) * scale;
    pos = pos * scale;
    if (_main.simulationSpace == ParticleSystemSimulationSpace::World) {
        const Transform* t = transform();
        p.position = t->position() + t->rotation() * pos;
        p.velocity = t->rotation() * dir * speed;
    } else {
        // Local positions are stored already scaled but not rotated or moved; WorldPosition adds
        // those two later, so a later scale change leaves living particles alone.
        p.position = pos;
        p.velocity = dir * speed;
    }
    _particles.push_back(p);
    CountLive();
    // Only the step from empty to one particle can wake an idle system, which is how Emit works on
    // one that is not playing.
    if (_particles.size() == 1) RefreshQuiet();
}

void ParticleSystem::Simulate(float seconds) {
    const float dt = std::max(0.0f, seconds * _main.simulationSpeed);
    if (dt <= 0) return;
    // An idle system (most of them: effects waiting for their hit) has nothing to age and nothing to emit.
    if (_particles.empty() && !(_playing && _emitting)) {
        _playing = false;
        return;
    }

    // Age and move the living first, so particles born this step start where the emitter is.
    Vector3 gravity = Vector3::down() * (kGravity * _main.gravityModifier);
    // Turns world down into the system's own axes, so particles of a tilted emitter still fall
    // straight down.
    if (_main.simulationSpace == ParticleSystemSimulationSpace::Local)
        gravity = Quaternion::Inverse(transform()->rotation()) * gravity;
    // Drag 2 over a 0.1 s step keeps 0.8 of the velocity. The clamp stops strong drag or a long
    // step from reversing it.
    const float keep = std::max(0.0f, 1.0f - _lifetime.drag * dt);
    for (size_t i = 0; i < _particles.size();) {
        Particle& p = _particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // Fills the gap with the last particle, so removal is cheap but order is not kept. The
            // index stays put because the particle moved in has not had its step yet.
            p = _particles.back();
            _particles.pop_back();
            continue;
        }
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        ++i;
    }
    CountLive();

    if (!_playing || !_emitting) {
        // The end of a non-looping cycle: playing turns false once the last particle has died.
        if (_playing && _particles.empty()) _playing = false;
        return;
    }
    const float end = _time + dt;
    if (_emission.enabled) {
        // Carries fractions between steps: 10 per second at 0.016 s adds 0.16 a step, so the
        // seventh reaches 1.12, emits one and keeps 0.12.
        _rateCarry += _emission.rateOverTime * dt;
        const int n = static_cast<int>(_rateCarry);
        _rateCarry -= static_cast<float>(n);
        Emit(n);
        // Bursts may be added or removed during play; new entries start as not yet fired.
        if (_burstFired.size() != _emission.bursts.size()) _burstFired.resize(_emission.bursts.size(), 0);
        for (size_t b = 0; b < _emission.bursts.size(); ++b) {
            const ParticleBurst& burst = _emission.bursts[b];
            // Catches up on all repeats that are due: with time 0.5, interval 0.1 and 3 cycles, a
            // step ending at 0.65 fires those at 0.5 and 0.6 and leaves 0.7 for later.
            while (_burstFired[b] < burst.cycles) {
                const float at =
                    burst.time + static_cast<float>(_burstFired[b]) * std::max(0.0f, burst.repeatInterval);
                // Fires once the cycle time reaches it; a burst at 0 fires on the first step after Play.
                if (at > end || at >= _main.duration) break;
                Emit(burst.count);
                ++_burstFired[b];
            }
        }
    }
    _time = end;
    if (_time >= _main.duration) {
        if (_main.looping) {
            // Keeps the overshoot so cycles do not drift: 5.2 s in a 5 s cycle goes on from 0.2.
            _time = std::fmod(_time, std::max(0.001f, _main.duration));
            _burstFired.assign(_emission.bursts.size(), 0);
        } else {
            // Only emission ends here; playing stays true until the living particles are gone.
            _emitting = false;
            _time = _main.duration;
        }
    }
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    if (_main.simulationSpace == ParticleSystemSimulationSpace::World) return p.position;
    const Transform* t = transform();
    return t->position() + t->rotation() * p.position;
}

// Blends the multiplier from white to the end colour, so with the default end colour a particle at
// half its life has half its starting alpha.
Color ParticleSystem::CurrentColor(const Particle& p) const {
    const float t = Mathf::Clamp01(p.age / p.lifetime);
    return p.startColor * Color::Lerp(Color::white(), _lifetime.endColor, t);
}

// A start size of 2 with an end multiplier of 3 is 4 at half life.
float ParticleSystem::CurrentSize(const Particle& p) const {
    const float t = Mathf::Clamp01(p.age / p.lifetime);
    return p.startSize * Mathf::LerpUnclamped(1.0f, _lifetime.endSize, t);
}

Aabb ParticleSystem::bounds() const {
    // With no particles the box has no size and sits at the transform.
    if (_particles.empty()) {
        const Vector3 c = transform()->position();
        return {c, c};
    }
    Aabb box{WorldPosition(_particles[0]), WorldPosition(_particles[0])};
    float maxSize = 0;
    for (const Particle& p : _particles) {
        box.Encapsulate(WorldPosition(p));
        // Takes the larger of the birth and death sizes, so the padding does not depend on age.
        maxSize = std::max(maxSize, p.startSize * std::max(1.0f, _lifetime.endSize));
    }
    const Vector3 pad = Vector3::one() * (maxSize * 0.5f);
    return {box.min - pad, box.max + pad};
}

void ParticleSystem::OnEnable() {
    List().Add(this, _slot);
    // Decided at the first update, so code that adds the component and then turns playOnAwake off is obeyed.
    _playOnEnablePending = true;
}

void ParticleSystem::OnDisable() {
    // Living particles are kept and still counted in withParticles while the system is disabled.
    List().Remove(_slot);
}

void ParticleSystem::RefreshQuiet() {
    World* world = World::Current();
    if (!world) return;
    const bool busy = _playing || _playOnEnablePending || !_particles.empty();
    world->SetQuiet(this, kMessageUpdate, !busy);
}

void ParticleSystem::Update() {
    // Stopped and empty, Simulate would change nothing: most systems wait so for their effect's moment,
    // out of the frame's pass until Play or Emit.
    if (!_playing && !_playOnEnablePending && _particles.empty()) {
        RefreshQuiet();
        return;
    }
    if (_playOnEnablePending) {
        _playOnEnablePending = false;
        // Starts this system alone, since each child decides by its own playOnAwake.
        if (_main.playOnAwake) Play(false);
    }
    Simulate(_main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    // Runs after the step because that step may have ended the last particle.
    RefreshQuiet();
}

const std::vector<ParticleSystem*>& ParticleSystem::All() {
    return List().items();
}

}  // namespace Engine
