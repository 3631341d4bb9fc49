// What the bot sees of a fight: the enemies worth a strike and the dangers around the fighter, read from the
// world each frame as plain positions, so the choice of what to do next can be tested on its own.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Engine {
class GameObject;
}

namespace Jointblade {

/// One enemy, in world metres.
struct FoeView {
    Engine::Vector3 aim;   ///< The point to cut through: its head's centre, else its torso's.
    bool shooter = false;  ///< It fires at the fighter from afar (a gun in hand or lying dropped).
    bool dying = false;    ///< Its death has begun (a bomber's countdown): strikes no longer count.
};

/// A blast about to go off: a bomber or barrel counting down.
struct BlastView {
    Engine::Vector3 centre;  ///< Where the blast is centred.
    float radius = 5;        ///< How far it reaches, metres.
};

/// A projectile in flight.
struct ShotView {
    Engine::Vector3 position;
    Engine::Vector3 velocity;  ///< Metres per second.
};

/// A world-aligned box, in world metres (lava).
struct AreaView {
    Engine::Vector3 min;
    Engine::Vector3 max;
};

/// A round hazard: a saw blade, or a barrel not yet set off.
struct SpotView {
    Engine::Vector3 centre;
    float radius = 0.5f;  ///< Metres.
};

/// Everything the bot weighs in one frame.
struct BattleView {
    Engine::Vector3 hip;                ///< The fighter's hip, the centre of its body.
    std::vector<Engine::Vector3> body;  ///< Centres of the fighter's segments that can be hurt.
    std::vector<FoeView> foes;
    std::vector<BlastView> blasts;
    std::vector<ShotView> shots;
    std::vector<AreaView> lava;
    std::vector<SpotView> saws;
    std::vector<SpotView> barrels;
};

/// Reads the current world: live enemies, running countdowns, shots in flight, lava, saws and barrels.
BattleView ScanBattle(const Engine::Vector3& hip);
/// The same, with the fighter's body read from the object holding its movement controller.
BattleView ScanBattle(const Engine::GameObject& fighter);

}  // namespace Jointblade
