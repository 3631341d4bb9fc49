// One cell of the main menu's progress row: a bar whose height and icon tell what kind of level it stands
// for, pulsing while it is the level about to be played.
#pragma once

#include <cstdint>

#include "engine/anim/Ease.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Image;
class RectTransform;
class Tween;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::UI {

class ProgressController;
enum class ProgressLevelType : int32_t;

/// A cell of the progress row.
class ProgressIndicator : public Engine::Behaviour {
public:
    /// Shows a kind of level: plain cells are tall and bare, special ones shorter with the kind's icon.
    /// Throws std::out_of_range naming "levelType" for a value that is not a kind.
    void SetState(ProgressLevelType levelType);
    /// Starts the pulse of the current level's cell (nothing when it already runs).
    void PlayAnimation();
    /// Stops the pulse and puts the cell back to its start scale.
    void StopAnimation();
    /// Whether the pulse runs.
    bool IsAnimationPlaying() const;

    /// The row that owns this cell (its icons); set by the row when it is created.
    UI::ProgressController* ProgressController() const { return _progressController; }
    void SetProgressController(UI::ProgressController* controller) { _progressController = controller; }
    /// The cell's rectangle.
    Engine::RectTransform* Indicator() const { return _indicator; }
    /// The icon image.
    Engine::Image* Icon() const { return _icon; }

    /// Remembers the cell's start scale (what StopAnimation returns to).
    void Awake() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::RectTransform* _indicator = nullptr;
    Engine::Image* _icon = nullptr;
    float _baseHeight = 80.0f;
    float _specialHeight = 60.0f;
    // The pulse: scale factor at its peak, seconds to the peak (it swings back as long), easing.
    float _animationScale = 1.25f;
    float _animationDuration = 0.45f;
    Engine::Ease _animationEase = Engine::Ease::InOutSine;
    Engine::Handle<Engine::Tween> _animation;
    Engine::Vector3 _startScale{1, 1, 1};
    UI::ProgressController* _progressController = nullptr;
};

}  // namespace DEV::Scripts::UI
