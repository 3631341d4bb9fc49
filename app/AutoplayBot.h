// The autoplay bot (--autoplay): plays the game as a player would, through the pointer, for soak runs,
// balancing and demos. It taps past the main menu, steers the weapon at enemies' heads with the floating
// joystick (shooters first, clear of blasts, shots, saws and lava), closes what covers the joystick, and
// answers the level end screens (go on after a win, play again after a loss).
#pragma once

#include <string>
#include <vector>

#include "app/AutoplaySteering.h"
#include "app/AutoplayStuckWatch.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/GameState.h"

namespace Engine {
class Button;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace Engine

namespace DEV::Scripts::Core {
class GameStateManager;
}
namespace DEV::Scripts::UI {
class FloatingJoystick;
class RageModeButton;
}  // namespace DEV::Scripts::UI
namespace DEV::Scripts::Gameplay::Characters::Player {
class PlayerMovementController;
}

namespace Jointblade {

/// A frame-loop module that reads the world and injects pointer events. Add it after the boot's systems:
/// what it decides in a frame's input phase is the next frame's input, as with a real finger.
class AutoplayBot final : public Engine::EngineSystem {
public:
    /// A bot with the given strike tuning: it strikes at enemies' heads, shooters first, and breaks off to
    /// get clear of blasts, shots, saws and lava.
    explicit AutoplayBot(const StrikeTuning& tuning = {});

    /// Looks at the frame just finished and queues the finger's next move.
    void PollInput() override;

    /// The nearest live enemy's head (its killing part), else its torso; false without enemies.
    static bool FindNearestEnemyHead(const Engine::Vector3& hip, Engine::Vector3& head);

    /// Levels won since the bot started.
    int levelsWon() const { return _won; }
    /// Levels lost since the bot started.
    int levelsLost() const { return _lost; }
    /// Buttons the bot has clicked since it started (end screens, popups, the lit rage button).
    int clicks() const { return _clicks; }
    /// The steering in use.
    const AutoplaySteering& steering() const { return _steering; }
    /// Every level played so far, in order, with its time: "Tutorial_01 14.2 s, Tutorial_02 lost 3.0 s, ...".
    std::string Summary() const;

    /// The weapon of the fighter prefab, relative to the object holding the movement controller.
    static constexpr const char* kWeaponPath = "Body/Hip/Spine/Chest/UpperArm_R/LowerArm_R/Hand_R/Weapon";

private:
    void Observe(Korvel::GameState state);
    void LeaveMainMenu();
    void Steer();
    void AnswerEndScreen(Korvel::GameState state);
    void Click(Engine::Button* button);
    bool FindJoystickSpot(Engine::Vector2& spot) const;
    /// A spot on the joystick, or false while something covers it (dismissed once it has stayed a while).
    bool ReachJoystick(Korvel::GameState state, Engine::Vector2& spot);
    Engine::Button* ChooseButton(Korvel::GameState state) const;
    float JoystickRadius() const;
    struct Finger {
        explicit Finger(int pointerId) : id(pointerId) {}
        int id = 0;
        bool down = false;
        Engine::Vector2 pressAt;  // where it went down
        Engine::Vector2 at;       // where it is now
    };
    void TapRage();
    static void Press(Finger& finger, Engine::Vector2 at);
    static void Drag(Finger& finger, Engine::Vector2 to);
    static void Lift(Finger& finger);
    std::string LevelLabel() const;
    /// One level played to its end.
    struct Played {
        std::string name;
        double seconds = 0;
        bool won = false;
    };

    AutoplaySteering _steering;
    AutoplayStuckWatch _stuck;
    bool _evading = false;  // the last frame broke off the strike cycle; the next strike winds up afresh
    std::vector<Played> _played;
    Engine::Handle<DEV::Scripts::Core::GameStateManager> _states;
    Engine::Handle<DEV::Scripts::UI::FloatingJoystick> _joystick;
    Engine::Handle<DEV::Scripts::UI::RageModeButton> _rage;
    Engine::Handle<DEV::Scripts::Gameplay::Characters::Player::PlayerMovementController> _fighter;
    Engine::Handle<Engine::Rigidbody> _weapon;
    Engine::Handle<Engine::GameObject> _level;  // the level being timed
    Korvel::GameState _lastState = Korvel::GameState::LevelLoading;
    double _levelStartedAt = 0;
    Finger _thumb{1};     // on the joystick
    Finger _tap{2};       // on buttons: down one frame, up the next
    int _waitFrames = 0;  // frames to let pass before the next click or joystick touch
    int _blockedFrames = 0;
    Engine::Handle<Engine::Button> _settling;  // the button about to be clicked, once it stands still
    Engine::Vector2 _settlingAt;
    int _stillFrames = 0;  // frames the main menu has kept the joystick out of reach
    int _won = 0, _lost = 0, _clicks = 0;
};

}  // namespace Jointblade
