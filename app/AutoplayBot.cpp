// The bot only reads the world and moves a finger: every state change it causes goes through the same
// pointer routing, joystick and buttons a player's touch would, so a soak run exercises the real game.
#include "app/AutoplayBot.h"

#include "app/AutoplayBattleView.h"
#include "app/AutoplayTactics.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>

#include "engine/assets/ServiceContainer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ContentLoader.h"
#include "game/core/GameStateManager.h"
#include "game/gameplay/level/LevelFacade.h"
#include "game/gameplay/player/PlayerMovementController.h"
#include "game/save/GameSaveManager.h"
#include "game/ui/framework/UIFacade.h"
#include "game/ui/gameplay/FloatingJoystick.h"
#include "game/ui/gameplay/RageModeButton.h"

namespace Jointblade {

using Engine::Vector2;
using Engine::Vector3;
using Korvel::GameState;
using PlayerMovementController = DEV::Scripts::Gameplay::Characters::Player::PlayerMovementController;

namespace {
constexpr int kFramesBetweenClicks = 20;
constexpr int kFramesBeforeDismissing = 90;
constexpr int kStillFramesBeforeClick = 3;

/// Button names that go on, by the state the game is in, most wanted first. A level won goes on to the
/// next level (declining optional offers); a level lost is played again from its start.
const std::vector<std::string>& WantedButtons(GameState state) {
    // The review prompt ("Good" / "Bad") opens over whatever screen is up when its level loads: the bot
    // answers it with the mark that asks nothing of the store.
    static const std::vector<std::string> won = {"Continue", "NextLevel", "Next",  "NoThanks", "Reject",
                                                 "Skip",     "Close",     "Claim", "Multiply", "Bad"};
    static const std::vector<std::string> lost = {"NoThanks", "Reject", "Refuse", "Restart", "Replay",
                                                  "Retry",    "Again",  "Close",  "Bad"};
    static const std::vector<std::string> popups = {"Close", "Reject", "NoThanks", "Deny", "Continue", "Bad"};
    if (state == GameState::LevelComplete) return won;
    if (state == GameState::LevelFailed) return lost;
    return popups;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

/// The screen point at the centre of an interface rectangle.
bool CentreOnScreen(const Engine::Transform* t, Vector2& centre) {
    auto* rect = dynamic_cast<const Engine::RectTransform*>(t);
    const Engine::Canvas* canvas = rect ? Engine::FindCanvasAbove(rect) : nullptr;
    if (!canvas) return false;
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    centre = (canvas->WorldToScreenPoint(corners[0]) + canvas->WorldToScreenPoint(corners[2])) * 0.5f;
    return centre.x >= 0 && centre.y >= 0 && centre.x <= Engine::Screen::width() &&
           centre.y <= Engine::Screen::height();
}

/// Whether the top-most interface element under a screen point belongs to the object (it, or a child).
bool OnTop(const Engine::GameObject* object, Vector2 point) {
    const auto hits = Engine::GraphicRaycaster::RaycastAll(point);
    if (hits.empty() || !hits.front().gameObject) return false;
    const Engine::Transform* hit = hits.front().gameObject->transform();
    return hit == object->transform() || hit->IsChildOf(object->transform());
}

const DEV::Scripts::Save::GameSaveManager* SaveManager() {
    const Engine::ServiceContainer* scope = Engine::ServiceContainer::Current();
    return scope ? scope->Resolve<DEV::Scripts::Save::GameSaveManager>() : nullptr;
}
}  // namespace

AutoplayBot::AutoplayBot(const StrikeTuning& tuning) : _steering(tuning) {}

bool AutoplayBot::FindNearestEnemyHead(const Vector3& hip, Vector3& head) {
    float nearest = std::numeric_limits<float>::max();
    for (const FoeView& foe : ScanBattle(hip).foes) {
        const float distance = Vector2::Distance({foe.aim.x, foe.aim.y}, {hip.x, hip.y});
        if (foe.dying || distance >= nearest) continue;
        nearest = distance;
        head = foe.aim;
    }
    return nearest < std::numeric_limits<float>::max();
}

void AutoplayBot::PollInput() {
    Engine::World* world = Engine::World::Current();
    if (!world) return;
    if (!_states) _states = world->FindObjectOfType<DEV::Scripts::Core::GameStateManager>(true);
    if (!_joystick) {
        if (auto* facade = world->FindObjectOfType<DEV::Scripts::UI::UIFacade>(true))
            _joystick = facade->Joystick;
    }
    auto* states = _states.Get();
    if (!states) return;
    const GameState state = states->CurrentGameState();
    Observe(state);

    if (_tap.down) Lift(_tap);  // a click is a press and, one frame later, a release at the same point
    if (_waitFrames > 0) --_waitFrames;
    switch (state) {
        case GameState::MainMenu:
            LeaveMainMenu();
            break;
        case GameState::Gameplay:
            Steer();
            break;
        case GameState::LevelComplete:
        case GameState::LevelFailed:
            AnswerEndScreen(state);
            break;
        default:
            if (_thumb.down) Lift(_thumb);
            break;
    }
}

void AutoplayBot::Observe(GameState state) {
    if (state == _lastState) return;
    const GameState before = _lastState;
    _lastState = state;
    auto* loader = Engine::World::Current()->FindObjectOfType<DEV::Scripts::Core::ContentLoader>(true);
    Engine::GameObject* level =
        loader && loader->LoadedLevel() ? loader->LoadedLevel()->gameObject() : nullptr;
    if (state == GameState::Gameplay && _level.Get() != level) {  // a revive goes on with the same clock
        _level = level;
        _levelStartedAt = Engine::Time::time();
        _steering.Reset();
        _stuck.Reset();
    }
    if (before != GameState::Gameplay || !_level) return;
    const double seconds = Engine::Time::time() - _levelStartedAt;
    if (state == GameState::LevelComplete) {
        ++_won;
        _played.push_back({_level->name(), seconds, true});
        Engine::Log::Info("Autoplay: {} won in {:.1f} s", LevelLabel(), seconds);
    } else if (state == GameState::LevelFailed) {
        ++_lost;
        _played.push_back({_level->name(), seconds, false});
        Engine::Log::Info("Autoplay: {} lost after {:.1f} s; playing it again", LevelLabel(), seconds);
        _level.Reset();  // the replay is a fresh level with a fresh clock
    }
}

std::string AutoplayBot::LevelLabel() const {
    const auto* save = SaveManager();
    const int number = save ? save->GameSaveData().OverallLevel + 1 : 0;
    const Engine::GameObject* level = _level.Get();
    return fmt::format("level {} ({})", number, level ? level->name() : std::string("?"));
}

std::string AutoplayBot::Summary() const {
    std::string text;
    for (const Played& level : _played) {
        if (!text.empty()) text += ", ";
        text += fmt::format("{} {}{:.1f} s", level.name, level.won ? "" : "lost ", level.seconds);
    }
    return text.empty() ? "no level played to its end" : text;
}

void AutoplayBot::LeaveMainMenu() {
    if (_thumb.down) {  // the last touch did not start the level: lift and try again a little later
        Lift(_thumb);
        _waitFrames = kFramesBetweenClicks;
        return;
    }
    if (_waitFrames > 0) return;
    Vector2 spot;
    // The first touch starts the level; the thumb stays down and steers from here.
    if (ReachJoystick(GameState::MainMenu, spot)) Press(_thumb, spot);
}

bool AutoplayBot::ReachJoystick(GameState state, Vector2& spot) {
    if (FindJoystickSpot(spot)) {
        _blockedFrames = 0;
        return true;
    }
    // Something covers the joystick: the curtain fading out, a popup that wants an answer, or an advert
    // shown in play (its close button comes after a countdown).
    if (++_blockedFrames >= kFramesBeforeDismissing && _waitFrames == 0) Click(ChooseButton(state));
    return false;
}

void AutoplayBot::Steer() {
    Engine::World* world = Engine::World::Current();
    if (!_fighter) {
        _fighter = world->FindObjectOfType<PlayerMovementController>();
        _weapon.Reset();
    }
    PlayerMovementController* fighter = _fighter.Get();
    if (fighter && !_weapon) {
        if (Engine::Transform* t = fighter->transform()->Find(kWeaponPath))
            _weapon = t->gameObject()->GetComponent<Engine::Rigidbody>();
    }
    TapRage();
    Engine::Rigidbody* weapon = _weapon.Get();
    if (!weapon || !fighter->RootBone()) {
        if (_thumb.down) Lift(_thumb);
        return;
    }
    const Tactic tactic = ChooseTactic(ScanBattle(*fighter->gameObject()));
    StickCommand command;
    const Vector3 hip = fighter->RootBone()->position();
    if (tactic.kind == Tactic::Kind::Strike && _stuck.Step(hip, tactic.target, Engine::Time::deltaTime())) {
        _evading = true;  // something unseen stands in the way: up and over it
        command = {true, AutoplaySteering::StickFor(_stuck.ClimbToward(hip, tactic.target))};
    } else if (tactic.kind == Tactic::Kind::Strike) {
        if (_evading) _steering.Reset();
        _evading = false;
        const Engine::Transform* blade = weapon->transform();
        command = _steering.Step({blade->position(), blade->forward(), weapon->velocity(), tactic.target},
                                 Engine::Time::deltaTime());
    } else if (tactic.kind == Tactic::Kind::Evade || tactic.kind == Tactic::Kind::Detour) {
        _evading = true;
        command = {true, AutoplaySteering::StickFor(tactic.away)};
    }
    // Letting go drops the body under gravity: not while it hangs over lava.
    if (!command.held && !tactic.mayRest) command = {true, AutoplaySteering::StickFor(tactic.away)};
    if (!command.held) {
        if (_thumb.down) Lift(_thumb);
        return;
    }
    if (!_thumb.down) {
        Vector2 spot;
        if (!ReachJoystick(GameState::Gameplay, spot)) return;
        Press(_thumb, spot);  // this frame's press centres the stick; the deflection follows on the next
        return;
    }
    Drag(_thumb, _thumb.pressAt + command.stick * JoystickRadius());
}

void AutoplayBot::TapRage() {
    if (!_rage) _rage = Engine::World::Current()->FindObjectOfType<DEV::Scripts::UI::RageModeButton>(true);
    const auto* rage = _rage.Get();
    // A lit meter is worth a tap (five times the damage, and the first fill's slow-motion lesson waits for
    // it); an unlit button only sells rage for an advert.
    if (!rage || !rage->IsFull() || _waitFrames > 0) return;
    Engine::Button* button = rage->ButtonComponent();
    Vector2 centre;
    if (!button || !button->IsInteractable() || !CentreOnScreen(button->transform(), centre) ||
        !OnTop(button->gameObject(), centre))
        return;
    Click(button);
}

void AutoplayBot::AnswerEndScreen(GameState state) {
    if (_thumb.down) {
        Lift(_thumb);
        _waitFrames = kFramesBetweenClicks;
        return;
    }
    if (_waitFrames > 0) return;
    Click(ChooseButton(state));
}

void AutoplayBot::Click(Engine::Button* button) {
    Vector2 centre;
    if (!button || !CentreOnScreen(button->transform(), centre)) {
        _settling = nullptr;
        return;
    }
    // Screens slide and scale in: a press aimed at a moving button may be released beside it. Wait until it
    // has stood still for a few frames.
    if (_settling.Get() != button || (centre - _settlingAt).magnitude() > 0.5f) {
        _settling = button;
        _settlingAt = centre;
        _stillFrames = 0;
        return;
    }
    if (++_stillFrames < kStillFramesBeforeClick || _tap.down) return;
    Press(_tap, centre);
    ++_clicks;
    _waitFrames = kFramesBetweenClicks;
    _settling = nullptr;
}

bool AutoplayBot::FindJoystickSpot(Vector2& spot) const {
    const auto* joystick = _joystick.Get();
    if (!joystick || !joystick->gameObject()->activeInHierarchy() || !joystick->enabled()) return false;
    // Low and central first, where a thumb rests; the first point where the stick itself is on top wins.
    static constexpr std::array<Vector2, 7> kSpots = {{{0.5f, 0.3f},
                                                       {0.5f, 0.4f},
                                                       {0.5f, 0.22f},
                                                       {0.35f, 0.3f},
                                                       {0.65f, 0.3f},
                                                       {0.5f, 0.5f},
                                                       {0.5f, 0.15f}}};
    const Vector2 screen{static_cast<float>(Engine::Screen::width()),
                         static_cast<float>(Engine::Screen::height())};
    for (const Vector2& s : kSpots) {
        const Vector2 p = Vector2::Scale(s, screen);
        if (OnTop(joystick->gameObject(), p)) {
            spot = p;
            return true;
        }
    }
    return false;
}

Engine::Button* AutoplayBot::ChooseButton(GameState state) const {
    const auto& wanted = WantedButtons(state);
    Engine::Button* best = nullptr;
    size_t bestRank = std::numeric_limits<size_t>::max();
    for (Engine::Button* button : Engine::World::Current()->FindObjectsOfType<Engine::Button>()) {
        if (!button->enabled() || !button->IsInteractable()) continue;
        const std::string name = Lower(button->gameObject()->name());
        size_t rank = wanted.size();
        for (size_t i = 0; i < wanted.size() && rank == wanted.size(); ++i) {
            if (name.find(Lower(wanted[i])) != std::string::npos) rank = i;
        }
        if (rank == wanted.size() || rank >= bestRank) continue;
        Vector2 centre;
        if (!CentreOnScreen(button->transform(), centre) || !OnTop(button->gameObject(), centre)) continue;
        best = button;
        bestRank = rank;
    }
    return best;
}

float AutoplayBot::JoystickRadius() const {
    const auto* joystick = _joystick.Get();
    const Engine::RectTransform* background = joystick ? joystick->Background() : nullptr;
    const Engine::Canvas* canvas = background ? Engine::FindCanvasAbove(background) : nullptr;
    if (!canvas) return 80;
    Vector3 corners[4];
    background->GetWorldCorners(corners);
    const Vector2 lo = canvas->WorldToScreenPoint(corners[0]), hi = canvas->WorldToScreenPoint(corners[2]);
    // Past the rim: the stick reads full deflection and the direction stays exact.
    return std::max(20.0f, std::min(std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)) * 0.5f * 1.2f);
}

void AutoplayBot::Press(Finger& finger, Vector2 at) {
    Engine::Input::InjectPointer({finger.id, Engine::PointerPhase::Down, at});
    finger.down = true;
    finger.pressAt = finger.at = at;
}

void AutoplayBot::Drag(Finger& finger, Vector2 to) {
    if (to == finger.at) return;
    Engine::Input::InjectPointer({finger.id, Engine::PointerPhase::Move, to});
    finger.at = to;
}

void AutoplayBot::Lift(Finger& finger) {
    Engine::Input::InjectPointer({finger.id, Engine::PointerPhase::Up, finger.at});
    finger.down = false;
}

}  // namespace Jointblade
